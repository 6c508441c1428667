// Runs against the real registry (under Wine: the throw-away prefix of the test run). What is
// written is also read from outside with reg.exe, as another program or the user would see it.
#include "common/win32/win32_registry.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/testing/reg_exe.h"

namespace zorvik {
namespace {

// Short names for the two roots that the string round trip loops over.
constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;

// One test key per root, removed before and after each test.
class Win32RegistryTest : public ::testing::Test {
 protected:
  static constexpr wchar_t kTestKey[] = L"SOFTWARE\\ZorvikRegistryTest";
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  void Clean() {
    // SHDeleteKeyW removes each key with its whole subtree. Its result is ignored, so an absent
    // key (the usual case in SetUp) does not fail the test. Running in TearDown too means a test
    // that stopped midway leaves nothing behind for the next one.
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, kTestKey);
    SHDeleteKeyW(HKEY_CURRENT_USER, kTestKey);
    SHDeleteKeyW(HKEY_CLASSES_ROOT, kClassesKey);
  }
  // A class-style name directly under HKEY_CLASSES_ROOT, so the delete test also covers the third
  // root.
  static constexpr wchar_t kClassesKey[] = L".zorvikregistrytest";
  // Writes raw data, for values the implementation itself never writes.
  void WriteRaw(const std::wstring& path, const wchar_t* name, DWORD type, const void* data,
                DWORD bytes) {
    HKEY key;
    // Values are always written under HKEY_CURRENT_USER. A failing ASSERT here returns only from
    // this helper, not from the calling test.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // `bytes` is passed as given, so tests can store data without a terminating null or with an
    // odd byte count.
    EXPECT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), bytes),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  Win32Registry registry;
};

TEST_F(Win32RegistryTest, StringValuesRoundTripUnderBothRoots) {
  // The Cyrillic nested path checks that wide key names pass through intact and that writing
  // creates both missing levels.
  const std::wstring path = std::wstring(kTestKey) + L"\\Вложенный\\Param";
  // 5000 characters plus the null is 10,002 bytes, far beyond ReadString's first 64-character
  // buffer, so the growth path runs.
  const std::wstring long_text(5000, L'ж');
  for (RegistryRoot root : {kMachine, kUser}) {
    SCOPED_TRACE(root == kMachine ? "HKLM" : "HKCU");
    // Before any write: a missing key reads as nullopt, and deleting from it reports success.
    EXPECT_FALSE(registry.KeyExists(root, path));
    EXPECT_EQ(registry.ReadString(root, path, L"Звук"), std::nullopt) << "missing key";
    EXPECT_TRUE(registry.DeleteValue(root, path, L"Звук")) << "nothing to delete";

    ASSERT_TRUE(registry.WriteString(root, path, L"Звук", L"Щелчок.wav"));
    EXPECT_TRUE(registry.KeyExists(root, path));
    // Read back with a lower-case name, since the registry matches names without regard to case.
    EXPECT_EQ(registry.ReadString(root, path, L"звук"), L"Щелчок.wav") << "names ignore case";
    EXPECT_EQ(registry.ReadString(root, path, L"Другое"), std::nullopt) << "missing value";

    ASSERT_TRUE(registry.WriteString(root, path, L"Звук", long_text));
    EXPECT_EQ(registry.ReadString(root, path, L"Звук"), long_text);
    // The empty name is the key's unnamed value; an empty string is stored as just its null and
    // reads back as "".
    ASSERT_TRUE(registry.WriteString(root, path, L"", L""));
    EXPECT_EQ(registry.ReadString(root, path, L""), L"") << "the unnamed value, empty";

    EXPECT_TRUE(registry.DeleteValue(root, path, L"Звук"));
    EXPECT_EQ(registry.ReadString(root, path, L"Звук"), std::nullopt);
    // A second delete still succeeds because an absent value is accepted.
    EXPECT_TRUE(registry.DeleteValue(root, path, L"Звук"));

    const std::wstring created = std::wstring(kTestKey) + L"\\a\\b";
    // Creates two levels at once under the test key.
    EXPECT_TRUE(registry.CreateKey(root, created));
    EXPECT_TRUE(registry.KeyExists(root, created));
  }
}

TEST_F(Win32RegistryTest, OnlyStringDataReadsAndItNeedNotEndWithANull) {
  const std::wstring path = kTestKey;
  const DWORD number = 5;
  // A DWORD is rejected by ReadString, which accepts only REG_SZ and REG_EXPAND_SZ.
  WriteRaw(path, L"Number", REG_DWORD, &number, sizeof number);
  static const wchar_t kBare[] = {L'-', L'1'};
  // Two characters with no null, 4 bytes.
  WriteRaw(path, L"Bare", REG_SZ, kBare, sizeof kBare);
  static const wchar_t kOdd[] = L"abc";
  // ReadString keeps 5 / 2 = 2 whole characters, "ab", and drops the odd byte.
  WriteRaw(path, L"Odd", REG_SZ, kOdd, 5);  // two whole characters and half of one
  static const wchar_t kTwoStrings[] = L"one\0two";
  // The array holds 8 characters including its final null (16 bytes); ReadString cuts at the first
  // null and gives "one".
  WriteRaw(path, L"Inner", REG_SZ, kTwoStrings, sizeof kTwoStrings);
  // 14 bytes: the six characters plus the null; ReadString returns them unexpanded.
  WriteRaw(path, L"Expand", REG_EXPAND_SZ, L"%TEMP%", 14);

  EXPECT_EQ(registry.ReadString(kUser, path, L"Number"), std::nullopt);
  EXPECT_EQ(registry.ReadString(kUser, path, L"Bare"), L"-1");
  EXPECT_EQ(registry.ReadString(kUser, path, L"Odd"), L"ab");
  EXPECT_EQ(registry.ReadString(kUser, path, L"Inner"), L"one");
  EXPECT_EQ(registry.ReadString(kUser, path, L"Expand"), L"%TEMP%");
}

TEST_F(Win32RegistryTest, OtherProgramsSeeWhatIsWrittenAndViceVersa) {
  const std::wstring path = std::wstring(kTestKey) + L"\\Param";
  ASSERT_TRUE(registry.WriteString(kMachine, path, L"WavSound", L"Щелчок.wav"));
  ASSERT_TRUE(registry.WriteString(kMachine, path, L"WLPath", L"C:\\ZORVIK\\winlirc.exe"));
  // The .reg text of the key as exported from outside the program.
  const std::wstring exported = ExportKey(L"HKLM\\" + path);
  EXPECT_NE(exported.find(L"\"WavSound\"=\"Щелчок.wav\""), std::wstring::npos) << "export";
  // A .reg export doubles each backslash in data, written here as four in the C++ literal.
  EXPECT_NE(exported.find(L"\"WLPath\"=\"C:\\\\ZORVIK\\\\winlirc.exe\""), std::wstring::npos);

  // RunReg gives reg.exe's exit code, 0 on success; reg add stores REG_SZ by default, which
  // ReadString accepts.
  ASSERT_EQ(RunReg(L"add \"HKLM\\" + path + L"\" /v Сервер /d \"Гонг тест\" /f"), 0);
  EXPECT_EQ(registry.ReadString(kMachine, path, L"Сервер"), L"Гонг тест");
}

TEST_F(Win32RegistryTest, EveryValueOfAKeyWithItsTypeAndSize) {
  const std::wstring path = std::wstring(kTestKey) + L"\\Param";
  // A missing key gives nullopt, while an existing key with no values gives an empty list.
  EXPECT_EQ(registry.ValueNames(kUser, path), std::nullopt) << "missing key";
  ASSERT_TRUE(registry.CreateKey(kUser, path));
  EXPECT_EQ(registry.ValueNames(kUser, path), std::vector<std::wstring>{}) << "no values yet";

  // Holds a zero byte and 0xff, so embedded nulls and high bytes must survive the round trip.
  const std::string blob("\x00\x01\x02\xff", 4);
  ASSERT_TRUE(registry.WriteString(kUser, path, L"Звук", L"ab"));
  ASSERT_TRUE(registry.WriteExpandString(kUser, path, L"Путь", L"%TEMP%\\x"));
  ASSERT_TRUE(registry.WriteBinary(kUser, path, L"Blob", blob));
  ASSERT_TRUE(registry.WriteString(kUser, path, L"", L"по умолчанию"));
  const DWORD number = 7;
  WriteRaw(path, L"Number", REG_DWORD, &number, sizeof number);
  // "a\0b\0" plus the literal's own null is 5 characters, 10 bytes, reported as kOther.
  WriteRaw(path, L"Multi", REG_MULTI_SZ, L"a\0b\0", 10);

  auto names = registry.ValueNames(kUser, path).value_or(std::vector<std::wstring>{});
  // Sorted, because enumeration order is not relied on; the empty name sorts first and Latin names
  // before Cyrillic.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::wstring>{L"", L"Blob", L"Multi", L"Number", L"Звук", L"Путь"}));

  using Type = RegistryValueType;
  // "ab" plus its null is 3 characters, 6 bytes, looked up here by a lower-case name.
  EXPECT_EQ(registry.QueryValue(kUser, path, L"звук"), (RegistryValueInfo{Type::kString, 6}));
  // "%TEMP%\x" is 8 characters plus the null, 18 bytes.
  EXPECT_EQ(registry.QueryValue(kUser, path, L"Путь"),
            (RegistryValueInfo{Type::kExpandString, 18}));
  EXPECT_EQ(registry.QueryValue(kUser, path, L"Blob"), (RegistryValueInfo{Type::kBinary, 4}));
  EXPECT_EQ(registry.QueryValue(kUser, path, L"Number"), (RegistryValueInfo{Type::kInteger, 4}));
  EXPECT_EQ(registry.QueryValue(kUser, path, L"Multi"), (RegistryValueInfo{Type::kOther, 10}));
  // "по умолчанию" is 12 characters plus the null, 26 bytes.
  EXPECT_EQ(registry.QueryValue(kUser, path, L""), (RegistryValueInfo{Type::kString, 26}));
  EXPECT_EQ(registry.QueryValue(kUser, path, L"Нет"), std::nullopt);
  // A missing key gives nullopt as well as a missing value.
  EXPECT_EQ(registry.QueryValue(kUser, path + L"\\Нет", L"Blob"), std::nullopt);

  EXPECT_EQ(registry.ReadString(kUser, path, L"Путь"), L"%TEMP%\\x") << "not expanded";
  EXPECT_EQ(registry.ReadBinary(kUser, path, L"Blob"), blob);
  EXPECT_EQ(registry.ReadBinary(kUser, path, L"Звук"), std::nullopt) << "not binary";
  EXPECT_EQ(registry.ReadBinary(kUser, path, L"Нет"), std::nullopt);
  const std::wstring exported = ExportKey(L"HKCU\\" + path);
  // Binary data exports as hex:, and the expand string as hex(2): with its UTF-16 little-endian
  // bytes.
  EXPECT_NE(exported.find(L"\"Blob\"=hex:00,01,02,ff\r\n"), std::wstring::npos) << "export";
  EXPECT_NE(exported.find(L"\"Путь\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,5c,00,78,00,00,"),
            std::wstring::npos);

  // 20,000 bytes is far beyond ReadBinary's 256-byte first buffer; i * 7 truncated to char gives
  // varied bytes, zeros included.
  std::string large(20000, '\0');
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(registry.WriteBinary(kUser, path, L"Blob", large));
  EXPECT_EQ(registry.ReadBinary(kUser, path, L"Blob"), large);
  // An empty view writes zero bytes, which read back as an empty string, not nullopt.
  ASSERT_TRUE(registry.WriteBinary(kUser, path, L"Blob", ""));
  EXPECT_EQ(registry.ReadBinary(kUser, path, L"Blob"), "") << "an empty binary value";
}

// A key goes with its subkeys and values; its siblings, even of a longer name, stay.
TEST_F(Win32RegistryTest, DeletingAKeyTakesItsSubkeysUnderEveryRoot) {
  const std::wstring user_key = std::wstring(kTestKey) + L"\\ns";
  // The same checks run under HKCU and under HKEY_CLASSES_ROOT.
  for (const auto& [root, key] : {std::pair{kUser, user_key},
                                  std::pair{RegistryRoot::kClassesRoot, std::wstring(kClassesKey)}}) {
    ASSERT_TRUE(registry.WriteString(root, key + L"\\ver", L"", L"3"));
    ASSERT_TRUE(registry.WriteString(root, key + L"\\shell\\open\\command", L"", L"x"));
    ASSERT_TRUE(registry.WriteString(root, key, L"plug", L"NO"));
    // The sibling's name starts with the deleted key's name, so this shows deletion matches whole
    // names, not prefixes.
    ASSERT_TRUE(registry.WriteString(root, key + L"2", L"", L"sibling"));

    EXPECT_TRUE(registry.DeleteKey(root, key));
    EXPECT_FALSE(registry.KeyExists(root, key));
    EXPECT_FALSE(registry.KeyExists(root, key + L"\\shell"));
    EXPECT_EQ(registry.ReadString(root, key + L"2", L""), L"sibling");
    // Deleting an absent key still returns true.
    EXPECT_TRUE(registry.DeleteKey(root, key)) << "already absent";
    EXPECT_TRUE(registry.DeleteKey(root, key + L"2"));
  }
  // reg query exits with 1 when the key is missing.
  EXPECT_EQ(RunReg(L"query HKCR\\" + std::wstring(kClassesKey)), 1) << "gone for reg.exe too";
  // An empty path is refused before SHDeleteKeyW could be handed the root itself.
  EXPECT_FALSE(registry.DeleteKey(kUser, L"")) << "never a whole hive";
}

}  // namespace
}  // namespace zorvik
