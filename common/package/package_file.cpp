/*
 * Builds and reads self-extracting packages. WritePackage copies the stub and then appends the
 * payload and the trailer through SafeSave. PayloadStream reads the trailer and exposes only the
 * payload bytes as a read-only stream. ArchiveProblem checks a payload's zip archive, and the
 * three temp-archive functions share kTempArchiveName in the target folder: save it, extract it,
 * then delete it.
 */
#include "common/package/package_file.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/safe_save.h"
#include "common/zip/zip_reader.h"

namespace zorvik {
bool WritePackage(const std::wstring& package, const std::wstring& stub,
                  const std::function<bool(ByteStream&)>& write_payload) {
  FileStream stub_file;
  // The trailer stores the stub's size as an int32, so a larger stub could not be recorded.
  if (!stub_file.Open(stub, FileStream::Mode::kRead) ||
      stub_file.Size() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    return false;
  }
  return SafeSave(package, [&](ByteStream& out) {
    std::vector<char> buffer(256 * 1024);
    uint64_t copied = 0;
    while (const size_t n = stub_file.Read(buffer.data(), buffer.size())) {
      out.Write(buffer.data(), n);
      copied += n;
    }
    // A copy that stops short fails the save, so no package with a truncated stub is left.
    if (copied != stub_file.Size() || !write_payload(out)) return false;
    out.WriteInt32(static_cast<int32_t>(copied));
    return !out.Failed();
  });
}

bool PayloadStream::Open() {
  begin_ = end_ = position_ = 0;
  const uint64_t size = package_.Size();
  int32_t offset = 0;
  // An offset equal to size - 4 gives an empty payload. For a 100-byte file with offset 13, the
  // payload covers bytes 13 to 95.
  if (size < kPackageTrailerSize || !package_.Seek(size - kPackageTrailerSize) ||
      !package_.ReadInt32(offset) || offset < 0 ||
      static_cast<uint64_t>(offset) > size - kPackageTrailerSize) {
    return false;
  }
  begin_ = static_cast<uint64_t>(offset);
  end_ = size - kPackageTrailerSize;
  return true;
}

size_t PayloadStream::Read(void* destination, size_t count) {
  const uint64_t left = Size() - std::min(position_, Size());
  const size_t wanted = static_cast<size_t>(std::min<uint64_t>(count, left));
  // The package is sought again on every read because its position is shared with whatever else
  // reads it.
  if (wanted == 0 || !package_.Seek(begin_ + position_)) return 0;
  const size_t n = package_.Read(destination, wanted);
  position_ += n;
  return n;
}

bool PayloadStream::Seek(uint64_t position) {
  if (position > Size()) return false;
  position_ = position;
  return true;
}

std::optional<std::string> ArchiveProblem(ByteStream& archive) {
  ZipReader reader(archive);
  ZipResult result = reader.Open();
  // A failure without detail still gets a text, so a failure never returns nothing.
  if (!result.ok()) return result.detail.empty() ? "not an archive" : result.detail;
  for (const ZipEntry& entry : reader.entries()) {
    // A name is compared with temp.zip ignoring letter case.
    if (!IsPlainFileName(entry.name) || EqualIgnoringCase(entry.name, kTempArchiveName)) {
      return "entry " + ToUtf8(entry.name) + " is no plain file name";
    }
    // Extracting into a CountingStream decompresses and checks each entry without writing any
    // file.
    CountingStream sink;
    result = reader.Extract(entry, sink);
    if (!result.ok()) return "entry " + ToUtf8(entry.name) + ": " + result.detail;
  }
  return std::nullopt;
}

bool SaveTempArchive(const MemoryStream& archive, const std::wstring& folder) {
  FileStream file;
  if (!file.Open(JoinPath(folder, kTempArchiveName), FileStream::Mode::kCreate)) return false;
  file.Write(archive.Data().data(), archive.Data().size());
  return file.Close();
}

ZipResult ExtractTempArchive(const std::wstring& folder) {
  return ExtractZipFile(JoinPath(folder, kTempArchiveName), folder);
}

bool DeleteTempArchive(const std::wstring& folder) {
  std::error_code error;
  // The error_code overload does not throw, and a file that is already gone is not an error.
  std::filesystem::remove(NativePath(JoinPath(folder, kTempArchiveName)), error);
  return !error;
}

}  // namespace zorvik
