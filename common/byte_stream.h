// Byte streams that the data-file encodings read and write: a growable block in memory and a
// file on disk. Integers are little-endian. Reads never go past the end: they return what is
// there. A failed write sets a sticky flag that the caller checks before trusting the result.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

class ByteStream {
 public:
  virtual ~ByteStream() = default;

  // Reads up to `count` bytes; returns how many were read.
  virtual size_t Read(void* destination, size_t count) = 0;
  virtual void Write(const void* source, size_t count) = 0;
  virtual uint64_t Position() const = 0;
  virtual uint64_t Size() const = 0;
  virtual bool Seek(uint64_t position) = 0;

  uint64_t Remaining() const;
  bool Failed() const { return failed_; }

  // Fixed-size reads succeed only when every byte was there.
  bool ReadByte(uint8_t& value);
  bool ReadInt32(int32_t& value);
  bool ReadInt64(int64_t& value);
  // Reads `count` bytes, or fewer when the stream ends first.
  std::string ReadBytes(uint64_t count);

  void WriteByte(uint8_t value) { Write(&value, 1); }
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteBytes(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

 protected:
  void SetFailed() { failed_ = true; }

 private:
  bool failed_ = false;
};

class MemoryStream : public ByteStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}
  explicit MemoryStream(std::string_view bytes) : data_(bytes.begin(), bytes.end()) {}

  size_t Read(void* destination, size_t count) override;
  void Write(const void* source, size_t count) override;
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return data_.size(); }
  bool Seek(uint64_t position) override;

  const std::vector<uint8_t>& Data() const { return data_; }
  std::string Bytes() const { return std::string(data_.begin(), data_.end()); }

 private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};

// Takes bytes only to count them: an entry inflated to be checked, not kept.
class CountingStream : public ByteStream {
 public:
  size_t Read(void*, size_t) override { return 0; }
  void Write(const void*, size_t count) override { size_ += count; }
  uint64_t Position() const override { return size_; }
  uint64_t Size() const override { return size_; }
  bool Seek(uint64_t position) override { return position == size_; }

 private:
  uint64_t size_ = 0;
};

class FileStream : public ByteStream {
 public:
  enum class Mode { kRead, kCreate };

  FileStream() = default;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  ~FileStream() override { Close(); }

  // Opens an existing file for reading, or creates (truncates) one for writing.
  bool Open(const std::wstring& path, Mode mode);
  // Flushes and closes; false when any write or the flush failed.
  bool Close();
  // Hands what is written so far to the disk itself, not only to the system's cache, so that
  // it survives a power cut; false when that fails.
  bool FlushToDisk();
  bool IsOpen() const { return file_ != nullptr; }

  size_t Read(void* destination, size_t count) override;
  void Write(const void* source, size_t count) override;
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return size_; }
  bool Seek(uint64_t position) override;

 private:
  std::FILE* file_ = nullptr;
  uint64_t position_ = 0;
  uint64_t size_ = 0;
};

}  // namespace zorvik
