// The suite's ZIP archive carried by setup.exe: after the setup program's own bytes come a
// 4-byte unsigned little-endian length N, the N bytes of the archive, and the package trailer
// (the 4-byte offset of the length field). The reader checks every bound against the file; the
// writer is what the build uses to make setup.exe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/byte_stream.h"
#include "common/zip/zip_format.h"

namespace zorvik {

// The archive is copied out in blocks of at most this many bytes.
inline constexpr size_t kArchiveCopyBlock = 64000;

struct ArchivePlace {
  uint64_t begin = 0;  // position of the archive's first byte in the setup file
  uint64_t size = 0;

  bool operator==(const ArchivePlace&) const = default;
};

// Where the archive lies in `setup` (the whole setup file); nothing when the trailer's offset
// or the length points outside the file or the file is too short to hold them.
std::optional<ArchivePlace> LocateSetupArchive(ByteStream& setup);

// The bytes of `place` in `file`, as a stream of their own (for ZipReader).
class ArchiveSlice : public ByteStream {
 public:
  ArchiveSlice(ByteStream& file, ArchivePlace place) : file_(file), place_(place) {}

  size_t Read(void* destination, size_t count) override;
  void Write(const void*, size_t) override { SetFailed(); }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return place_.size; }
  bool Seek(uint64_t position) override;

 private:
  ByteStream& file_;
  ArchivePlace place_;
  uint64_t position_ = 0;
};

enum class ArchiveCopy { kCopied, kSetupUnreadable, kCannotCreate };

// Copies the archive out of the setup file `setup_file` into the new file `target` (both paths
// as the file system takes them).
ArchiveCopy CopySetupArchive(const std::wstring& setup_file, const std::wstring& target);

// Whether the archive in the setup file holds `entry` (a path inside it with "/" or "\",
// compared without regard to letter case). False when the archive cannot be read.
bool SetupArchiveHolds(const std::wstring& setup_file, const std::wstring& entry);

// Writes setup.exe (`setup`) from the setup program without archive (`program`) and the archive
// `archive` (all of it). False when a file cannot be read or written, or sizes overflow.
bool WriteSetupProgram(const std::wstring& setup, const std::wstring& program,
                       const std::wstring& archive);

// Writes the archive `archive` of every file below `folder`, each under
// "Zorvik/" + its path below the folder, in a stable (sorted) order.
ZipResult WriteProductArchive(const std::wstring& folder, const std::wstring& archive);

}  // namespace zorvik
