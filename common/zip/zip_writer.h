// Writing ZIP archives: entries under plain file names, deflated (zlib, level 6 by default) or
// stored, each with its CRC-32; names with letters beyond ASCII in UTF-8, flagged as such.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/zip/zip_format.h"

namespace zorvik {

class ZipWriter {
 public:
  // `archive` must be seekable (a file or a memory block): each local header is completed after
  // its data. It is written from its current position, which counts as the archive's start.
  explicit ZipWriter(ByteStream& archive, int level = 6);

  // Adds an entry named `name` holding all of `data` (from its start). After a failure the
  // archive is incomplete and is to be discarded.
  ZipResult Add(const std::wstring& name, ByteStream& data, ZipMethod method, std::time_t modified);
  // As Add, for an entry inside folders: `path` is a relative file path (IsRelativeFilePath),
  // stored with "/" between its parts.
  ZipResult AddNested(const std::wstring& path, ByteStream& data, ZipMethod method,
                      std::time_t modified);
  // Adds the file at `path` under its own file name, with its modification time.
  ZipResult AddFile(const std::wstring& path, ZipMethod method = ZipMethod::kDeflated);
  // Adds the file at `path` as the entry `entry_path` (AddNested), with its modification time.
  ZipResult AddFileNested(const std::wstring& path, const std::wstring& entry_path,
                          ZipMethod method = ZipMethod::kDeflated);
  // Writes the central directory; the archive is complete afterwards.
  ZipResult Finish();

 private:
  struct Entry {
    std::string name;  // as stored
    uint16_t method, flags;
    uint32_t dos_time, crc, compressed_size, size, offset;
  };

  ZipResult AddEntry(const std::wstring& name, ByteStream& data, ZipMethod method,
                     std::time_t modified);
  ZipResult CopyData(ByteStream& data, Entry& entry);
  ZipResult DeflateData(ByteStream& data, Entry& entry);
  uint64_t Offset() const { return archive_.Position() - start_; }

  ByteStream& archive_;
  int level_;
  uint64_t start_;
  std::vector<Entry> entries_;
};

// Writes the archive file `archive` (replacing it only once complete) holding `files` under their
// own names.
ZipResult WriteZipFile(const std::wstring& archive, const std::vector<std::wstring>& files,
                       ZipMethod method = ZipMethod::kDeflated);

}  // namespace zorvik
