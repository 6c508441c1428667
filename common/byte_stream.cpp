/*
 * Implements ByteStream's integer helpers on top of the virtual Read and Write, plus the byte
 * movement of the memory and file streams. Each multi-byte integer is split into or built from
 * single bytes, least significant first, so the layout does not depend on the host. MemoryStream
 * keeps a vector and a cursor: it overwrites in place and appends past the end. FileStream wraps a
 * C FILE with 64-bit seek and tell and tracks its own position and size, so Remaining never has to
 * ask the file.
 */
#include "common/byte_stream.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "common/file_paths.h"

namespace zorvik {

uint64_t ByteStream::Remaining() const {
  const uint64_t position = Position(), size = Size();
  // Guards the unsigned subtraction: a position past the size gives 0 rather than a huge count.
  return position < size ? size - position : 0;
}

bool ByteStream::ReadByte(uint8_t& value) { return Read(&value, 1) == 1; }

bool ByteStream::ReadInt32(int32_t& value) {
  uint8_t b[4];
  if (Read(b, 4) != 4) return false;
  value = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                               uint32_t{b[3]} << 24);
  return true;
}

bool ByteStream::ReadInt64(int64_t& value) {
  uint8_t b[8];
  if (Read(b, 8) != 8) return false;
  uint64_t v = 0;
  // Walks from the last byte to the first, so b[0] ends up lowest: the bytes 01 00 00 00 00 00 00
  // 00 give 1.
  for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
  value = static_cast<int64_t>(v);
  return true;
}

std::string ByteStream::ReadBytes(uint64_t count) {
  // Never trust a stored count further than the bytes that are really there.
  std::string bytes(static_cast<size_t>(std::min(count, Remaining())), '\0');
  // Shrinks to what Read actually delivered, in case the stream gives less than Remaining
  // promised.
  bytes.resize(Read(bytes.data(), bytes.size()));
  return bytes;
}

void ByteStream::WriteInt32(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  Write(b, 4);
}

void ByteStream::WriteInt64(int64_t value) {
  auto v = static_cast<uint64_t>(value);
  uint8_t b[8];
  for (auto& byte : b) {
    byte = uint8_t(v);
    v >>= 8;
  }
  Write(b, 8);
}

size_t MemoryStream::Read(void* destination, size_t count) {
  // A cursor at or past the end reads nothing instead of underflowing data_.size() - position_.
  const size_t n = position_ < data_.size() ? std::min(count, data_.size() - position_) : 0;
  if (n) std::memcpy(destination, data_.data() + position_, n);
  position_ += n;
  return n;
}

void MemoryStream::Write(const void* source, size_t count) {
  if (count == 0) return;
  const auto* bytes = static_cast<const uint8_t*>(source);
  // Seek keeps position_ at most data_.size(), so this cannot underflow. Writing 3 bytes at
  // position 8 of a 10-byte block overwrites bytes 8 and 9 and appends one, leaving 11 bytes with
  // the cursor at 11.
  const size_t overlap = std::min(count, data_.size() - position_);
  if (overlap) std::memcpy(data_.data() + position_, bytes, overlap);
  data_.insert(data_.end(), bytes + overlap, bytes + count);
  position_ += count;
}

bool MemoryStream::Seek(uint64_t position) {
  // The position just past the last byte is allowed; the next Write there appends.
  if (position > data_.size()) return false;
  position_ = static_cast<size_t>(position);
  return true;
}

namespace {

bool SeekFile(std::FILE* file, uint64_t position, int origin) {
#ifdef _WIN32
  return _fseeki64(file, static_cast<int64_t>(position), origin) == 0;
#else
  return fseeko(file, static_cast<off_t>(position), origin) == 0;
#endif
}

uint64_t TellFile(std::FILE* file) {
#ifdef _WIN32
  return static_cast<uint64_t>(_ftelli64(file));
#else
  return static_cast<uint64_t>(ftello(file));
#endif
}

}  // namespace

bool FileStream::Open(const std::wstring& path, Mode mode) {
  Close();
  file_ = OpenFile(path, mode == Mode::kRead ? "rb" : "w+b");
  // Reset before the open can fail, so a failed open leaves an empty stream with no file.
  position_ = size_ = 0;
  if (!file_) return false;
  // Only a read stream learns its size, by seeking to the end; a created file is truncated and
  // starts at 0. If the end seek fails, size_ stays 0 and Seek refuses every position but 0.
  if (mode == Mode::kRead && SeekFile(file_, 0, SEEK_END)) {
    size_ = TellFile(file_);
    SeekFile(file_, 0, SEEK_SET);
  }
  return true;
}

bool FileStream::Close() {
  // Closing a stream that is not open still reports an earlier failure.
  if (!file_) return !Failed();
  if (std::fclose(file_) != 0) SetFailed();
  file_ = nullptr;
  return !Failed();
}

bool FileStream::FlushToDisk() {
  if (!file_ || std::fflush(file_) != 0) {
    SetFailed();
    return false;
  }
#ifdef _WIN32
  const bool synced = _commit(_fileno(file_)) == 0;
#else
  const bool synced = fsync(fileno(file_)) == 0;
#endif
  if (!synced) SetFailed();
  return synced;
}

size_t FileStream::Read(void* destination, size_t count) {
  if (!file_) return 0;
  const size_t n = std::fread(destination, 1, count, file_);
  position_ += n;
  return n;
}

void FileStream::Write(const void* source, size_t count) {
  if (!file_ || count == 0) return;
  const size_t n = std::fwrite(source, 1, count, file_);
  if (n != count) SetFailed();
  position_ += n;
  // Writing past the old end grows the size; overwriting inside the file leaves it unchanged.
  size_ = std::max(size_, position_);
}

bool FileStream::Seek(uint64_t position) {
  if (!file_ || position > size_ || !SeekFile(file_, position, SEEK_SET)) return false;
  position_ = position;
  return true;
}

}  // namespace zorvik
