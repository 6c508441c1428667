// The settings record on the real registry: values another program wrote are captured, carried
// through the record's bytes and written back under another key, as reg.exe then shows them.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>

#include "common/package/settings_record.h"
#include "common/testing/reg_exe.h"
#include "common/win32/win32_registry.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;
// Every test works below this key of the current user's hive. SetUp and TearDown delete it whole,
// so each test starts without Param or Restored and leaves neither behind.
constexpr wchar_t kBase[] = L"SOFTWARE\\ZorvikRecordTest";

class SettingsRecordWin32Test : public ::testing::Test {
 protected:
  void SetUp() override { SHDeleteKeyW(HKEY_CURRENT_USER, kBase); }
  void TearDown() override { SHDeleteKeyW(HKEY_CURRENT_USER, kBase); }

  // The value lines of an exported key, without its header line.
  static std::wstring ValueLines(const std::wstring& key) {
    const std::wstring exported = ExportKey(L"HKCU\\" + std::wstring(kBase) + L"\\" + key);
    // The value lines start after the header's closing bracket and CR LF. An export without that
    // header gives an empty text, which contains none of the searched lines.
    const size_t header = exported.find(L"]\r\n");
    return header == std::wstring::npos ? L"" : exported.substr(header + 3);
  }

  Win32Registry registry;
};

TEST_F(SettingsRecordWin32Test, ValuesOfAnotherProgramComeBackUnderAnotherKey) {
  const std::wstring param = L"HKCU\\" + std::wstring(kBase) + L"\\Param";
  // reg.exe, not the code under test, writes the source values: Cyrillic text with a space, the
  // unnamed value, an unexpanded environment variable, four binary bytes and an integer.
  ASSERT_EQ(RunReg(L"add " + param + L" /v WavSound /d \"Гонг тест.wav\" /f"), 0);
  ASSERT_EQ(RunReg(L"add " + param + L" /ve /d \"по умолчанию\" /f"), 0);
  ASSERT_EQ(RunReg(L"add " + param + L" /v Path /t REG_EXPAND_SZ /d %TEMP%\\x /f"), 0);
  ASSERT_EQ(RunReg(L"add " + param + L" /v Blob /t REG_BINARY /d 00ff10ab /f"), 0);
  ASSERT_EQ(RunReg(L"add " + param + L" /v Count /t REG_DWORD /d 7 /f"), 0);

  const SettingsRecord captured = CaptureSettingsRecord(registry, kUser, kBase, L"Param");
  ASSERT_TRUE(captured.present);
  EXPECT_EQ(captured.values.size(), 5u) << "four named values and the default value";
  // The unnamed value was added second yet is expected as the last captured value.
  EXPECT_EQ(captured.values.back().name, L"");
  EXPECT_EQ(captured.values.back().text, L"по умолчанию");

  MemoryStream stream;
  WriteSettingsRecord(stream, captured);
  // Writing leaves the stream at its end, so it is rewound. The restore then uses only what the
  // record's bytes carry.
  stream.Seek(0);
  auto record = ReadSettingsRecord(stream);
  ASSERT_TRUE(record.has_value());
  // The new key name makes the restore write beside Param rather than over it, so the two exports
  // can be compared.
  record->key = L"Restored";
  ASSERT_TRUE(ApplySettingsRecord(registry, kUser, kBase, *record));

  const std::wstring source = ValueLines(L"Param");
  const std::wstring restored = ValueLines(L"Restored");
  for (const wchar_t* value : {L"\"WavSound\"=", L"@=", L"\"Path\"=", L"\"Blob\"="}) {
    const size_t at = source.find(value);
    ASSERT_NE(at, std::wstring::npos) << testing::PrintToString(std::wstring(value));
    // The line runs from the name to its CR LF. With no CR LF after it, npos makes substr take the
    // rest.
    const std::wstring line = source.substr(at, source.find(L"\r\n", at) - at);
    EXPECT_NE(restored.find(line), std::wstring::npos) << testing::PrintToString(line);
  }
  EXPECT_EQ(restored.find(L"\"Count\""), std::wstring::npos) << "integers are not restored";
  EXPECT_NE(restored.find(L"\"Blob\"=hex:00,ff,10,ab"), std::wstring::npos);
}

TEST_F(SettingsRecordWin32Test, AMissingKeyIsNotPresent) {
  // SetUp removed the base key, so Param cannot exist here.
  EXPECT_FALSE(CaptureSettingsRecord(registry, kUser, kBase, L"Param").present);
}

}  // namespace
}  // namespace zorvik
