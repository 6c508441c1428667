// The ZIP subset of the suite's archives: entries stored or compressed with deflate, no
// encryption, no ZIP64, one disk; every entry under a plain file name, so that extracting into a
// folder puts the files directly into it. docs/formats.md gives the layout.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace zorvik {

enum class ZipMethod : uint16_t { kStored = 0, kDeflated = 8 };

enum class ZipStatus {
  kOk,
  kCannotOpen,   // the archive or a file to add could not be opened
  kDataError,    // not an archive, or damaged: offsets, sizes, counts, CRC, compressed data
  kUnsupported,  // encryption, another method, ZIP64, several disks, an entry too large
  kUnsafeName,   // an entry name that is not a plain file name
  kWriteFailed,  // a file or the archive could not be written
};

struct ZipResult {
  ZipStatus status = ZipStatus::kOk;
  std::wstring entry;  // the entry concerned, when there is one
  std::string detail;  // what went wrong, in short (English, for tools and tests)

  bool ok() const { return status == ZipStatus::kOk; }
};

// True for a name that extraction may create inside a folder on Windows and elsewhere: no
// folder part ("/" or "\"), drive (":"), "." or "..", no character Windows forbids in a name,
// not ending in a dot or a blank, not a device name (CON, NUL, COM1, LPT1...), at most 255
// characters.
bool IsPlainFileName(std::wstring_view name);

// True for a path inside a folder: plain file names (above) joined by "/" or "\\", as the
// archive of a whole folder names its entries ("Zorvik/SERVICE/PULT.PUL").
bool IsRelativeFilePath(std::wstring_view path);

// DOS date and time (date in the high 16 bits) of a moment in local time, as entries carry it;
// moments before 1980 become 1 January 1980.
uint32_t ToDosTime(std::time_t moment);

}  // namespace zorvik
