/*
 * Tests the settings record: capture from a FakeRegistry, the exact byte layout, round trips, keys
 * that cannot be opened, what apply writes and skips, and rejection of damaged bytes. Bytes and
 * Read run the writer and the reader through a MemoryStream.
 */
#include "common/package/settings_record.h"

#include <gtest/gtest.h>

#include "common/stored_fields.h"
#include "common/testing/fake_registry.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr wchar_t kBase[] = L"SOFTWARE\\Zorvik";
constexpr wchar_t kParam[] = L"SOFTWARE\\Zorvik\\Param";

std::string Bytes(const SettingsRecord& record) {
  MemoryStream stream;
  WriteSettingsRecord(stream, record);
  return stream.Bytes();
}

std::optional<SettingsRecord> Read(const std::string& bytes) {
  MemoryStream stream(bytes);
  return ReadSettingsRecord(stream);
}

// A binary value of `size` bytes.
std::string Blob(size_t size) {
  // Each byte is i*13+1 cut to a char, so the content varies and any shifted or dropped byte shows
  // up.
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + 1);
  return bytes;
}

// Three named strings plus the default value give four entries.
TEST(SettingsRecordTest, ThreeStringsGiveFourEntriesTheLastOneTheDefaultValue) {
  FakeRegistry registry;
  registry.Put(kParam, L"PrKv", L"42");
  registry.Put(kParam, L"WavSound", L"Щелчок.wav");
  registry.Put(kParam, L"V1", L"-1");
  const SettingsRecord record = CaptureSettingsRecord(registry, kMachine, kBase, L"Param");
  EXPECT_TRUE(record.present);
  EXPECT_EQ(record.mode, 4);
  EXPECT_EQ(record.key, L"Param");
  ASSERT_EQ(record.values.size(), 4u);
  // The expected sizes here match UTF-16 bytes with a terminating null. "42" gives (2+1)×2 = 6,
  // "%TEMP%\x" gives 18, and the 12-letter default text gives 26.
  EXPECT_EQ(record.values[0], (SettingsValue{kSettingsString, 6, L"PrKv", L"42", ""}));
  EXPECT_EQ(record.values[1].text, L"Щелчок.wav");
  EXPECT_EQ(record.values[3], (SettingsValue{kSettingsUnknown, -1, L"", L"", ""}))
      << "the default value, not set";

  const std::string bytes = Bytes(record);
  // The present flag 1, then mode 4.
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x01\x04", 2));
  MemoryStream stream(bytes);
  // Skips the flag, the mode and the stored key to reach the count.
  stream.ReadBytes(2);
  ReadStoredString(stream);
  int32_t count = 0;
  ASSERT_TRUE(stream.ReadInt32(count));
  EXPECT_EQ(count, 4);
  // Reading the written bytes gives back the captured record exactly.
  EXPECT_EQ(Read(bytes), record);
}

// The default value is set first here, yet capture still puts it last, and only once.
TEST(SettingsRecordTest, EveryValueTypeAndTheDefaultValueOnce) {
  FakeRegistry registry;
  registry.Put(kParam, L"", L"по умолчанию");
  registry.PutTyped(kParam, L"Count", RegistryValueType::kInteger, std::string("\x07\0\0\0", 4));
  registry.PutTyped(kParam, L"Blob", RegistryValueType::kBinary, Blob(10000));
  registry.PutTyped(kParam, L"Huge", RegistryValueType::kBinary, Blob(10001));
  registry.PutTyped(kParam, L"Multi", RegistryValueType::kOther, std::string("a\0\0\0", 4));
  registry.WriteExpandString(kMachine, kParam, L"Path", L"%TEMP%\\x");
  const SettingsRecord record = CaptureSettingsRecord(registry, kMachine, kBase, L"Param");
  // Named values appear in the fake registry's insertion order, each with the type and data rules
  // of CaptureValue.
  const std::vector<SettingsValue> expected = {
      {kSettingsInteger, 4, L"Count", L"", ""},
      {kSettingsBinary, 10000, L"Blob", L"", Blob(10000)},
      {kSettingsUnknown, 10001, L"Huge", L"", ""},  // beyond the buffer: not carried
      {kSettingsUnknown, 4, L"Multi", L"", ""},
      {kSettingsExpandString, 18, L"Path", L"%TEMP%\\x", ""},
      {kSettingsString, 26, L"", L"по умолчанию", ""},
  };
  EXPECT_EQ(record.values, expected);
  // The round trip covers every type, including a binary of exactly 10000 bytes.
  EXPECT_EQ(Read(Bytes(record)), record);
}

TEST(SettingsRecordTest, AKeyThatCannotBeOpenedIsTheSingleByteZero) {
  FakeRegistry registry;
  const SettingsRecord missing = CaptureSettingsRecord(registry, kMachine, kBase, L"Param");
  EXPECT_FALSE(missing.present);
  // A key that cannot be opened writes just the byte 0.
  EXPECT_EQ(Bytes(missing), std::string(1, '\0'));
  // Reading the byte 0 gives the default record, whose mode is 4 because no mode byte is read.
  EXPECT_EQ(Read(std::string(1, '\0')), SettingsRecord{});

  registry.Put(kParam, L"PrKv", L"1");
  registry.MakeUnreadable(kParam);
  // A key that exists but cannot be read also gives a record that is not present.
  EXPECT_FALSE(CaptureSettingsRecord(registry, kMachine, kBase, L"Param").present);

  FakeRegistry target;
  // Applying a not-present record succeeds, performs no writes and creates no key.
  EXPECT_TRUE(ApplySettingsRecord(target, kMachine, kBase, missing));
  EXPECT_TRUE(target.writes.empty());
  EXPECT_FALSE(target.KeyExists(kMachine, kParam)) << "restores no settings";
}

TEST(SettingsRecordTest, ByteLayoutInCodecModeZero) {
  // Mode 0 keeps the stored strings readable in the expected bytes. The sizes are written as
  // given, whatever the text is.
  SettingsRecord record{true,
                        0,
                        L"P",
                        {{kSettingsString, 4, L"a", L"b", ""},
                         {kSettingsBinary, 2, L"", L"", "\xAB\xCD"},
                         {kSettingsInteger, 4, L"n", L"", ""}}};
  static constexpr char kExpected[] =
      "\x01\x00"                                    // present, mode 0
      "\x00\x01\x00\x00\x00P"                       // key
      "\x03\x00\x00\x00"                            // count
      "\x01\x04\x00\x00\x00\x00\x01\x00\x00\x00"    // string, size 4, name
      "a\x00\x01\x00\x00\x00"                       // ... "a", text
      "b"                                           // ... "b"
      "\x04\x02\x00\x00\x00\x00\x00\x00\x00\x00"    // binary, size 2, empty name
      "\xAB\xCD"                                    // ... its bytes
      "\x03\x04\x00\x00\x00\x00\x01\x00\x00\x00n";  // integer, size 4, name "n", no data
  const std::string expected(kExpected, sizeof kExpected - 1);
  // The writer must produce these bytes exactly, and the reader must turn them back into the same
  // record.
  EXPECT_EQ(Bytes(record), expected);
  EXPECT_EQ(Read(expected), record);
}

TEST(SettingsRecordTest, ApplyingWritesStringsExpandableStringsAndBinariesOnly) {
  SettingsRecord record{true,
                        4,
                        L"Param",
                        {{kSettingsString, 6, L"PrKv", L"42", ""},
                         {kSettingsExpandString, 18, L"Path", L"%TEMP%", ""},
                         {kSettingsBinary, 3, L"Blob", L"", "xyz"},
                         {kSettingsInteger, 4, L"Count", L"", ""},
                         {kSettingsUnknown, -1, L"", L"", ""}}};
  FakeRegistry registry;
  EXPECT_TRUE(ApplySettingsRecord(registry, kMachine, kBase, record));
  EXPECT_TRUE(registry.KeyExists(kMachine, kParam));
  // Only the string, expandable-string and binary values are written. The integer and the unknown
  // default value are skipped.
  ASSERT_EQ(registry.writes.size(), 3u);
  EXPECT_EQ(registry.Get(kParam, L"PrKv"), L"42");
  EXPECT_EQ(registry.TypeOf(kParam, L"Path"), RegistryValueType::kExpandString);
  EXPECT_EQ(registry.ReadBinary(kMachine, kParam, L"Blob"), "xyz");
  EXPECT_EQ(registry.TypeOf(kParam, L"Count"), std::nullopt) << "integers are not restored";
  // The unknown entry has an empty name, and the key's default value stays unset.
  EXPECT_EQ(registry.TypeOf(kParam, L""), std::nullopt);

  FakeRegistry locked;
  locked.fail_writes = true;
  // Any failed write makes apply return false.
  EXPECT_FALSE(ApplySettingsRecord(locked, kMachine, kBase, record));
}

TEST(SettingsRecordTest, DamagedRecordsReadAsNothing) {
  const SettingsRecord record{
      true,
      4,
      L"Param",
      {{kSettingsString, 6, L"PrKv", L"42", ""}, {kSettingsBinary, 3, L"Blob", L"", "xyz"}}};
  const std::string sound = Bytes(record);
  // Every proper prefix fails, starting with the empty input, which lacks even the present byte.
  for (size_t size = 0; size < sound.size(); ++size) {
    EXPECT_EQ(Read(sound.substr(0, size)), std::nullopt) << "cut to " << size;
  }
  const std::string head("\x01\x00\x00\x01\x00\x00\x00P", 8);  // present, mode 0, key "P"
  const std::string empty_name("\x00\x00\x00\x00\x00", 5);
  // Each case breaks one rule that ReadSettingsRecord or ReadCompleteString checks, with the
  // fields around it left well formed.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"negative count", head + std::string("\xFF\xFF\xFF\xFF", 4)},
      {"count beyond the entries", head + std::string("\x00\x00\x00\x10", 4)},
      {"type 5", head + std::string("\x01\0\0\0\x05\0\0\0\0", 9) + empty_name},
      {"binary over 10000",
       head + std::string("\x01\0\0\0\x04\x11\x27\0\0", 9) + empty_name + std::string(10001, 'b')},
      {"binary size negative",
       head + std::string("\x01\0\0\0\x04\xFF\xFF\xFF\xFF", 9) + empty_name},
      {"unknown codec mode", head + std::string("\x01\0\0\0\x01\0\0\0\0\x07", 10)},
      {"negative string length", head + std::string("\x01\0\0\0\x01\0\0\0\0", 9) + empty_name +
                                     std::string("\x00\xFE\xFF\xFF\xFF", 5)},
      {"string longer than the record", head + std::string("\x01\0\0\0\x01\0\0\0\0", 9) +
                                            empty_name + std::string("\x00\x40\x00\x00\x00zz", 7)},
  };
  for (const auto& test : cases) EXPECT_EQ(Read(test.bytes), std::nullopt) << test.what;
}

// Runs capture, write, read and apply end to end between two separate registries.
TEST(SettingsRecordTest, CaptureWriteReadApplyRestoresTheValues) {
  FakeRegistry source;
  source.Put(kParam, L"WLPath", L"D:\\Программы\\winlirc.exe");
  source.PutTyped(kParam, L"Blob", RegistryValueType::kBinary, Blob(300));
  source.WriteExpandString(kMachine, kParam, L"Path", L"%APPDATA%");
  MemoryStream stream;
  WriteSettingsRecord(stream, CaptureSettingsRecord(source, kMachine, kBase, L"Param"));

  FakeRegistry target;
  stream.Seek(0);
  const auto record = ReadSettingsRecord(stream);
  ASSERT_TRUE(record.has_value());
  // The reader used exactly the bytes the writer produced.
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_TRUE(ApplySettingsRecord(target, kMachine, kBase, *record));
  EXPECT_EQ(target.Get(kParam, L"WLPath"), L"D:\\Программы\\winlirc.exe");
  EXPECT_EQ(target.ReadBinary(kMachine, kParam, L"Blob"), Blob(300));
  EXPECT_EQ(target.TypeOf(kParam, L"Path"), RegistryValueType::kExpandString);
  EXPECT_EQ(target.Get(kParam, L"Path"), L"%APPDATA%");
}

}  // namespace
}  // namespace zorvik
