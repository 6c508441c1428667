/*
 * Reads ZIP archives from a ByteStream and extracts their entries, checking each offset and size
 * against the archive before using it. Open finds the end record in the archive's tail, then reads
 * the central directory into entries_ and sets directory_start_; Extract and ExtractAll depend on
 * both, so Open must run first. Extract goes through Locate, which checks the flags, method, sizes
 * and local header, then copies or inflates the data while computing its CRC-32. ExtractZipFile
 * opens an archive file and runs Open and then ExtractAll.
 */
#include "common/zip/zip_reader.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "common/cp1251.h"
#include "common/file_paths.h"
#include "common/safe_save.h"
#include "common/zip/zip_layout.h"

namespace zorvik {
namespace {

using namespace zip_layout;

constexpr size_t kChunk = 64 * 1024;
// Deflate cannot describe more than 258 bytes in 2 bits, so no honest entry inflates to more
// than 1032 times its compressed size (plus a little for the smallest blocks).
constexpr uint64_t kMaxDeflateRatio = 1032;

ZipResult DataError(const std::wstring& entry, std::string detail) {
  return {ZipStatus::kDataError, entry, std::move(detail)};
}

ZipResult Unsupported(const std::wstring& entry, std::string detail) {
  return {ZipStatus::kUnsupported, entry, std::move(detail)};
}

// Names flagged as UTF-8 are UTF-8. Others come from tools that write UTF-8 without saying so
// (zip on Linux) or the ANSI code page of the suite's language.
std::wstring DecodeName(std::string_view bytes, uint16_t flags) {
  std::wstring name = FromUtf8(bytes);
  // A name that decodes to UTF-8 and encodes back to the same bytes is taken as UTF-8; anything
  // else is read as cp1251.
  if (flags & kFlagUtf8Name || ToUtf8(name) == bytes) return name;
  return FromCp1251(bytes);
}

bool ReadExactly(ByteStream& stream, uint64_t position, void* buffer, size_t size) {
  return stream.Seek(position) && stream.Read(buffer, size) == size;
}

}  // namespace

ZipResult ZipReader::Open() {
  entries_.clear();
  uint64_t end_position = 0;
  if (ZipResult found = FindEndRecord(end_position); !found.ok()) return found;
  uint8_t end[kEndRecordSize];
  if (!ReadExactly(archive_, end_position, end, sizeof end)) return DataError(L"", "cut short");

  const uint16_t disk = Get16(end + 4), directory_disk = Get16(end + 6);
  const uint16_t entries_here = Get16(end + 8), count = Get16(end + 10);
  const uint32_t directory_size = Get32(end + 12), directory_offset = Get32(end + 16);
  // A count of 0xFFFF, or a size or offset of 0xFFFFFFFF, means the real values are in ZIP64
  // records, which this reader does not read.
  if (count == 0xFFFF || directory_size == kZip64Marker || directory_offset == kZip64Marker) {
    return Unsupported(L"", "ZIP64 archive");
  }
  if (disk != 0 || directory_disk != 0 || entries_here != count) {
    return Unsupported(L"", "archive on several disks");
  }
  // The directory ends where the end record begins; anything before the offsets' origin is a
  // prefix (such as a program the archive is appended to).
  if (directory_size > end_position || directory_offset > end_position - directory_size) {
    return DataError(L"", "central directory outside the archive");
  }
  // Each header takes at least 46 bytes, so a count that cannot fit is refused before anything is
  // read. This also bounds the work ReadDirectory does.
  if (uint64_t{count} * kCentralHeaderSize > directory_size) {
    return DataError(L"", "more entries than the central directory holds");
  }
  directory_start_ = end_position - directory_size;
  // The directory start comes from the end record's position, not the stored offset. For example,
  // an archive appended after 5002 bytes stores offset X while its directory starts at 5002 + X,
  // so base is 5002. The check above keeps base from going below zero.
  const uint64_t base = directory_start_ - directory_offset;
  std::vector<uint8_t> directory(directory_size);
  if (!ReadExactly(archive_, directory_start_, directory.data(), directory.size())) {
    return DataError(L"", "central directory cut short");
  }
  return ReadDirectory(directory.data(), directory.size(), count, base);
}

ZipResult ZipReader::FindEndRecord(uint64_t& position) {
  const uint64_t size = archive_.Size();
  if (size < kEndRecordSize) return DataError(L"", "not a ZIP archive");
  // The end record is 22 bytes plus a comment of at most 65535 bytes. Its signature therefore lies
  // within the last 65557 bytes, or anywhere in a smaller file.
  const size_t tail_size =
      static_cast<size_t>(std::min<uint64_t>(size, kEndRecordSize + kMaxCommentSize));
  std::vector<uint8_t> tail(tail_size);
  if (!ReadExactly(archive_, size - tail_size, tail.data(), tail_size)) {
    return DataError(L"", "cannot read the archive");
  }
  // The last signature whose record and comment fit in the file.
  for (size_t at = tail_size - kEndRecordSize + 1; at-- > 0;) {
    const uint8_t* record = tail.data() + at;
    // Searching from the end finds the last signature, and the comment-length test rejects one
    // whose comment would run past the file. In a 100-byte file the search starts at 78, where an
    // empty comment ends exactly at 100.
    if (Get32(record) == kEndRecordSignature &&
        at + kEndRecordSize + Get16(record + 20) <= tail_size) {
      position = size - tail_size + at;
      return {};
    }
  }
  return DataError(L"", "not a ZIP archive");
}

ZipResult ZipReader::ReadDirectory(const uint8_t* directory, size_t size, uint16_t count,
                                   uint64_t base) {
  size_t at = 0;
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t* header = directory + at;
    if (size - at < kCentralHeaderSize || Get32(header) != kCentralHeaderSignature) {
      return DataError(L"", "damaged central directory");
    }
    const size_t name_size = Get16(header + 28);
    const size_t variable = name_size + Get16(header + 30) + Get16(header + 32);
    // The name, extra field and comment lengths together must fit in what is left of the
    // directory. This keeps at within size, so the subtractions here cannot wrap.
    if (size - at - kCentralHeaderSize < variable) return DataError(L"", "damaged entry name");

    ZipEntry entry;
    entry.flags = Get16(header + 8);
    entry.method = static_cast<ZipMethod>(Get16(header + 10));
    entry.dos_time = Get32(header + 12);
    entry.crc32 = Get32(header + 16);
    entry.compressed_size = Get32(header + 20);
    entry.size = Get32(header + 24);
    const uint32_t offset = Get32(header + 42);
    entry.name = DecodeName(
        std::string_view(reinterpret_cast<const char*>(header + kCentralHeaderSize), name_size),
        entry.flags);
    if (entry.compressed_size == kZip64Marker || entry.size == kZip64Marker ||
        offset == kZip64Marker) {
      return Unsupported(entry.name, "ZIP64 entry");
    }
    // Only the 30-byte fixed part is checked here. Locate reads its name and extra lengths and
    // checks the data range.
    entry.local_header = base + offset;
    if (entry.local_header + kLocalHeaderSize > directory_start_) {
      return DataError(entry.name, "local header outside the archive");
    }
    entries_.push_back(std::move(entry));
    at += kCentralHeaderSize + variable;
  }
  return {};
}

// Sets data to the position of the entry's compressed bytes. None of these checks needs
// decompression, which lets ExtractAll run them for every entry before writing anything.
ZipResult ZipReader::Locate(const ZipEntry& entry, uint64_t& data) {
  if (entry.flags & (kFlagEncrypted | kFlagStrongEncryption)) {
    return Unsupported(entry.name, "encrypted entry");
  }
  if (entry.method != ZipMethod::kStored && entry.method != ZipMethod::kDeflated) {
    return Unsupported(entry.name,
                       "compression method " + std::to_string(static_cast<int>(entry.method)));
  }
  if (entry.method == ZipMethod::kStored && entry.compressed_size != entry.size) {
    return DataError(entry.name, "stored entry with two sizes");
  }
  // For example, 100 compressed bytes may declare at most 100 × 1032 + 1024 = 104224 bytes; a
  // larger size is refused before inflating.
  if (entry.method == ZipMethod::kDeflated &&
      entry.size > uint64_t{entry.compressed_size} * kMaxDeflateRatio + 1024) {
    return DataError(entry.name, "declared size beyond what its compressed data can hold");
  }
  uint8_t header[kLocalHeaderSize];
  if (!ReadExactly(archive_, entry.local_header, header, sizeof header) ||
      Get32(header) != kLocalHeaderSignature) {
    return DataError(entry.name, "damaged local header");
  }
  // The local header's own name and extra lengths, at +26 and +28, may differ from the central
  // directory's, so the data position is taken from them.
  data = entry.local_header + kLocalHeaderSize + Get16(header + 26) + Get16(header + 28);
  // The compressed bytes must end at or before the central directory. The subtraction comes after
  // the first test, so it cannot wrap.
  if (data > directory_start_ || directory_start_ - data < entry.compressed_size) {
    return DataError(entry.name, "entry data outside the archive");
  }
  return {};
}

ZipResult ZipReader::Extract(const ZipEntry& entry, ByteStream& out) {
  uint64_t data = 0;
  if (ZipResult located = Locate(entry, data); !located.ok()) return located;
  if (!archive_.Seek(data)) return DataError(entry.name, "entry data outside the archive");
  ZipResult result = entry.method == ZipMethod::kStored ? Copy(entry, out) : Inflate(entry, out);
  // A write failure is reported only when reading succeeded, so data errors take precedence.
  if (result.ok() && out.Failed()) {
    result = {ZipStatus::kWriteFailed, entry.name, "cannot write the extracted file"};
  }
  return result;
}

ZipResult ZipReader::Copy(const ZipEntry& entry, ByteStream& out) {
  std::vector<uint8_t> buffer(kChunk);
  uLong crc = crc32(0, nullptr, 0);
  for (uint64_t left = entry.size; left > 0;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
    if (archive_.Read(buffer.data(), n) != n) return DataError(entry.name, "entry cut short");
    crc = crc32(crc, buffer.data(), static_cast<uInt>(n));
    out.Write(buffer.data(), n);
    left -= n;
  }
  if (crc != entry.crc32) return DataError(entry.name, "CRC-32 differs");
  return {};
}

ZipResult ZipReader::Inflate(const ZipEntry& entry, ByteStream& out) {
  z_stream stream{};
  // Negative window bits select raw deflate, without a zlib header or trailer, which is how ZIP
  // entries hold it.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    return {ZipStatus::kWriteFailed, entry.name, "inflate could not start"};
  }
  std::vector<uint8_t> input(kChunk), output(kChunk);
  uLong crc = crc32(0, nullptr, 0);
  uint64_t left = entry.compressed_size, produced = 0;
  ZipResult result;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    // Input is read only after inflate has used up the previous chunk, and never more than
    // compressed_size bytes in total.
    if (stream.avail_in == 0 && left > 0) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(left, input.size()));
      if (archive_.Read(input.data(), n) != n) {
        result = DataError(entry.name, "entry cut short");
        break;
      }
      left -= n;
      stream.next_in = input.data();
      stream.avail_in = static_cast<uInt>(n);
    }
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_BUF_ERROR) {  // no progress: all input used, the stream unfinished
      result = DataError(entry.name, "compressed data cut short");
      break;
    }
    if (status != Z_OK && status != Z_STREAM_END) {
      result = DataError(entry.name, "damaged compressed data");
      break;
    }
    const size_t n = output.size() - stream.avail_out;
    produced += n;
    // This is checked before writing, so an entry that inflates past its declared size stops
    // within one chunk, and none of that chunk is written.
    if (produced > entry.size) {
      result = DataError(entry.name, "inflates beyond its declared size");
      break;
    }
    crc = crc32(crc, output.data(), static_cast<uInt>(n));
    out.Write(output.data(), n);
  }
  inflateEnd(&stream);
  if (!result.ok()) return result;
  if (produced != entry.size) return DataError(entry.name, "inflates short of its declared size");
  if (crc != entry.crc32) return DataError(entry.name, "CRC-32 differs");
  return {};
}

ZipResult ZipReader::ExtractAll(const std::wstring& folder, const std::wstring& archive_path) {
  namespace fs = std::filesystem;
  // In the first pass, every name, the self-replacement case and every Locate check are tested
  // before any file is written. CRC and size errors appear only while inflating, in the second
  // pass.
  for (const ZipEntry& entry : entries_) {
    if (!IsPlainFileName(entry.name)) {
      return {ZipStatus::kUnsafeName, entry.name, "not a plain file name"};
    }
    std::error_code error;
    // With the error_code overload, a target that does not exist yet compares as not equivalent
    // instead of throwing.
    if (!archive_path.empty() &&
        fs::equivalent(NativePath(JoinPath(folder, entry.name)), NativePath(archive_path), error)) {
      return {ZipStatus::kUnsafeName, entry.name, "would replace the archive itself"};
    }
    uint64_t data = 0;
    if (ZipResult located = Locate(entry, data); !located.ok()) return located;
  }
  for (const ZipEntry& entry : entries_) {
    ZipResult result;
    const std::wstring target = JoinPath(folder, entry.name);
    // The callback returns whether Extract succeeded, and result keeps Extract's own status, so a
    // data error is reported ahead of a save failure.
    const bool saved = SafeSave(target, [&](ByteStream& out) {
      result = Extract(entry, out);
      return result.ok();
    });
    if (!result.ok()) return result;
    if (!saved) return {ZipStatus::kWriteFailed, entry.name, "cannot write " + ToUtf8(target)};
  }
  return {};
}

ZipResult ExtractZipFile(const std::wstring& archive, const std::wstring& folder) {
  FileStream file;
  if (!file.Open(archive, FileStream::Mode::kRead)) {
    return {ZipStatus::kCannotOpen, L"", "cannot open " + ToUtf8(archive)};
  }
  ZipReader reader(file);
  if (ZipResult opened = reader.Open(); !opened.ok()) return opened;
  // Passing the archive path lets ExtractAll refuse an entry that would replace the archive being
  // read.
  return reader.ExtractAll(folder, archive);
}

}  // namespace zorvik
