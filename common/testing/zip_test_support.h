// What the ZIP and package tests share: a fresh folder per test, files in it, sample data, and
// the byte surgery that makes damaged archives from sound ones.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "common/byte_stream.h"
#include "common/file_paths.h"
#include "common/testing/test_folder.h"

namespace zorvik::zip_test {

namespace fs = std::filesystem;

// Data that compresses as real files do: text-like runs mixed with noise.
inline std::string SampleData(size_t size, uint32_t seed = 1) {
  std::mt19937 random(seed);
  static const char* kWords[] = {"VOLUME_", ".0000000", "FALSE__", "Пульт", "KEY____", "TRUE___"};
  std::string data;
  while (data.size() < size) {
    if (random() % 4 == 0) {
      data += static_cast<char>(random());
    } else {
      data += kWords[random() % 6];
    }
  }
  data.resize(size);
  return data;
}

inline std::string ReadFileBytes(const std::wstring& path) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return "<missing>";
  return file.ReadBytes(file.Size());
}

inline void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  FileStream file;
  ASSERT_TRUE(file.Open(path, FileStream::Mode::kCreate)) << ToUtf8(path);
  file.WriteBytes(bytes);
  ASSERT_TRUE(file.Close());
}

inline bool Exists(const std::wstring& path) { return fs::exists(NativePath(path)); }

// A fresh, empty folder for each test.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = WidePath(TestFolderPath("zorvik_"));
    fs::remove_all(NativePath(folder_));
    fs::create_directories(NativePath(folder_));
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(NativePath(folder_), ignored);
  }
  // A path inside the folder.
  std::wstring In(const std::wstring& name) const { return JoinPath(folder_, name); }
  std::wstring In(const std::string& name) const { return In(FromUtf8(name)); }
  std::wstring In(const char* name) const { return In(FromUtf8(name)); }

  std::wstring folder_;
};

// Little-endian fields of an archive held as bytes.
inline uint32_t Get32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}
inline uint16_t Get16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes.at(at)) |
                               static_cast<uint8_t>(bytes.at(at + 1)) << 8);
}
inline void Put32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(value >> (8 * i));
}
inline void Put16(std::string& bytes, size_t at, uint16_t value) {
  bytes.at(at) = static_cast<char>(value);
  bytes.at(at + 1) = static_cast<char>(value >> 8);
}

// Where the records of an archive without a comment are.
inline size_t EndRecord(const std::string& zip) { return zip.size() - 22; }
inline size_t CentralHeader(const std::string& zip) { return Get32(zip, EndRecord(zip) + 16); }

// Replaces every occurrence of `from` by `to` (of the same length): renames an entry in both
// its headers.
inline std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
  EXPECT_EQ(from.size(), to.size());
  for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
    bytes.replace(at, from.size(), to);
  }
  return bytes;
}

}  // namespace zorvik::zip_test
