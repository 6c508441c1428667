/*
 * Encodes and decodes the four stored field kinds over a ByteStream. Every string, list item and
 * grid cell passes through WriteStoredBytes and ReadStoredBytes. Each such field is a mode byte,
 * then a key (a byte for modes 1 and 4, an int32 for mode 2), then an int32-counted body that is
 * scrambled by the rolling offset, XORed or Base64-encoded. Lists and grids add their own mode and
 * counts, and either store each item with its own codec or join the items into one CR LF text.
 * Streams are coded block by block by a StreamCoder whose offset carries across blocks. Keys come
 * from the RandomSource passed in, so a fixed test source makes the output fixed.
 */
#include "common/stored_fields.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "common/base64.h"
#include "common/cp1251.h"
#include "common/scrambler.h"

namespace zorvik {
namespace {

uint8_t* Data(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

void WriteCounted(ByteStream& stream, std::string_view bytes) {
  // The length is written as an int32, so a body above its maximum is refused with an exception
  // rather than written with a wrapped count.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("stored field longer than 2 GiB");
  }
  stream.WriteInt32(static_cast<int32_t>(bytes.size()));
  stream.WriteBytes(bytes);
}

// An int32 length and the bytes it counts; a negative length reads as nothing.
std::string ReadCounted(ByteStream& stream) {
  int32_t length;
  // A failed length read and a zero length also give an empty text, with no body read.
  if (!stream.ReadInt32(length) || length <= 0) return {};
  return stream.ReadBytes(static_cast<uint64_t>(length));
}

// The key byte comes before the count, and the count is of the scrambled bytes, which are as many
// as the plain ones. Example: key 10 starts the offset at 47, so plain 0x41 0x41 becomes 0x70
// 0x71.
void WriteRolling(ByteStream& stream, std::string bytes, uint8_t key) {
  uint8_t offset = kCodecOffset.Start(key);
  AddRollingOffset(Data(bytes), bytes.size(), kCodecOffset, offset);
  stream.WriteByte(key);
  WriteCounted(stream, bytes);
}

std::string ReadRolling(ByteStream& stream) {
  uint8_t key;
  // A missing key byte gives an empty text without reading a count.
  if (!stream.ReadByte(key)) return {};
  std::string bytes = ReadCounted(stream);
  uint8_t offset = kCodecOffset.Start(key);
  SubtractRollingOffset(Data(bytes), bytes.size(), kCodecOffset, offset);
  return bytes;
}

// XOR with one key byte is its own inverse, so this both encodes and decodes.
void XorBytes(std::string& bytes, uint8_t key) {
  for (auto& b : bytes) b = static_cast<char>(b ^ key);
}

int RandomRollingOrXor(RandomSource& random) {
  // Between is inclusive, so this picks codec 1 or 2 with equal chance on each call.
  return static_cast<int>(random.Between(kCodecRolling, kCodecXor));
}

// The codec mode of the item texts of a list or grid mode, or -1 for an undefined mode.
int CodecOfCollection(int mode, RandomSource& random) {
  // Modes 0 to 4 name the codec; 10 to 14 use m - 10 on the joined text, so 13 uses Base64. Modes
  // 9 and 19 draw anew on every call.
  if (mode >= kCodecPlain && mode <= kCodecBase64Rolling) return mode;
  if (mode >= kListAsTextOffset && mode <= kListAsTextOffset + kCodecBase64Rolling) {
    return mode - kListAsTextOffset;
  }
  if (mode == kListRandomItems || mode == kListRandomText) return RandomRollingOrXor(random);
  // The writers call CheckCollectionMode first, so -1 comes only from modes it rejects.
  return -1;
}

void CheckCollectionMode(int mode, bool random_items_allowed) {
  // Mode 9 is allowed only for lists, because grids below mode 10 pass their mode straight to
  // WriteStoredBytes, which has no codec 9.
  const bool defined = (mode >= 0 && mode <= 4) || (mode >= 10 && mode <= 14) || mode == 19 ||
                       (random_items_allowed && mode == kListRandomItems);
  if (!defined) throw std::invalid_argument("undefined stored-list or stored-grid mode");
}

}  // namespace

void WriteStoredBytes(ByteStream& stream, std::string_view bytes, int mode,
                      RandomSource& random) {
  switch (mode) {
    case kCodecPlain:
      stream.WriteByte(kCodecPlain);
      WriteCounted(stream, bytes);
      return;
    case kCodecRolling:
      stream.WriteByte(kCodecRolling);
      // The key, from 1 to 200, is stored with the field, so the reader needs nothing beyond the
      // bytes.
      WriteRolling(stream, std::string(bytes), random.Between(kCodecKeyMin, kCodecKeyMax));
      return;
    case kCodecXor: {
      // Only the low byte takes part; it is never 0, so the text never shows through.
      const uint32_t high = random.Between(0, 0x7FFFFF);
      // The upper 23 bits are filler and keep the key at most 0x7FFFFFFF, so it stays non-negative
      // as an int32. Example: high 0x12 and low 0x5A give key 0x125A, but only 0x5A changes the
      // bytes.
      const uint32_t key = high << 8 | random.Between(1, 255);
      std::string scrambled(bytes);
      XorBytes(scrambled, static_cast<uint8_t>(key));
      stream.WriteByte(kCodecXor);
      stream.WriteInt32(static_cast<int32_t>(key));
      WriteCounted(stream, scrambled);
      return;
    }
    case kCodecBase64:
      stream.WriteByte(kCodecBase64);
      // The Base64 text is stored as is. Mode 4 below applies the rolling scramble to that text.
      WriteCounted(stream, Base64Encode(bytes));
      return;
    case kCodecBase64Rolling:
      stream.WriteByte(kCodecBase64Rolling);
      WriteRolling(stream, Base64Encode(bytes), random.Between(kCodecKeyMin, kCodecKeyMax));
      return;
    default:
      throw std::invalid_argument("undefined stored-string codec mode");
  }
}

std::string ReadStoredBytes(ByteStream& stream) {
  uint8_t mode;
  // A stream without a mode byte reads as empty.
  if (!stream.ReadByte(mode)) return {};
  switch (mode) {
    case kCodecPlain:
      return ReadCounted(stream);
    case kCodecRolling:
      return ReadRolling(stream);
    case kCodecXor: {
      int32_t key;
      if (!stream.ReadInt32(key)) return {};
      std::string bytes = ReadCounted(stream);
      XorBytes(bytes, static_cast<uint8_t>(key));
      return bytes;
    }
    case kCodecBase64:
      return Base64Decode(ReadCounted(stream));
    case kCodecBase64Rolling:
      return Base64Decode(ReadRolling(stream));
    default:
      // For an unknown mode nothing past the mode byte is consumed.
      return ToCp1251(kStoredStringError);
  }
}

void WriteStoredString(ByteStream& stream, std::wstring_view text, int mode,
                       RandomSource& random) {
  // The text becomes Windows-1251 first, so the stored count is of those bytes.
  WriteStoredBytes(stream, ToCp1251(text), mode, random);
}

std::wstring ReadStoredString(ByteStream& stream) { return FromCp1251(ReadStoredBytes(stream)); }

void WriteStoredList(ByteStream& stream, const std::vector<std::wstring>& list, int mode,
                     RandomSource& random) {
  CheckCollectionMode(mode, true);
  // The mode byte goes first so the reader can pick the layout. Below 10 a count and one field per
  // item follow; otherwise one joined text follows.
  stream.WriteByte(static_cast<uint8_t>(mode));
  if (mode < kListAsTextOffset) {
    stream.WriteInt32(static_cast<int32_t>(list.size()));
    for (const auto& item : list) {
      WriteStoredString(stream, item, CodecOfCollection(mode, random), random);
    }
  } else {
    WriteStoredString(stream, JoinLines(list), CodecOfCollection(mode, random), random);
  }
}

void ReadStoredList(ByteStream& stream, std::vector<std::wstring>& list) {
  list.clear();
  uint8_t mode;
  if (!stream.ReadByte(mode)) return;
  // The reader does not tell 9 from 0 to 4, since each item carries its own codec byte.
  if (mode < kListAsTextOffset) {
    int32_t count;
    if (!stream.ReadInt32(count)) return;
    // Every item takes at least one byte, so the items end with the stream at the latest.
    for (int32_t i = 0; i < count && stream.Remaining() > 0; ++i) {
      list.push_back(ReadStoredString(stream));
    }
  } else if (mode < 20) {
    list = SplitLines(ReadStoredString(stream));
  } else {
    list.assign(1, kStoredListError);
  }
}

void WriteStoredGrid(ByteStream& stream, int mode, const TextGrid& grid, RandomSource& random) {
  CheckCollectionMode(mode, false);
  // The header is four int32s (mode, columns, rows, reserved zero); the cells follow column by
  // column.
  stream.WriteInt32(mode);
  stream.WriteInt32(grid.ColCount());
  stream.WriteInt32(grid.RowCount());
  stream.WriteInt32(0);  // reserved
  for (int column = 0; column < grid.ColCount(); ++column) {
    // Below 10, each cell is a stored string with the grid mode as its codec. Otherwise each
    // column becomes one text, with one draw per column for mode 19.
    if (mode < kListAsTextOffset) {
      for (int row = 0; row < grid.RowCount(); ++row) {
        WriteStoredString(stream, grid.Cell(column, row), mode, random);
      }
    } else {
      WriteStoredString(stream, JoinLines(grid.Column(column)), CodecOfCollection(mode, random),
                        random);
    }
  }
}

void ReadStoredGrid(ByteStream& stream, TextGrid& grid) {
  int32_t header[4] = {};  // mode, columns, rows, reserved
  for (auto& value : header) {
    if (stream.ReadInt32(value)) continue;
    grid.ClearCells();  // a header cut short: nothing to read
    grid.SetSize(0, 0);
    return;
  }
  const int32_t mode = header[0];
  // A real field holds at least one byte per cell: a size whose cells the rest of the stream
  // could not hold is damaged and cut down to what it could. A zero count is taken as one, so
  // that neither the cells nor the rows of what is read can outnumber the bytes.
  const auto left = static_cast<int64_t>(std::min<uint64_t>(stream.Remaining(), INT32_MAX));
  const int64_t bound = std::max<int64_t>(left, 1);
  // Negative counts are taken as zero.
  int64_t columns = std::max<int32_t>(header[1], 0);
  int64_t rows = std::max<int32_t>(header[2], 0);
  // Example: 1000 columns and 1000 rows with 500 bytes left gives 500 columns and 500 / 500 = 1
  // row. Example: 0 columns and 7 rows with 3 bytes left keeps 0 columns and gives 3 / 1 = 3 rows.
  if (std::max<int64_t>(columns, 1) * std::max<int64_t>(rows, 1) > bound) {
    columns = std::min(columns, bound);
    rows = std::min(rows, bound / std::max<int64_t>(columns, 1));
  }
  grid.ClearCells();
  grid.SetSize(static_cast<int>(columns), static_cast<int>(rows));

  if (mode < kListAsTextOffset) {
    for (int c = 0; c < columns; ++c) {
      // Reading stops when the stream is empty, so later cells are not set.
      for (int r = 0; r < rows && stream.Remaining() > 0; ++r) {
        grid.SetCell(c, r, ReadStoredString(stream));
      }
    }
  } else if (mode < 20) {
    for (int c = 0; c < columns && stream.Remaining() > 0; ++c) {
      const auto lines = SplitLines(ReadStoredString(stream));
      // Lines beyond the row count are dropped, and fewer lines leave the lower cells unset.
      const int filled = static_cast<int>(std::min<int64_t>(lines.size(), rows));
      for (int r = 0; r < filled; ++r) grid.SetCell(c, r, lines[r]);
    }
  } else {
    // The grid gets at least one cell so that the error text has a place at 0, 0.
    grid.SetSize(std::max(grid.ColCount(), 1), std::max(grid.RowCount(), 1));
    grid.SetCell(0, 0, kStoredGridError);
  }
}

namespace {

// The per-byte transform of a stored stream, carried from one block to the next.
struct StreamCoder {
  int mode;
  uint8_t key = 0;
  uint8_t offset = 0;

  // The offset is started from the key even in mode 2, where it goes unused.
  StreamCoder(int stream_mode, uint8_t stream_key)
      : mode(stream_mode), key(stream_key), offset(kStreamOffset.Start(stream_key)) {}

  // Modes other than 1 and 2 leave the bytes as they are, which is how mode 0 passes through.
  void Encode(uint8_t* bytes, size_t count) {
    if (mode == 1) AddRollingOffset(bytes, count, kStreamOffset, offset);
    if (mode == 2) {
      // The key is added modulo 256, so key 200 turns 0x80 into 0x48.
      for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + key);
    }
  }
  void Decode(uint8_t* bytes, size_t count) {
    if (mode == 1) SubtractRollingOffset(bytes, count, kStreamOffset, offset);
    if (mode == 2) {
      for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] - key);
    }
  }
};

// The copy block size of the writer. Because the offset carries across blocks, the block size does
// not change the output.
constexpr size_t kStreamBlock = 64 * 1024;

}  // namespace

void WriteStoredStream(ByteStream& target, ByteStream& source, int mode, RandomSource& random) {
  if (mode < 0 || mode > 2) throw std::invalid_argument("undefined stored-stream mode");
  // Rewinding makes the whole source stored, whatever its position. The size is taken once and
  // written before the bytes.
  source.Seek(0);
  const uint64_t size = source.Size();
  target.WriteInt32(mode);
  target.WriteInt64(static_cast<int64_t>(size));
  uint8_t key = 0;
  if (mode == 1) key = static_cast<uint8_t>(random.Between(kStreamRollingKeyMin, kStreamRollingKeyMax));
  if (mode == 2) key = static_cast<uint8_t>(random.Between(kStreamAddKeyMin, kStreamAddKeyMax));
  // The layout is int32 mode, int64 size, then a key byte only for modes 1 and 2.
  if (mode != 0) target.WriteByte(key);

  StreamCoder coder(mode, key);
  // The buffer is no bigger than the data, so an empty source allocates nothing and writes only
  // the header.
  std::vector<uint8_t> block(static_cast<size_t>(std::min<uint64_t>(size, kStreamBlock)));
  for (uint64_t done = 0; done < size;) {
    const size_t n = source.Read(block.data(), std::min<uint64_t>(block.size(), size - done));
    if (n == 0) break;  // the source shrank under us
    coder.Encode(block.data(), n);
    target.Write(block.data(), n);
    done += n;
  }
}

MemoryStream ReadStoredStream(ByteStream& stream) {
  int32_t mode;
  int64_t size;
  // An unknown mode or a short header gives an empty block, unlike the string reader's error text.
  if (!stream.ReadInt32(mode) || mode < 0 || mode > 2) return MemoryStream();
  if (!stream.ReadInt64(size)) return MemoryStream();
  // The key byte follows the count whatever the count, an empty block included.
  uint8_t key = 0;
  if (mode != 0 && !stream.ReadByte(key)) return MemoryStream();
  // A zero or negative size ends here, after the key byte has been consumed.
  if (size <= 0) return MemoryStream();

  // The size is capped by the bytes left, so a damaged count cannot force a large allocation. The
  // buffer is then cut to what Read returned.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(size, stream.Remaining())));
  bytes.resize(stream.Read(bytes.data(), bytes.size()));
  // Decoding all bytes in one call matches the writer's block-by-block coding, because the offset
  // simply carries on.
  StreamCoder(mode, key).Decode(bytes.data(), bytes.size());
  return MemoryStream(std::move(bytes));
}

// Every item, the last included, gets CR LF. So an empty list gives an empty text, and one empty
// item gives just CR LF, which SplitLines turns back into one empty item.
std::wstring JoinLines(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const auto& line : lines) {
    text += line;
    text += L"\r\n";
  }
  return text;
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  // The loop stops once start reaches the end, so a final line end adds no empty line.
  while (start < text.size()) {
    const size_t end = text.find_first_of(L"\r\n", start);
    if (end == std::wstring_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR directly followed by LF counts as one line end, while a lone CR or LF ends a line alone,
    // so "a\n\nb" gives a, an empty line and b.
    start = end + (text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
  }
  return lines;
}

}  // namespace zorvik
