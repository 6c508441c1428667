// Self-extracting packages: an exact copy of a stub program, a payload, and a 4-byte trailer
// holding the payload's offset (the stub's size) as a signed little-endian integer. The two
// payloads and the settings record are in package_payloads.h and settings_record.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/byte_stream.h"
#include "common/zip/zip_format.h"

namespace zorvik {

inline constexpr size_t kPackageTrailerSize = 4;

// Writes the package file `package` from the stub file `stub`, with the payload that
// `write_payload` writes. The file is replaced only once complete. False when the stub cannot be
// read (or is 2 GiB or more), `write_payload` returns false, or writing fails.
bool WritePackage(const std::wstring& package, const std::wstring& stub,
                  const std::function<bool(ByteStream&)>& write_payload);

// The bytes of a package between its stub and its trailer, read through `package` (a file, or
// the bytes of one in memory). Reads never reach the trailer or the stub.
class PayloadStream : public ByteStream {
 public:
  explicit PayloadStream(ByteStream& package) : package_(package) {}

  // Reads the trailer. False when the package is shorter than a trailer or the offset points
  // outside the file; the payload is empty then.
  bool Open();
  uint64_t Offset() const { return begin_; }

  size_t Read(void* destination, size_t count) override;
  void Write(const void*, size_t) override { SetFailed(); }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return end_ - begin_; }
  bool Seek(uint64_t position) override;

 private:
  ByteStream& package_;
  uint64_t begin_ = 0, end_ = 0, position_ = 0;
};

// The archive's temporary name in the folder it is extracted into, and the three steps of
// extracting it there: save, extract every entry (replacing files), delete.
inline constexpr wchar_t kTempArchiveName[] = L"temp.zip";
// Why the archive cannot be extracted so: nothing when it can (every entry a plain file name
// other than temp.zip, its data whole and matching its CRC-32). The stubs check a payload's
// archive with it before temp.zip is written, so a damaged package writes nothing.
std::optional<std::string> ArchiveProblem(ByteStream& archive);
bool SaveTempArchive(const MemoryStream& archive, const std::wstring& folder);
ZipResult ExtractTempArchive(const std::wstring& folder);
bool DeleteTempArchive(const std::wstring& folder);

}  // namespace zorvik
