// Reading ZIP archives of outside origin. Every offset, size and count is checked against the
// archive's bytes before it is used: a damaged archive is a data error, never a read outside it
// or an allocation larger than it. Entries inflate in small chunks, checked against the size and
// CRC-32 their headers give, so an entry cannot expand beyond what it declares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/zip/zip_format.h"

namespace zorvik {

struct ZipEntry {
  std::wstring name;  // UTF-8 when flagged so, else UTF-8 when valid, else Windows-1251
  ZipMethod method = ZipMethod::kStored;
  uint16_t flags = 0;
  uint32_t dos_time = 0;  // DOS date in the high 16 bits, time in the low
  uint32_t crc32 = 0;
  uint32_t compressed_size = 0;
  uint32_t size = 0;
  uint64_t local_header = 0;  // position in the stream
};

class ZipReader {
 public:
  // Reads from `archive`, which must stay alive while the reader is used. Bytes before the
  // archive proper (a program the archive is appended to) are allowed.
  explicit ZipReader(ByteStream& archive) : archive_(archive) {}

  // Reads the central directory; the entries are known afterwards.
  ZipResult Open();
  const std::vector<ZipEntry>& entries() const { return entries_; }

  // Writes the entry's bytes (one of entries()) to `out`, checked against its size and CRC-32.
  ZipResult Extract(const ZipEntry& entry, ByteStream& out);

  // Extracts every entry into `folder`, each replacing any file of the same name only once it
  // is complete and checked. Nothing is written unless every name is a plain file name, every
  // entry's data lies inside the archive and uses what this reader supports.
  // `archive_path`, when given, is the archive's own file, which no entry may replace.
  ZipResult ExtractAll(const std::wstring& folder, const std::wstring& archive_path = L"");

 private:
  ZipResult FindEndRecord(uint64_t& position);
  ZipResult ReadDirectory(const uint8_t* directory, size_t size, uint16_t count, uint64_t base);
  // Checks the entry's local header; `data` is where its data starts.
  ZipResult Locate(const ZipEntry& entry, uint64_t& data);
  ZipResult Inflate(const ZipEntry& entry, ByteStream& out);
  ZipResult Copy(const ZipEntry& entry, ByteStream& out);

  ByteStream& archive_;
  std::vector<ZipEntry> entries_;
  uint64_t directory_start_ = 0;  // entries' data lie before it
};

// Opens the archive file and extracts every entry into `folder` (ZipReader::ExtractAll).
ZipResult ExtractZipFile(const std::wstring& archive, const std::wstring& folder);

}  // namespace zorvik
