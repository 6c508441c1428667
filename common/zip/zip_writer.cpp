/*
 * Writes a ZIP archive in one pass over a seekable stream. AddEntry writes each local header with
 * the CRC and sizes zeroed, streams the data through CopyData (stored) or DeflateData (raw
 * deflate), then seeks back to fill in those three fields and records the entry. Finish builds the
 * central directory from the recorded entries and ends with the end record. Offsets count from
 * where the writer started, and every offset, size and count is held to the 32-bit and 16-bit
 * fields of the plain ZIP records. WriteZipFile runs the whole sequence inside SafeSave.
 */
#include "common/zip/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "common/file_paths.h"
#include "common/safe_save.h"
#include "common/zip/zip_layout.h"

namespace zorvik {
namespace {

using namespace zip_layout;

// Size of every read and write buffer: data moves through the writer at most 256 KiB at a time.
constexpr size_t kChunk = 256 * 1024;
// Ceiling for any value stored in a 32-bit header field; passing it fails the entry or the archive
// with kUnsupported.
constexpr uint64_t kMax32 = std::numeric_limits<uint32_t>::max();

ZipResult Failure(ZipStatus status, const std::wstring& entry, std::string detail) {
  return {status, entry, std::move(detail)};
}

// Decides the UTF-8 name flag: a name whose code units are all below 0x80 gets flags 0.
bool IsAscii(std::wstring_view text) {
  for (const wchar_t c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

// If the time cannot be read, the current time is used, so adding the file still goes on.
std::time_t ModificationTime(const std::filesystem::path& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return std::time(nullptr);
  return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

}  // namespace

// start_ is the stream position at construction; Offset() subtracts it, so with 1000 bytes already
// in the stream the first header is recorded at offset 0.
ZipWriter::ZipWriter(ByteStream& archive, int level)
    : archive_(archive), level_(level), start_(archive.Position()) {}

ZipResult ZipWriter::Add(const std::wstring& name, ByteStream& data, ZipMethod method,
                         std::time_t modified) {
  if (!IsPlainFileName(name)) return Failure(ZipStatus::kUnsafeName, name, "not a plain file name");
  return AddEntry(name, data, method, modified);
}

ZipResult ZipWriter::AddNested(const std::wstring& path, ByteStream& data, ZipMethod method,
                               std::time_t modified) {
  // Backslashes become "/", so "docs\\a.txt" is stored as "docs/a.txt".
  if (!IsRelativeFilePath(path)) {
    return Failure(ZipStatus::kUnsafeName, path, "not a relative file path");
  }
  std::wstring name = path;
  std::replace(name.begin(), name.end(), L'\\', L'/');
  return AddEntry(name, data, method, modified);
}

ZipResult ZipWriter::AddEntry(const std::wstring& name, ByteStream& data, ZipMethod method,
                              std::time_t modified) {
  // The end record holds the count in 16 bits; with 65535 entries already added, no more are
  // taken.
  if (entries_.size() >= 0xFFFF) return Failure(ZipStatus::kUnsupported, name, "too many entries");
  const uint64_t offset = Offset();
  // Checked before anything is written, since the header's offset is stored in 32 bits.
  if (offset > kMax32) return Failure(ZipStatus::kUnsupported, name, "archive over 4 GiB");

  Entry entry{};
  entry.name = ToUtf8(name);
  entry.method = static_cast<uint16_t>(method);
  entry.flags = IsAscii(name) ? 0 : kFlagUtf8Name;
  entry.dos_time = ToDosTime(modified);
  entry.offset = static_cast<uint32_t>(offset);

  // The header goes first with the CRC and the sizes left zero, to be filled in afterwards.
  std::string header;
  // Local header layout: signature, version needed, flags, method, DOS time, CRC, compressed size,
  // size, name length, extra length 0, then the name bytes.
  Put32(header, kLocalHeaderSignature);
  Put16(header, method == ZipMethod::kStored ? kVersionStored : kVersionDeflated);
  Put16(header, entry.flags);
  Put16(header, entry.method);
  Put32(header, entry.dos_time);
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, 0);
  Put16(header, static_cast<uint16_t>(entry.name.size()));
  Put16(header, 0);
  header += entry.name;
  // Absolute stream position rather than Offset(), because it is used to seek back.
  const uint64_t header_position = archive_.Position();
  archive_.WriteBytes(header);

  // The data is rewound so all of it is stored even if it was read before.
  if (!data.Seek(0)) return Failure(ZipStatus::kCannotOpen, name, "cannot read the data");
  ZipResult written =
      method == ZipMethod::kStored ? CopyData(data, entry) : DeflateData(data, entry);
  // CopyData and DeflateData report failures with an empty entry name; the name is set here.
  if (!written.ok()) {
    written.entry = name;
    return written;
  }

  const uint64_t end = archive_.Position();
  std::string sizes;
  Put32(sizes, entry.crc);
  Put32(sizes, entry.compressed_size);
  Put32(sizes, entry.size);
  // The CRC sits 14 bytes into the header (4 signature + 2 version + 2 flags + 2 method + 4 time),
  // followed by both sizes, so one 12-byte write fills all three.
  if (!archive_.Seek(header_position + 14)) {
    return Failure(ZipStatus::kWriteFailed, name, "archive not seekable");
  }
  archive_.WriteBytes(sizes);
  archive_.Seek(end);
  if (archive_.Failed()) return Failure(ZipStatus::kWriteFailed, name, "cannot write the archive");
  // Only entries that were written completely reach entries_ and so the central directory.
  entries_.push_back(std::move(entry));
  return {};
}

ZipResult ZipWriter::CopyData(ByteStream& data, Entry& entry) {
  std::vector<uint8_t> buffer(kChunk);
  uLong crc = crc32(0, nullptr, 0);
  uint64_t size = 0;
  // The loop ends when Read returns 0.
  while (const size_t n = data.Read(buffer.data(), buffer.size())) {
    crc = crc32(crc, buffer.data(), static_cast<uInt>(n));
    archive_.Write(buffer.data(), n);
    size += n;
    if (size > kMax32) return Failure(ZipStatus::kUnsupported, L"", "entry over 4 GiB");
  }
  entry.crc = static_cast<uint32_t>(crc);
  // Stored data is written unchanged, so both sizes are equal.
  entry.size = entry.compressed_size = static_cast<uint32_t>(size);
  return {};
}

ZipResult ZipWriter::DeflateData(ByteStream& data, Entry& entry) {
  z_stream stream{};
  // Negative window bits make zlib emit raw deflate with no zlib header or trailer, which is the
  // form ZIP method 8 stores.
  if (deflateInit2(&stream, level_, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return Failure(ZipStatus::kWriteFailed, L"", "deflate could not start");
  }
  std::vector<uint8_t> input(kChunk), output(kChunk);
  uLong crc = crc32(0, nullptr, 0);
  uint64_t size = 0, compressed = 0;
  int flush = Z_NO_FLUSH;
  // An empty read switches to Z_FINISH; that last pass drains deflate's remaining output and ends
  // the loop.
  while (flush != Z_FINISH) {
    const size_t n = data.Read(input.data(), input.size());
    // With n of 0 the CRC is unchanged.
    crc = crc32(crc, input.data(), static_cast<uInt>(n));
    size += n;
    flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(n);
    // A completely filled output buffer may mean more output is pending, so deflate is called
    // again until it leaves room.
    do {
      stream.next_out = output.data();
      stream.avail_out = static_cast<uInt>(output.size());
      deflate(&stream, flush);  // cannot fail with valid buffers and state
      const size_t produced = output.size() - stream.avail_out;
      archive_.Write(output.data(), produced);
      compressed += produced;
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  // Unlike CopyData, the sizes are checked only after the whole entry has been written.
  if (size > kMax32 || compressed > kMax32) {
    return Failure(ZipStatus::kUnsupported, L"", "entry over 4 GiB");
  }
  entry.crc = static_cast<uint32_t>(crc);
  entry.size = static_cast<uint32_t>(size);
  entry.compressed_size = static_cast<uint32_t>(compressed);
  return {};
}

ZipResult ZipWriter::AddFile(const std::wstring& path, ZipMethod method) {
  // The entry takes only the last component of the path.
  const std::wstring name = WidePath(NativePath(path).filename());
  FileStream data;
  if (!data.Open(path, FileStream::Mode::kRead)) {
    return Failure(ZipStatus::kCannotOpen, name, "cannot open " + ToUtf8(path));
  }
  return Add(name, data, method, ModificationTime(NativePath(path)));
}

ZipResult ZipWriter::AddFileNested(const std::wstring& path, const std::wstring& entry_path,
                                   ZipMethod method) {
  FileStream data;
  if (!data.Open(path, FileStream::Mode::kRead)) {
    return Failure(ZipStatus::kCannotOpen, entry_path, "cannot open " + ToUtf8(path));
  }
  return AddNested(entry_path, data, method, ModificationTime(NativePath(path)));
}

ZipResult ZipWriter::Finish() {
  const uint64_t directory_offset = Offset();
  std::string directory;
  for (const Entry& entry : entries_) {
    Put32(directory, kCentralHeaderSignature);
    Put16(directory, kMadeByWindows);
    // Method 0 is stored; anything else is given the deflate version.
    Put16(directory, entry.method == 0 ? kVersionStored : kVersionDeflated);
    Put16(directory, entry.flags);
    Put16(directory, entry.method);
    Put32(directory, entry.dos_time);
    Put32(directory, entry.crc);
    Put32(directory, entry.compressed_size);
    Put32(directory, entry.size);
    Put16(directory, static_cast<uint16_t>(entry.name.size()));
    Put16(directory, 0);  // extra field
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0);  // external attributes
    Put32(directory, entry.offset);
    directory += entry.name;
  }
  // The end record holds the directory's offset and size in 32 bits.
  if (directory_offset + directory.size() > kMax32) {
    return Failure(ZipStatus::kUnsupported, L"", "archive over 4 GiB");
  }
  // Fits in 16 bits, since AddEntry stops at 0xFFFF entries.
  const auto count = static_cast<uint16_t>(entries_.size());
  std::string end;
  Put32(end, kEndRecordSignature);
  Put16(end, 0);  // this disk
  Put16(end, 0);  // the directory's disk
  Put16(end, count);
  Put16(end, count);
  Put32(end, static_cast<uint32_t>(directory.size()));
  Put32(end, static_cast<uint32_t>(directory_offset));
  Put16(end, 0);  // comment
  archive_.WriteBytes(directory);
  archive_.WriteBytes(end);
  if (archive_.Failed()) return Failure(ZipStatus::kWriteFailed, L"", "cannot write the archive");
  return {};
}

ZipResult WriteZipFile(const std::wstring& archive, const std::vector<std::wstring>& files,
                       ZipMethod method) {
  ZipResult result;
  // The callback returns false at the first failure, leaving that failure in result.
  const bool saved = SafeSave(archive, [&](ByteStream& out) {
    ZipWriter writer(out);
    for (const auto& file : files) {
      result = writer.AddFile(file, method);
      if (!result.ok()) return false;
    }
    result = writer.Finish();
    return result.ok();
  });
  // Every step succeeded but SafeSave still failed, so the error lies in saving the file itself.
  if (result.ok() && !saved) {
    result = Failure(ZipStatus::kWriteFailed, L"", "cannot write " + ToUtf8(archive));
  }
  return result;
}

}  // namespace zorvik
