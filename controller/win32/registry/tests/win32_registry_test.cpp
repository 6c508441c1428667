// Runs against the real registry (under Wine: the throw-away prefix of the test run). What is
// written is also read from outside with reg.exe, as another program or the user would see it.
#include "controller/win32/registry/win32_registry.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>

#include <fstream>
#include <iterator>

#include "controller/core/settings/registry_params.h"
#include "controller/core/settings/settings.h"
#include "controller/core/settings/tests/recording_settings_host.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;

// Wine's ntdll exports wine_get_version and the one of Windows does not, so finding it tells the
// two apart.
bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Runs reg.exe with `arguments` and returns its exit code (-1 when it did not start).
int RunReg(const std::wstring& arguments) {
  // The command line is a mutable wstring because CreateProcessW may write into the buffer it is
  // given.
  std::wstring command = L"reg.exe " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CREATE_NO_WINDOW keeps a console from opening for each call, and FALSE keeps the test's
  // handles from being inherited.
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    return -1;
  }
  // The wait is at most 30 seconds. If reg.exe is still running then, GetExitCodeProcess reports
  // STILL_ACTIVE, which is returned as the code and fails every caller's check against 0.
  WaitForSingleObject(process.hProcess, 30000);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  // Both handles are closed whatever the exit code, so repeated calls leave no handles open.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

// The key as reg.exe exports it: the text of a .reg file (UTF-16 with a byte-order mark).
std::wstring ExportKey(const std::wstring& key) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // Every export goes to the same file in the temporary folder. /y lets reg.exe overwrite a file
  // left from before, and the file is deleted once read.
  const std::wstring file = std::wstring(folder) + L"zorvik_registry_test.reg";
  EXPECT_EQ(RunReg(L"export \"" + key + L"\" \"" + file + L"\" /y"), 0) << "reg export";
  std::ifstream in(file.c_str(), std::ios::binary);
  // The file is read as raw bytes, because binary mode does no conversion of line ends.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  DeleteFileW(file.c_str());
  // Each pair of bytes is one little-endian UTF-16 unit. The byte-order mark becomes the first
  // character, which no search relies on, and an odd last byte is dropped. For example the bytes
  // 0x22 0x00 give 0x0022, the quote sign.
  std::wstring text(bytes.size() / 2, L'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  return text;
}

// One test key per root, removed before and after each test.
class Win32RegistryTest : public ::testing::Test {
 protected:
  static constexpr wchar_t kTestKey[] = L"SOFTWARE\\ZorvikRegistryTest";
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // SHDeleteKeyW removes the test key with all its subkeys under both roots, so nested keys a test
  // creates go too.
  void Clean() {
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, kTestKey);
    SHDeleteKeyW(HKEY_CURRENT_USER, kTestKey);
  }
  // Writes raw data, for values the implementation itself never writes.
  void WriteRaw(const std::wstring& path, const wchar_t* name, DWORD type, const void* data,
                DWORD bytes) {
    // The key is created under HKCU only, with no more than KEY_SET_VALUE. The raw-data test
    // therefore reads it under kUser, and a failed ASSERT here returns from the helper only.
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // data and bytes go to the registry unchanged, so a test can store strings with no final null
    // or with an odd byte count.
    EXPECT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), bytes),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  Win32Registry registry;
};

// The same sequence runs under HKLM and HKCU, and SCOPED_TRACE names the root in any failure.
TEST_F(Win32RegistryTest, StringValuesRoundTripUnderBothRoots) {
  const std::wstring path = std::wstring(kTestKey) + L"\\Вложенный\\Param";
  const std::wstring long_text(5000, L'ж');
  for (RegistryRoot root : {kMachine, kUser}) {
    SCOPED_TRACE(root == kMachine ? "HKLM" : "HKCU");
    EXPECT_FALSE(registry.KeyExists(root, path));
    EXPECT_EQ(registry.ReadString(root, path, L"Звук"), std::nullopt) << "missing key";
    // Deleting a value that does not exist, even in a key that does not exist, counts as success.
    EXPECT_TRUE(registry.DeleteValue(root, path, L"Звук")) << "nothing to delete";

    ASSERT_TRUE(registry.WriteString(root, path, L"Звук", L"Щелчок.wav"));
    EXPECT_TRUE(registry.KeyExists(root, path));
    EXPECT_EQ(registry.ReadString(root, path, L"звук"), L"Щелчок.wav") << "names ignore case";
    EXPECT_EQ(registry.ReadString(root, path, L"Другое"), std::nullopt) << "missing value";

    // A 5000-character value checks that a long string comes back whole, not cut short.
    ASSERT_TRUE(registry.WriteString(root, path, L"Звук", long_text));
    EXPECT_EQ(registry.ReadString(root, path, L"Звук"), long_text);
    // An empty name addresses the key's unnamed value, and empty data reads as a present empty
    // string rather than nullopt.
    ASSERT_TRUE(registry.WriteString(root, path, L"", L""));
    EXPECT_EQ(registry.ReadString(root, path, L""), L"") << "the unnamed value, empty";

    EXPECT_TRUE(registry.DeleteValue(root, path, L"Звук"));
    EXPECT_EQ(registry.ReadString(root, path, L"Звук"), std::nullopt);
    EXPECT_TRUE(registry.DeleteValue(root, path, L"Звук"));

    const std::wstring created = std::wstring(kTestKey) + L"\\a\\b";
    // CreateKey makes the missing levels a and b in one call.
    EXPECT_TRUE(registry.CreateKey(root, created));
    EXPECT_TRUE(registry.KeyExists(root, created));
  }
}

// A DWORD is not text, so it reads as nullopt. Data with no final null keeps all its characters.
// An odd byte count drops the half character, so 5 bytes give ab. An inner null ends the string.
// REG_EXPAND_SZ comes back as stored, with %TEMP% not expanded.
TEST_F(Win32RegistryTest, OnlyStringDataReadsAndItNeedNotEndWithANull) {
  const std::wstring path = kTestKey;
  const DWORD number = 5;
  WriteRaw(path, L"Number", REG_DWORD, &number, sizeof number);
  static const wchar_t kBare[] = {L'-', L'1'};
  WriteRaw(path, L"Bare", REG_SZ, kBare, sizeof kBare);
  static const wchar_t kOdd[] = L"abc";
  WriteRaw(path, L"Odd", REG_SZ, kOdd, 5);  // two whole characters and half of one
  static const wchar_t kTwoStrings[] = L"one\0two";
  WriteRaw(path, L"Inner", REG_SZ, kTwoStrings, sizeof kTwoStrings);
  // 14 bytes are the six characters of %TEMP% and its null, 2 bytes each.
  WriteRaw(path, L"Expand", REG_EXPAND_SZ, L"%TEMP%", 14);

  EXPECT_EQ(registry.ReadString(kUser, path, L"Number"), std::nullopt);
  EXPECT_EQ(registry.ReadString(kUser, path, L"Bare"), L"-1");
  EXPECT_EQ(registry.ReadString(kUser, path, L"Odd"), L"ab");
  EXPECT_EQ(registry.ReadString(kUser, path, L"Inner"), L"one");
  EXPECT_EQ(registry.ReadString(kUser, path, L"Expand"), L"%TEMP%");
}

// Written values are checked in reg.exe's export. A value that reg.exe adds, with a Cyrillic name
// and a space in its data, must read back unchanged.
TEST_F(Win32RegistryTest, OtherProgramsSeeWhatIsWrittenAndViceVersa) {
  const std::wstring path = std::wstring(kTestKey) + L"\\Param";
  ASSERT_TRUE(registry.WriteString(kMachine, path, L"WavSound", L"Щелчок.wav"));
  ASSERT_TRUE(registry.WriteString(kMachine, path, L"WLPath", L"C:\\ZORVIK\\winlirc.exe"));
  const std::wstring exported = ExportKey(L"HKLM\\" + path);
  EXPECT_NE(exported.find(L"\"WavSound\"=\"Щелчок.wav\""), std::wstring::npos) << "export";
  EXPECT_NE(exported.find(L"\"WLPath\"=\"C:\\\\ZORVIK\\\\winlirc.exe\""), std::wstring::npos);

  ASSERT_EQ(RunReg(L"add \"HKLM\\" + path + L"\" /v Сервер /d \"Гонг тест\" /f"), 0);
  EXPECT_EQ(registry.ReadString(kMachine, path, L"Сервер"), L"Гонг тест");
}

// The Param functions and the settings store on the real Param key and Run key; only in a
// throw-away Wine prefix, since they change the machine's settings and autostart entries.
class RealSettingsTest : public ::testing::Test {
 protected:
  // Deletes the program's key and both Run entries under HKLM. This happens only after the Wine
  // check, so a real machine is left alone.
  void SetUp() override {
    if (!RunningUnderWine()) GTEST_SKIP() << "changes the real Zorvik settings";
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Zorvik");
    registry.DeleteValue(kMachine, kRunKey, kZorvikEntry);
    registry.DeleteValue(kMachine, kRunKey, kWinlircEntry);
  }

  // Returns (none) for a missing value, so a comparison failure shows the value was absent.
  std::wstring Param(const wchar_t* name) {
    return registry.ReadString(kMachine, L"SOFTWARE\\Zorvik\\Param", name).value_or(L"(none)");
  }

  Win32Registry registry;
  RecordingSettingsHost host;
  // The folder in upper case is the base of the WL entry restored in the autostart test.
  const ProgramPaths paths{L"C:\\Program Files\\Zorvik\\Zorvik.exe",
                           L"C:\\PROGRAM FILES\\ZORVIK\\"};
};

// A second store with its own host loads what the first saved, so the checks see registry data
// only.
TEST_F(RealSettingsTest, SaveThenLoadThroughTheRegistry) {
  SettingsStore saving{registry, host, paths};
  Settings& values = saving.values();
  values.sounds = {L"Щелчок.wav", L"Гонг.wav"};
  values.sound = 1;
  values.PrKv = 42;
  values.C2 = 16711680;
  // V1 set true is expected in the export as -1, and the unset SlAllDiff as 0.
  values.V1 = true;
  values.SetAnnouncement(0, true);
  values.WLPath = L"D:\\Программы\\winlirc.exe";
  host.scenario = 2;
  saving.SaveSettings();

  const std::wstring exported = ExportKey(L"HKLM\\SOFTWARE\\Zorvik\\Param");
  for (const wchar_t* text :
       {L"\"PrKv\"=\"42\"", L"\"C2\"=\"16711680\"", L"\"Sloy\"=\"2\"", L"\"V1\"=\"-1\"",
        L"\"SlAllDiff\"=\"0\"", L"\"WavSound\"=\"Гонг.wav\"",
        L"\"WLPath\"=\"D:\\\\Программы\\\\winlirc.exe\"", L"\"WLPort\"=\"8765\""}) {
    EXPECT_NE(exported.find(text), std::wstring::npos) << testing::PrintToString(text);
  }

  // Another program changes two values: the words True and False are taken in any case.
  ASSERT_EQ(RunReg(L"add HKLM\\SOFTWARE\\Zorvik\\Param /v V2 /d fALSE /f"), 0);
  ASSERT_EQ(RunReg(L"add HKLM\\SOFTWARE\\Zorvik\\Param /v Zagruz /d TRUE /f"), 0);

  RecordingSettingsHost loading_host;
  SettingsStore loading{registry, loading_host, paths};
  // The loading store gets the same sound list, because the selected name is looked up in it.
  loading.values().sounds = values.sounds;
  ASSERT_EQ(loading.LoadSettings(true), std::nullopt);
  const Settings& loaded = loading.values();
  EXPECT_EQ(loaded.PrKv, 42);
  EXPECT_EQ(loaded.C2, 16711680);
  EXPECT_TRUE(loaded.V1);
  EXPECT_FALSE(loaded.V2);
  EXPECT_TRUE(loaded.SlAllIm && !loaded.SlAllDiff);
  EXPECT_EQ(loaded.SelectedSound(), L"Гонг.wav");
  EXPECT_EQ(loaded.WLPath, L"D:\\Программы\\winlirc.exe");
  EXPECT_EQ(loading_host.scenario, 2);
  EXPECT_EQ(loading_host.start_hidden, 1);
  // After a successful load the host hears Natuda2 then Natuda1. The failed load below leaves
  // events empty.
  EXPECT_EQ(loading_host.events, (std::vector<std::wstring>{L"Natuda2", L"Natuda1"}));

  // Saving again writes the values reg.exe set back in the program's own form: fALSE as 0 and TRUE
  // as -1.
  loading.SaveSettings();
  EXPECT_EQ(Param(L"V2"), L"0");
  EXPECT_EQ(Param(L"Zagruz"), L"-1");
}

// The load stops at C1. PrKv, before it, is already 9, and C2, after it, keeps kRed instead of 1.
// The error names the value and its text.
TEST_F(RealSettingsTest, ConversionErrorStopsTheLoad) {
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"PrKv", L"9"));
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"C1", L"зелёный"));
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"C2", L"1"));
  SettingsStore store{registry, host, paths};
  EXPECT_EQ(store.LoadSettings(false), (SettingsLoadError{L"C1", L"зелёный"}));
  EXPECT_EQ(store.values().PrKv, 9);
  EXPECT_EQ(store.values().C2, kRed);
  EXPECT_TRUE(host.events.empty());
}

// With WLA=0, the load removes the WL entry already in the Run key. The program's own entry there
// only sets autostart, and the load leaves it in place.
TEST_F(RealSettingsTest, AutostartEntriesInTheRunKey) {
  SettingsStore store{registry, host, paths};
  const std::wstring winlirc = L"C:\\PROGRAM FILES\\ZORVIK\\Driver\\winlirc_0_6_5\\winlirc.exe";
  ASSERT_TRUE(registry.WriteString(kMachine, kRunKey, kWinlircEntry, winlirc));
  ASSERT_EQ(RunReg(L"add HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run /v Zorvik /d "
                   L"\"C:\\Program Files\\Zorvik\\Zorvik.exe\" /f"),
            0);
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"WLA", L"0"));

  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  EXPECT_TRUE(store.values().autostart);
  EXPECT_FALSE(store.values().WLA);
  EXPECT_EQ(registry.ReadString(kMachine, kRunKey, kWinlircEntry), std::nullopt);
  EXPECT_TRUE(IsAutostart(registry, kZorvikEntry)) << "mirrored, not rewritten or removed";

  // Turning autostart off removes the entry. Restoring the defaults writes both entries back, WL
  // under the upper-case folder.
  store.SetStartWithWindows(false);
  EXPECT_FALSE(IsAutostart(registry, kZorvikEntry));
  store.RestoreAutostartDefaults();
  const std::wstring exported =
      ExportKey(L"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
  EXPECT_NE(exported.find(L"\"Zorvik\"=\"C:\\\\Program Files\\\\Zorvik\\\\Zorvik.exe\""),
            std::wstring::npos);
  EXPECT_NE(exported.find(L"\"WL\"=\"C:\\\\PROGRAM FILES\\\\ZORVIK\\\\Driver\\\\winlirc_0_6_5\\\\"
                          L"winlirc.exe\""),
            std::wstring::npos);
  EXPECT_TRUE(host.errors.empty());
}

// Version 3 and the folder are written. The export shows each subkey with its value, as other
// programs read them.
TEST_F(RealSettingsTest, InstallationRecordAsOtherProgramsReadIt) {
  ASSERT_TRUE(WriteInstallationRecord(registry, L"3", L"C:\\Program Files\\Zorvik"));
  EXPECT_TRUE(InstallationRecordExists(registry));
  EXPECT_EQ(ReadInstallationEntry(registry, kInstallFolder), L"C:\\Program Files\\Zorvik");
  const std::wstring exported = ExportKey(L"HKLM\\SOFTWARE\\Zorvik\\ns");
  for (const wchar_t* text :
       {L"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorvik\\ns\\ver]\r\n@=\"3\"",
        L"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorvik\\ns\\plug]\r\n\"NO\"=\"NO\"",
        L"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorvik\\ns\\ustan]\r\n@=\"1\"",
        L"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorvik\\ns\\PtrDRIVER]\r\n@=\"0\""}) {
    EXPECT_NE(exported.find(text), std::wstring::npos) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace zorvik
