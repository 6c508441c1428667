/*
 * Reads and writes the archive carried at the end of setup.exe. LocateSetupArchive reads the
 * length field through PayloadStream and gives the archive's range in the file. ArchiveSlice
 * presents that range as a stream of its own, which SetupArchiveHolds hands to ZipReader;
 * CopySetupArchive copies the same range out in blocks. WriteSetupProgram writes the length and
 * the archive bytes through WritePackage, and WriteProductArchive builds the archive itself from a
 * folder through SafeSave.
 */
#include "setup/core/setup_payload.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/package/package_file.h"
#include "common/safe_save.h"
#include "common/suite_contract.h"
#include "common/zip/zip_reader.h"
#include "common/zip/zip_writer.h"
#include "setup/core/setup_messages.h"

namespace zorvik {
namespace {

// The width of the length field that comes before the archive.
constexpr size_t kLengthSize = 4;

// Both names have "\" turned into "/" and are compared without regard to case, so "Zorvik\a.txt"
// matches "zorvik/A.TXT".
bool SameEntry(const std::wstring& a, const std::wstring& b) {
  std::wstring left = a, right = b;
  std::replace(left.begin(), left.end(), L'\\', L'/');
  std::replace(right.begin(), right.end(), L'\\', L'/');
  return EqualIgnoringCase(left, right);
}

}  // namespace

std::optional<ArchivePlace> LocateSetupArchive(ByteStream& setup) {
  PayloadStream payload(setup);
  int32_t length = 0;
  if (!payload.Open() || !payload.ReadInt32(length)) return std::nullopt;
  // Passing through uint32_t reads the field as unsigned: a stored -1 becomes 4294967295, not a
  // negative size.
  const uint64_t size = static_cast<uint32_t>(length);
  // The archive has to fit within the payload after the 4-byte length field.
  if (size > payload.Size() - kLengthSize) return std::nullopt;
  return ArchivePlace{payload.Offset() + kLengthSize, size};
}

size_t ArchiveSlice::Read(void* destination, size_t count) {
  // `left` is the number of bytes still unread in the slice; the min keeps it at zero when the
  // position is already at the end.
  const uint64_t left = place_.size - std::min(position_, place_.size);
  const size_t wanted = static_cast<size_t>(std::min<uint64_t>(count, left));
  // The underlying file is sought on every read, so its position need not be kept between calls. A
  // request at the end of the slice returns 0.
  if (wanted == 0 || !file_.Seek(place_.begin + position_)) return 0;
  const size_t n = file_.Read(destination, wanted);
  // Only the bytes actually read move the position, so a short read can be continued.
  position_ += n;
  return n;
}

bool ArchiveSlice::Seek(uint64_t position) {
  // Seeking exactly to the end is allowed; seeking past it fails and leaves the position as it
  // was.
  if (position > place_.size) return false;
  position_ = position;
  return true;
}

ArchiveCopy CopySetupArchive(const std::wstring& setup_file, const std::wstring& target) {
  FileStream setup;
  if (!setup.Open(setup_file, FileStream::Mode::kRead)) return ArchiveCopy::kSetupUnreadable;
  const std::optional<ArchivePlace> place = LocateSetupArchive(setup);
  if (!place || !setup.Seek(place->begin)) return ArchiveCopy::kSetupUnreadable;
  FileStream out;
  if (!out.Open(target, FileStream::Mode::kCreate)) return ArchiveCopy::kCannotCreate;
  std::vector<char> block(kArchiveCopyBlock);
  // For example, a 150000-byte archive is copied in blocks of 64000, 64000 and 22000 bytes.
  for (uint64_t left = place->size; left > 0;) {
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, block.size()));
    // A short read means the setup file ends before the archive does, and this is reported as an
    // unreadable setup file.
    if (setup.Read(block.data(), wanted) != wanted) return ArchiveCopy::kSetupUnreadable;
    out.Write(block.data(), wanted);
    left -= wanted;
  }
  // A failed close of the new file is reported the same way as failing to create it.
  return out.Close() ? ArchiveCopy::kCopied : ArchiveCopy::kCannotCreate;
}

bool SetupArchiveHolds(const std::wstring& setup_file, const std::wstring& entry) {
  FileStream setup;
  if (!setup.Open(setup_file, FileStream::Mode::kRead)) return false;
  const std::optional<ArchivePlace> place = LocateSetupArchive(setup);
  if (!place) return false;
  ArchiveSlice archive(setup, *place);
  ZipReader reader(archive);
  // An archive that ZipReader cannot open holds nothing, so the answer is false.
  if (!reader.Open().ok()) return false;
  return std::any_of(reader.entries().begin(), reader.entries().end(),
                     [&](const ZipEntry& held) { return SameEntry(held.name, entry); });
}

bool WriteSetupProgram(const std::wstring& setup, const std::wstring& program,
                       const std::wstring& archive) {
  FileStream zip;
  if (!zip.Open(archive, FileStream::Mode::kRead) ||
      zip.Size() > std::numeric_limits<uint32_t>::max()) {
    return false;
  }
  return WritePackage(setup, program, [&](ByteStream& out) {
    // The unsigned size is stored as the same bits in an int32; LocateSetupArchive's cast reads it
    // back.
    out.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(zip.Size())));
    std::vector<char> block(kArchiveCopyBlock);
    uint64_t copied = 0;
    // Reading stops when Read returns 0, at the end of the file or on a read failure.
    while (const size_t n = zip.Read(block.data(), block.size())) {
      out.Write(block.data(), n);
      copied += n;
    }
    // Success needs every byte the archive was measured at to have been copied and no write to
    // have failed.
    return copied == zip.Size() && !out.Failed();
  });
}

ZipResult WriteProductArchive(const std::wstring& folder, const std::wstring& archive) {
  namespace fs = std::filesystem;
  const fs::path root = NativePath(folder);
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    return {ZipStatus::kCannotOpen, L"", "no folder " + ToUtf8(folder)};
  }
  std::vector<fs::path> files;
  // Iteration goes through the error code, so the first listing error ends the loop and is
  // reported below instead of being thrown.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    // Only regular files are taken; an empty folder leaves no entry in the archive.
    if (it->is_regular_file()) files.push_back(it->path());
  }
  if (error) return {ZipStatus::kCannotOpen, L"", "cannot list " + ToUtf8(folder)};
  // Sorting fixes the entry order, so the same folder gives the same archive on every run.
  std::sort(files.begin(), files.end());
  ZipResult result;
  const bool saved = SafeSave(archive, [&](ByteStream& out) {
    ZipWriter writer(out);
    for (const fs::path& file : files) {
      const std::wstring entry =
          std::wstring(kProductName) + L"/" + WidePath(file.lexically_relative(root));
      result = writer.AddFileNested(WidePath(file), entry);
      // Returning false stops SafeSave at the first file that cannot be added, and that entry's
      // result is kept.
      if (!result.ok()) return false;
    }
    result = writer.Finish();
    return result.ok();
  });
  // When every ZIP step succeeded but SafeSave still failed, the failure is reported as a write
  // error. A ZIP step's own failure is returned unchanged.
  if (result.ok() && !saved) {
    result = {ZipStatus::kWriteFailed, L"", "cannot write " + ToUtf8(archive)};
  }
  return result;
}

}  // namespace zorvik
