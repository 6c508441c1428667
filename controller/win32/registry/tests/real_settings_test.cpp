// The Param functions and the settings store on the real Param key and Run key; only in a
// throw-away Wine prefix, since they change the machine's settings and autostart entries.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>
#include <sddl.h>

#include "common/install_record.h"
#include "common/testing/reg_exe.h"
#include "common/win32/win32_registry.h"
#include "controller/core/settings/registry_params.h"
#include "controller/core/settings/settings.h"
#include "controller/core/testing/recording_settings_host.h"

namespace zorvik {
namespace {

// Short names for the two roots; the machine root holds the Param key and both roots hold a Run
// key cleared in SetUp.
constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;

// While it lives, no program may set or delete values or create subkeys in a key of the
// machine, as a standard user may not; the key's own permissions come back afterwards.
class WritesDenied {
 public:
  // Opens the key with only the rights needed to read and rewrite its access list. On any failure
  // it returns early with applied_ still false, so the destructor restores nothing and the test
  // asserting applied() stops.
  explicit WritesDenied(const wchar_t* path) {
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, READ_CONTROL | WRITE_DAC, &key_) !=
        ERROR_SUCCESS) {
      return;
    }
    // The first call has no buffer and only reports the size the access list needs. The second
    // call fills saved_, which the destructor writes back.
    DWORD size = 0;
    RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
    saved_.resize(size);
    if (RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, saved_.data(), &size) != ERROR_SUCCESS)
      return;
    // Everyone: set value, create subkey and delete denied; all other access allowed.
    PSECURITY_DESCRIPTOR denying = nullptr;
    // The descriptor comes from LocalAlloc inside this call, hence the LocalFree once it has been
    // applied.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:(D;;0x10006;;;WD)(A;;KA;;;WD)", SDDL_REVISION_1, &denying, nullptr)) {
      return;
    }
    // applied_ is true only when the denying list took effect. A failure here leaves the key's own
    // permissions untouched and nothing to undo.
    applied_ = RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, denying) == ERROR_SUCCESS;
    LocalFree(denying);
  }
  // Writes the saved list back through the still open handle before closing it, so the key regains
  // exactly the permissions it had.
  ~WritesDenied() {
    if (applied_) RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, saved_.data());
    if (key_) RegCloseKey(key_);
  }
  bool applied() const { return applied_; }

 private:
  HKEY key_ = nullptr;
  std::vector<BYTE> saved_;
  bool applied_ = false;
};

// Each test starts with no program key under HKLM\SOFTWARE and none of the four autostart entries.
// Values left by an earlier test or run therefore cannot be read back as if just saved.
class RealSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip comes before any deletion, so on a real machine nothing is removed.
    if (!RunningUnderWine()) GTEST_SKIP() << "changes the real Zorvik settings";
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Zorvik");
    registry.DeleteValue(kMachine, kRunKey, kControllerRunValue);
    registry.DeleteValue(kMachine, kRunKey, kWinlircRunValue);
    registry.DeleteValue(kUser, kRunKey, kControllerRunValue);
    registry.DeleteValue(kUser, kRunKey, kWinlircRunValue);
  }

  // A missing value reads as (none), so a failed comparison shows plainly that the value was
  // absent.
  std::wstring Param(const wchar_t* name) {
    return registry.ReadString(kMachine, L"SOFTWARE\\Zorvik\\Param", name).value_or(L"(none)");
  }

  Win32Registry registry;
  RecordingSettingsHost host;
  // The second path is the folder in upper case. The WL entry restored below is built from it, as
  // the expected export shows.
  const ProgramPaths paths{L"C:\\Program Files\\Zorvik\\Zorvik.exe",
                           L"C:\\PROGRAM FILES\\ZORVIK\\"};
};

// One store with its own host saves and a fresh store with a fresh host loads. Every value checked
// must therefore have passed through the registry.
TEST_F(RealSettingsTest, SaveThenLoadThroughTheRegistry) {
  SettingsStore saving{registry, host, host, paths};
  Settings& values = saving.values();
  // sound indexes sounds, so the selection 1 is saved as WavSound=Гонг.wav and must read back as
  // the same entry.
  values.sounds = {L"Щелчок.wav", L"Гонг.wav"};
  values.sound = 1;
  values.square_gap = 42;
  values.bar_final_colour = 16711680;
  values.confirm_press = true;
  values.SetAnnouncement(0, true);
  values.winlirc_path = L"D:\\Программы\\winlirc.exe";
  host.scenario = 2;
  saving.SaveSettings();

  const std::wstring exported = ExportKey(L"HKLM\\SOFTWARE\\Zorvik\\Param");
  // The expected text is as reg.exe exports it, with names and data in quotes and backslashes
  // doubled. The true flag V1 appears as -1 and SlAllDiff as 0. WLPort is written as 8765 though
  // the test never sets it.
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
  SettingsStore loading{registry, loading_host, loading_host, paths};
  // The loading store gets the same sound list, because the selected name is checked against it
  // below.
  loading.values().sounds = values.sounds;
  // nullopt means every value converted. A failure would come back as a SettingsLoadError naming
  // the value and its text.
  ASSERT_EQ(loading.LoadSettings(true), std::nullopt);
  const Settings& loaded = loading.values();
  EXPECT_EQ(loaded.square_gap, 42);
  EXPECT_EQ(loaded.bar_final_colour, 16711680);
  EXPECT_TRUE(loaded.confirm_press);
  EXPECT_FALSE(loaded.confirm_new_press_only);
  EXPECT_TRUE(loaded.announce_in_info_window && !loaded.announce_by_quiet_setting);
  EXPECT_EQ(loaded.SelectedSound(), L"Гонг.wav");
  EXPECT_EQ(loaded.winlirc_path, L"D:\\Программы\\winlirc.exe");
  EXPECT_EQ(loading_host.scenario, 2);
  EXPECT_EQ(loading_host.start_hidden, 1);
  // After a successful load the host is told to apply both looks, in this order. The failed load
  // in the next test expects no such call.
  EXPECT_EQ(loading_host.events,
            (std::vector<std::wstring>{L"ApplyVolumeIndicatorLook", L"ApplyInfoWindowLook"}));

  // Saving again rewrites the values reg.exe changed in the program's own form: fALSE becomes 0
  // and TRUE becomes -1.
  loading.SaveSettings();
  EXPECT_EQ(Param(L"V2"), L"0");
  EXPECT_EQ(Param(L"Zagruz"), L"-1");
}

// C1 does not convert. PrKv, written before it, is already 9. C2 keeps its default kRed instead of
// 1, and the host hears nothing.
TEST_F(RealSettingsTest, ConversionErrorStopsTheLoad) {
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"PrKv", L"9"));
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"C1", L"зелёный"));
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"C2", L"1"));
  SettingsStore store{registry, host, host, paths};
  EXPECT_EQ(store.LoadSettings(false), (SettingsLoadError{L"C1", L"зелёный"}));
  EXPECT_EQ(store.values().square_gap, 9);
  EXPECT_EQ(store.values().bar_final_colour, kRed);
  EXPECT_TRUE(host.events.empty());
}

// With WLA=0 in Param, the load removes the WL entry already in the Run key. The program's own
// entry, added by reg.exe, only sets autostart.
TEST_F(RealSettingsTest, AutostartEntriesInTheRunKey) {
  SettingsStore store{registry, host, host, paths};
  const std::wstring winlirc = L"C:\\PROGRAM FILES\\ZORVIK\\Driver\\winlirc_0_6_5\\winlirc.exe";
  ASSERT_TRUE(registry.WriteString(kMachine, kRunKey, kWinlircRunValue, winlirc));
  ASSERT_EQ(RunReg(L"add HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run /v Zorvik /d "
                   L"\"C:\\Program Files\\Zorvik\\Zorvik.exe\" /f"),
            0);
  ASSERT_TRUE(registry.WriteString(kMachine, L"SOFTWARE\\Zorvik\\Param", L"WLA", L"0"));

  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  EXPECT_TRUE(store.values().autostart);
  EXPECT_FALSE(store.values().start_winlirc);
  EXPECT_EQ(registry.ReadString(kMachine, kRunKey, kWinlircRunValue), std::nullopt);
  EXPECT_TRUE(IsAutostart(registry, kControllerRunValue)) << "mirrored, not rewritten or removed";

  // Turning autostart off removes the entry. Restoring the defaults writes both entries back, the
  // program with its mixed-case path and WL under the upper-case folder.
  store.SetStartWithWindows(store.values(), false);
  EXPECT_FALSE(IsAutostart(registry, kControllerRunValue));
  store.RestoreAutostartDefaults(store.values());
  const std::wstring exported =
      ExportKey(L"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
  EXPECT_NE(exported.find(L"\"Zorvik\"=\"C:\\\\Program Files\\\\Zorvik\\\\Zorvik.exe\""),
            std::wstring::npos);
  EXPECT_NE(exported.find(L"\"WL\"=\"C:\\\\PROGRAM FILES\\\\ZORVIK\\\\Driver\\\\winlirc_0_6_5\\\\"
                          L"winlirc.exe\""),
            std::wstring::npos);
  EXPECT_TRUE(host.errors.empty());
}

// With the machine's Run key closed to writes, turning autostart on has to land in the user's Run
// key. A later store must find it there and remove it from there.
TEST_F(RealSettingsTest, StandardUserAutostartInTheUsersRunKey) {
  const WritesDenied denied(kRunKey);
  ASSERT_TRUE(denied.applied());
  // The probe write shows whether the denial is enforced. If it went through, the probe is deleted
  // and the test skipped, because its results would prove nothing.
  if (registry.WriteString(kMachine, kRunKey, L"probe", L"x")) {
    registry.DeleteValue(kMachine, kRunKey, L"probe");
    GTEST_SKIP() << "this Wine does not enforce a registry key's permissions";
  }
  SettingsStore store{registry, host, host, paths};
  store.SetStartWithWindows(store.values(), true);
  const std::wstring exported =
      ExportKey(L"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
  EXPECT_NE(exported.find(L"\"Zorvik\"=\"C:\\\\Program Files\\\\Zorvik\\\\Zorvik.exe\""),
            std::wstring::npos);

  RecordingSettingsHost next_host;
  SettingsStore next{registry, next_host, next_host, paths};
  ASSERT_EQ(next.LoadSettings(false), std::nullopt);
  EXPECT_TRUE(next.values().autostart);
  next.SetStartWithWindows(next.values(), false);
  EXPECT_EQ(registry.ReadString(kUser, kRunKey, kControllerRunValue), std::nullopt);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(next_host.errors.empty());
}

// The record is checked in reg.exe's export as each subkey header followed by its value, the form
// in which other programs read these subkeys.
TEST_F(RealSettingsTest, InstallationRecordAsOtherProgramsReadIt) {
  ASSERT_TRUE(WriteInstallRecord(registry, L"C:\\Program Files\\Zorvik"));
  EXPECT_TRUE(InstallRecordExists(registry));
  EXPECT_EQ(ReadInstallRecord(registry).folder, L"C:\\Program Files\\Zorvik");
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
