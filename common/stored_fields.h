// The four field encodings of every binary data file of the suite: stored-string (one text),
// stored-list (a list of texts), stored-grid (a table of texts) and stored-stream (a block of
// bytes). docs/formats.md gives their byte layout.
//
// Readers never fail: an unknown mode reads as the fixed error text below, and a stream that
// ends inside a field leaves the rest of it empty or short. Counts and lengths are never trusted
// beyond the bytes left in the stream. Writers take only the modes that have a layout and throw
// std::invalid_argument for any other (a programming error, not a data error).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/byte_stream.h"
#include "common/random_source.h"
#include "common/text_grid.h"

namespace zorvik {

// Stored-string codec modes.
enum CodecMode : int {
  kCodecPlain = 0,
  kCodecRolling = 1,
  kCodecXor = 2,
  kCodecBase64 = 3,
  kCodecBase64Rolling = 4,
};
// List and grid modes that draw codec mode 1 or 2 at random per item, column or list.
inline constexpr int kListRandomItems = 9;
inline constexpr int kListAsTextOffset = 10;  // list and grid modes 10 to 14: m - 10 on the text
inline constexpr int kListRandomText = 19;

inline constexpr wchar_t kStoredStringError[] =
    L"Неизвестный метод хранения/сжатия  данных SDR ERROR 001";
inline constexpr wchar_t kStoredListError[] = L"Неизвестный метод хранения данных MST ERROR 002";
inline constexpr wchar_t kStoredGridError[] = L"Неизвестный метод хранения данных GDMS ERROR 003";

// Stored-string field over Windows-1251 bytes.
void WriteStoredBytes(ByteStream& stream, std::string_view bytes, int mode,
                      RandomSource& random = SystemRandom());
std::string ReadStoredBytes(ByteStream& stream);

// Stored-string field over Unicode text (Windows-1251 in the file).
void WriteStoredString(ByteStream& stream, std::wstring_view text, int mode,
                       RandomSource& random = SystemRandom());
std::wstring ReadStoredString(ByteStream& stream);

// List modes 0 to 4, 9, 10 to 14 and 19.
void WriteStoredList(ByteStream& stream, const std::vector<std::wstring>& list, int mode,
                     RandomSource& random = SystemRandom());
void ReadStoredList(ByteStream& stream, std::vector<std::wstring>& list);

// Grid modes 0 to 4, 10 to 14 and 19. The reader sets the grid's size from the header; a size
// that the rest of the stream could not hold is cut down to what it could.
void WriteStoredGrid(ByteStream& stream, int mode, const TextGrid& grid,
                     RandomSource& random = SystemRandom());
void ReadStoredGrid(ByteStream& stream, TextGrid& grid);

// Stream modes 0, 1 and 2. The writer rewinds `source` and stores all of it.
void WriteStoredStream(ByteStream& target, ByteStream& source, int mode,
                       RandomSource& random = SystemRandom());
// The decoded bytes in a new block, positioned at its start.
MemoryStream ReadStoredStream(ByteStream& stream);

// Texts joined and split as the list and grid modes 10 to 19 store them: every item followed
// by CR LF; lines end at CR LF, CR or LF, and a final line end adds no empty item.
std::wstring JoinLines(const std::vector<std::wstring>& lines);
std::vector<std::wstring> SplitLines(std::wstring_view text);

}  // namespace zorvik
