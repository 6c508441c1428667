/*
 * Tests SettingsStore against the fake registry and a recording host. LoadSettings reads the Param
 * values into Settings and stops at the first value it cannot convert, returning it as a
 * SettingsLoadError; in that case neither the receiver address nor the look events reach the host.
 * SaveSettings writes all 29 values back in a fixed order. The autostart boxes are mirrored from,
 * and written to, the Run keys, and the restore methods reset groups of controls. The fixture
 * plants values with Put, so registry.writes holds only what the store itself wrote.
 */
#include "controller/core/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/testing/fake_registry.h"
#include "controller/core/testing/recording_settings_host.h"

namespace zorvik {
namespace {

using Values = std::vector<std::pair<std::wstring, std::wstring>>;

const std::wstring kParam = L"SOFTWARE\\Zorvik\\Param";
// Program folder: the default WinLIRC path below is derived from it, while autostart entries use
// kProgram.
const std::wstring kFolder = L"C:\\PROGRAM FILES\\ZORVIK\\";
const std::wstring kProgram = L"C:\\Program Files\\Zorvik\\Zorvik.exe";
const std::wstring kWinlirc = kFolder + L"Driver\\winlirc_0_6_5\\winlirc.exe";

// The Param values of a fresh start in the order they are saved (WavSound: nothing selected).
const Values kFreshValues = {
    {L"PrKv", L"5"},      {L"IzPoz", L"230"},    {L"ShKv", L"5"},
    {L"Proz2", L"200"},   {L"Proz1", L"200"},    {L"C1", L"65280"},
    {L"C2", L"255"},      {L"C3", L"16776960"},  {L"C4", L"16776960"},
    {L"Sloy", L"0"},      {L"Zagruz", L"0"},     {L"V1", L"0"},
    {L"V2", L"-1"},       {L"AllInd", L"0"},     {L"PMP", L"-1"},
    {L"WLA", L"-1"},      {L"WLD", L"-1"},       {L"Tr2", L"-1"},
    {L"Tr1", L"-1"},      {L"Time1", L"-1"},     {L"SlAllIm", L"0"},
    {L"SlAllVm", L"0"},   {L"SlAllDiff", L"-1"}, {L"SlNo", L"0"},
    {L"WavSound", L""},   {L"WLPath", kWinlirc}, {L"WLServer", L"127.0.0.1"},
    {L"WLPort", L"8765"},  {L"DevPort", L""},
};

// A value differing from the fresh one for every setting, in the order LoadSettings reads them.
const Values kChangedValues = {
    {L"PrKv", L"17"},
    {L"IzPoz", L"18"},
    {L"ShKv", L"19"},
    {L"Proz2", L"20"},
    {L"Proz1", L"21"},
    {L"C1", L"1"},
    {L"C2", L"2"},
    {L"C3", L"3"},
    {L"C4", L"4"},
    {L"Zagruz", L"-1"},
    {L"Sloy", L"2"},
    {L"V1", L"-1"},
    {L"V2", L"0"},
    {L"AllInd", L"-1"},
    {L"PMP", L"0"},
    {L"WLA", L"0"},
    {L"WLD", L"0"},
    {L"Tr2", L"0"},
    {L"Tr1", L"0"},
    {L"Time1", L"0"},
    {L"SlAllIm", L"-1"},
    {L"SlAllVm", L"0"},
    {L"SlAllDiff", L"0"},
    {L"SlNo", L"0"},
    {L"WavSound", L"Гонг.wav"},
    {L"WLPath", L"D:\\WL\\winlirc.exe"},
    {L"WLServer", L"192.168.0.5"},
    {L"WLPort", L"9000"},
    {L"DevPort", L"COM3"},
};

class SettingsTest : public ::testing::Test {
 protected:
  // With two sounds listed, the default sound is found at index 0 and Гонг.wav at index 1.
  SettingsTest() { store.values().sounds = {L"Щелчок.wav", L"Гонг.wav"}; }

  // Plants a Param value through Put, so it never shows up in registry.writes.
  void Stored(const std::wstring& name, const std::wstring& value) {
    registry.Put(kParam, name, value);
  }
  void Stored(const Values& values) {
    for (const auto& [name, value] : values) Stored(name, value);
  }

  // Every Param value as SaveSettings writes it, in its order.
  Values Saved() {
    registry.writes.clear();
    store.SaveSettings();
    Values saved;
    for (const FakeRegistry::Write& write : registry.writes) {
      EXPECT_EQ(write.path, kParam);
      saved.emplace_back(write.name, write.value);
    }
    return saved;
  }
  std::wstring SavedValue(const std::wstring& name) {
    for (const auto& [saved_name, value] : Saved()) {
      if (saved_name == name) return value;
    }
    // No real value equals this marker, so a value missing from the save fails the comparison
    // visibly.
    return L"(not saved)";
  }
  // Collects only writes to the Run key, as name=value, across the whole log since it was last
  // cleared.
  std::vector<std::wstring> RunWrites() {
    std::vector<std::wstring> run;
    for (const FakeRegistry::Write& write : registry.writes) {
      if (write.path == kRunKey) run.push_back(write.name + L"=" + write.value);
    }
    return run;
  }

  FakeRegistry registry;
  RecordingSettingsHost host;
  // Declared after registry and host, so both exist before the store takes them; the recording
  // host fills both host parameters.
  SettingsStore store{registry, host, host, {kProgram, kFolder}};
};

TEST_F(SettingsTest, FirstStartKeepsEveryValueAndTheFirstSaveWritesAll29InOrder) {
  // Nothing is stored: no error, and the default address and both look events reach the host.
  EXPECT_EQ(store.LoadSettings(true), std::nullopt);
  EXPECT_EQ(host.address, (std::pair<std::wstring, int>{L"127.0.0.1", 8765}));
  EXPECT_EQ(host.events,
            (std::vector<std::wstring>{L"ApplyVolumeIndicatorLook", L"ApplyInfoWindowLook"}));
  EXPECT_EQ(host.start_hidden, 0);
  EXPECT_TRUE(registry.writes.empty()) << "loading wrote nothing, not even an autostart entry";

  Values expected = kFreshValues;
  // Index 24 is WavSound; loading with the list present selected the default sound, so the save
  // writes its name.
  expected[24].second = L"Щелчок.wav";  // the default sound, found in the list
  EXPECT_EQ(Saved(), expected);
}

TEST_F(SettingsTest, StoredValuesLoadAndSaveBackUnchanged) {
  Stored(kChangedValues);
  EXPECT_EQ(store.LoadSettings(true), std::nullopt);
  // Zagruz -1, read at start-up, gives a hidden start.
  EXPECT_EQ(host.start_hidden, 1);
  EXPECT_EQ(host.address, (std::pair<std::wstring, int>{L"192.168.0.5", 9000}));

  // Compared as maps because LoadSettings reads in a different order than SaveSettings writes, for
  // example Zagruz before Sloy.
  std::map<std::wstring, std::wstring> saved, changed(kChangedValues.begin(), kChangedValues.end());
  for (const auto& value : Saved()) saved.insert(value);
  EXPECT_EQ(saved, changed);
}

// A missing value leaves the current one, except WLPath and WavSound, whose defaults are fixed.
TEST_F(SettingsTest, MissingValuesKeepTheCurrentState) {
  // Each field is first set away from its default, so an unchanged value proves the load left it
  // alone.
  Settings& values = store.values();
  values.square_gap = 33;
  values.volume_text_colour = 7;
  values.confirm_new_press_only = false;
  // Index 3 is SlNo in the group order SlAllIm, SlAllVm, SlAllDiff, SlNo.
  values.SetAnnouncement(3, true);
  values.receiver_server = L"10.1.1.1";
  values.receiver_port = L"1234";
  values.winlirc_path = L"E:\\other.exe";
  values.sound = 1;
  host.scenario = 1;

  EXPECT_EQ(store.LoadSettings(false), std::nullopt);
  EXPECT_EQ(values.square_gap, 33);
  EXPECT_EQ(values.volume_text_colour, 7);
  EXPECT_FALSE(values.confirm_new_press_only);
  EXPECT_TRUE(values.announce_never);
  EXPECT_FALSE(values.announce_by_quiet_setting);
  EXPECT_EQ(host.scenario, 1);
  // The address handed over comes from the values kept, not from defaults.
  EXPECT_EQ(host.address, (std::pair<std::wstring, int>{L"10.1.1.1", 1234}));
  // WLPath falls back to the copy in the program folder, and WavSound to Щелчок.wav at index 0.
  EXPECT_EQ(values.winlirc_path, kWinlirc);
  EXPECT_EQ(values.SelectedSound(), L"Щелчок.wav");
}

TEST_F(SettingsTest, BooleansAcceptNumbersAndTrueFalseInAnyCase) {
  struct Case {
    const wchar_t* text;
    std::optional<bool> checked;  // nothing: a conversion error
  };
  // Any whole number is accepted, nonzero meaning checked even past the int range; spaces,
  // fractions, a bare sign and trailing letters are errors.
  for (const Case& c :
       {Case{L"True", true}, Case{L"TRUE", true}, Case{L"tRuE", true}, Case{L"false", false},
        Case{L"FALSE", false}, Case{L"-1", true}, Case{L"0", false}, Case{L"7", true},
        Case{L"+0", false}, Case{L"000", false}, Case{L"123456789012345678901234567890", true},
        Case{L"", std::nullopt}, Case{L"yes", std::nullopt}, Case{L" -1", std::nullopt},
        Case{L"1.0", std::nullopt}, Case{L"-", std::nullopt}, Case{L"truex", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    // Starts from the opposite of the expected result, so a load that failed to set it would show.
    store.values().confirm_press = !c.checked.value_or(false);
    // Only V1 is stored, each case overwriting the last, so no earlier bad text remains.
    Stored(L"V1", c.text);
    const std::optional<SettingsLoadError> error = store.LoadSettings(false);
    if (c.checked) {
      EXPECT_EQ(error, std::nullopt);
      EXPECT_EQ(store.values().confirm_press, *c.checked);
      // Any accepted text is saved back as -1 or 0; for example, 7 reads as checked and saves as
      // -1.
      EXPECT_EQ(SavedValue(L"V1"), *c.checked ? L"-1" : L"0");
    } else {
      ASSERT_NE(error, std::nullopt);
      EXPECT_EQ(error->name, L"V1");
      EXPECT_EQ(error->text, c.text);
    }
  }
}

TEST_F(SettingsTest, NumbersAreDecimalAndTrackBarsStayInTheirRange) {
  struct Case {
    const wchar_t *name, *text;
    std::optional<int> value;
  };
  // PrKv 200 is saved as 150, ShKv -5 as 0 and Proz1 999 as 255; 0255 reads as decimal 255, while
  // $FF, an exponent or a value past the int range is an error.
  for (const Case& c :
       {Case{L"PrKv", L"200", 150}, Case{L"ShKv", L"-5", 0}, Case{L"IzPoz", L"0255", 255},
        Case{L"Proz1", L"999", 255}, Case{L"Proz2", L"+7", 7}, Case{L"C1", L"16711680", 16711680},
        Case{L"PrKv", L"", std::nullopt}, Case{L"PrKv", L"abc", std::nullopt},
        Case{L"IzPoz", L"1e3", std::nullopt}, Case{L"C2", L"$FF", std::nullopt},
        Case{L"C4", L"99999999999", std::nullopt}, Case{L"Proz1", L" 5", std::nullopt}}) {
    SCOPED_TRACE(std::wstring(c.name) + L"=" + c.text);
    // Each case gets a fresh registry, since a bad text left from an earlier case would stop the
    // load first.
    registry = FakeRegistry();
    Stored(c.name, c.text);
    const std::optional<SettingsLoadError> error = store.LoadSettings(false);
    if (c.value) {
      EXPECT_EQ(error, std::nullopt);
      // The clamped value is what gets saved.
      EXPECT_EQ(SavedValue(c.name), std::to_wstring(*c.value));
    } else {
      EXPECT_EQ(error, (SettingsLoadError{c.name, c.text}));
    }
  }
}

// Whatever value fails, those read before it stay applied, the later ones keep their state and
// the indicator looks and the receiver address are not touched.
TEST_F(SettingsTest, AConversionErrorStopsLoadingAtThatValue) {
  // kChangedValues is in read order, so its index tells which values were read before the bad one.
  for (size_t bad = 0; bad < kChangedValues.size(); ++bad) {
    const std::wstring& bad_name = kChangedValues[bad].first;
    // Texts never fail; the later radio buttons are cleared by the first one (tested apart).
    if (bad_name == L"WavSound" || bad_name == L"WLPath" || bad_name == L"WLServer" ||
        bad_name == L"DevPort" ||
        bad_name == L"SlAllVm" || bad_name == L"SlAllDiff" || bad_name == L"SlNo") {
      continue;
    }
    SCOPED_TRACE(bad_name);
    FakeRegistry fresh_registry;
    RecordingSettingsHost fresh_host;
    // A new store and host for each case, so no state carries over.
    SettingsStore fresh{fresh_registry, fresh_host, fresh_host, {kProgram, kFolder}};
    // Only Гонг.wav is listed: a stored Гонг.wav is found, while the default Щелчок.wav is not,
    // which leaves WavSound empty as in kFreshValues.
    fresh.values().sounds = {L"Гонг.wav"};
    for (const auto& [name, value] : kChangedValues) fresh_registry.Put(kParam, name, value);
    // Overwrites just the value under test with a text each tested setting rejects.
    fresh_registry.Put(kParam, bad_name, L"?");

    EXPECT_EQ(fresh.LoadSettings(true), (SettingsLoadError{bad_name, L"?"}));
    // On the error, neither look event nor the address reached the host.
    EXPECT_TRUE(fresh_host.events.empty());
    EXPECT_EQ(fresh_host.address, std::nullopt);

    fresh_registry.writes.clear();
    fresh.SaveSettings();
    std::map<std::wstring, std::wstring> saved;
    for (const FakeRegistry::Write& write : fresh_registry.writes) {
      if (write.path == kParam) saved[write.name] = write.value;
    }
    const std::map<std::wstring, std::wstring> fresh_values(kFreshValues.begin(),
                                                            kFreshValues.end());
    for (size_t i = 0; i < kChangedValues.size(); ++i) {
      const std::wstring& name = kChangedValues[i].first;
      if (i == bad) continue;
      // Before the bad value the changed text is saved; after it, the fresh default.
      EXPECT_EQ(saved[name], i < bad ? kChangedValues[i].second : fresh_values.at(name)) << name;
    }
  }
}

TEST_F(SettingsTest, AnnouncementRadioButtonsActAsOneGroup) {
  struct Case {
    Values stored;
    std::vector<bool> checked;  // SlAllIm, SlAllVm, SlAllDiff, SlNo
  };
  for (const Case& c : {
           Case{{{L"SlAllIm", L"0"}, {L"SlAllVm", L"-1"}, {L"SlAllDiff", L"0"}, {L"SlNo", L"0"}},
                {false, true, false, false}},
           // Only the checked button is stored: it still clears the default one.
           Case{{{L"SlNo", L"True"}}, {false, false, false, true}},
           // Two stored as checked: the later one wins, as in the group.
           Case{{{L"SlAllIm", L"-1"}, {L"SlNo", L"-1"}}, {false, false, false, true}},
           // Unchecking the checked one leaves the group empty.
           Case{{{L"SlAllDiff", L"0"}}, {false, false, false, false}},
       }) {
    // Each case starts from an empty registry with SlAllDiff checked, so the stored values alone
    // decide the group.
    registry = FakeRegistry();
    store.values().SetAnnouncement(2, true);
    Stored(c.stored);
    ASSERT_EQ(store.LoadSettings(false), std::nullopt);
    const Settings& v = store.values();
    EXPECT_EQ((std::vector<bool>{v.announce_in_info_window, v.announce_by_balloon,
                                 v.announce_by_quiet_setting, v.announce_never}),
              c.checked);
  }
}

TEST_F(SettingsTest, StoredSoundIsSelectedOnlyWhenTheListHoldsItExactly) {
  store.values().sounds = {L"Щелчок.wav", L"Гонг.wav"};
  Stored(L"WavSound", L"Гонг.wav");
  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  // Index 1 in the list is Гонг.wav.
  EXPECT_EQ(store.values().sound, 1);

  // Another letter case or a file no longer there: the selection is left as it was.
  for (const wchar_t* name : {L"гонг.WAV", L"Удалён.wav"}) {
    Stored(L"WavSound", name);
    // Loaded outside start-up; an unmatched name leaves index 1 selected.
    ASSERT_EQ(store.LoadSettings(false), std::nullopt);
    EXPECT_EQ(store.values().sound, 1);
  }

  // At start-up nothing is selected yet, so the next save writes an empty WavSound.
  store.values().sound = -1;
  // The stored name is still Удалён.wav from the loop, which the list lacks, so the selection
  // stays -1.
  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  EXPECT_EQ(SavedValue(L"WavSound"), L"");
}

TEST_F(SettingsTest, HiddenStartIsReadOnlyAtStartUp) {
  Stored(L"Zagruz", L"-1");
  ASSERT_EQ(store.LoadSettings(false), std::nullopt);
  // Outside start-up, Zagruz is not read.
  EXPECT_EQ(host.start_hidden, 0);
  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  EXPECT_EQ(host.start_hidden, 1);
  // The value read at start-up is what gets saved.
  EXPECT_EQ(SavedValue(L"Zagruz"), L"-1");

  // Not read later, so not even a broken value stops a later load.
  Stored(L"Zagruz", L"broken");
  EXPECT_EQ(store.LoadSettings(false), std::nullopt);
}

TEST_F(SettingsTest, ScenarioTabOutsideTheThreeIsIgnored) {
  for (const auto& [text, scenario] :
       std::vector<std::pair<std::wstring, int>>{{L"2", 2}, {L"3", 1}, {L"-1", 1}, {L"0", 0}}) {
    SCOPED_TRACE(text);
    host.scenario = 1;
    Stored(L"Sloy", text);
    EXPECT_EQ(store.LoadSettings(false), std::nullopt);
    EXPECT_EQ(host.scenario, scenario);
  }
}

TEST_F(SettingsTest, PortMustBeANumberOfAPort) {
  // Above 65535, negative, not a number or empty: each is an error, and no address reaches the
  // host.
  for (const wchar_t* port : {L"65536", L"-1", L"port", L""}) {
    SCOPED_TRACE(port);
    Stored(L"WLPort", port);
    EXPECT_EQ(store.LoadSettings(false), (SettingsLoadError{L"WLPort", port}));
    EXPECT_EQ(host.address, std::nullopt);
  }
  // 65535, the highest port, is accepted with the default server.
  Stored(L"WLPort", L"65535");
  EXPECT_EQ(store.LoadSettings(false), std::nullopt);
  EXPECT_EQ(host.address, (std::pair<std::wstring, int>{L"127.0.0.1", 65535}));
}

TEST_F(SettingsTest, ZorvikEntryIsMirroredWithoutWritingItBack) {
  registry.Put(kRunKey, L"Zorvik", L"C:\\old\\Zorvik.exe");
  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  // Any non-empty entry checks the box.
  EXPECT_TRUE(store.values().autostart);

  registry.Put(kRunKey, L"Zorvik", L"");  // an empty entry starts nothing
  ASSERT_EQ(store.LoadSettings(false), std::nullopt);
  EXPECT_FALSE(store.values().autostart);
  // Loading only mirrors the entries: no Run write and no delete.
  EXPECT_TRUE(RunWrites().empty());
  EXPECT_TRUE(registry.deletes.empty());

  // A click afterwards writes the bare path of the program.
  store.SetStartWithWindows(store.values(), true);
  EXPECT_EQ(RunWrites(), std::vector<std::wstring>{L"Zorvik=" + kProgram});
  store.SetStartWithWindows(store.values(), false);
  // Unchecking removes the entry again.
  EXPECT_EQ(registry.Get(kRunKey, L"Zorvik"), std::nullopt);
}

TEST_F(SettingsTest, LoadedWlaActsLikeAClickOnItsBox) {
  registry.Put(kRunKey, L"WL", kWinlirc);
  Stored(L"WLA", L"0");
  ASSERT_EQ(store.LoadSettings(true), std::nullopt);
  // A stored 0 unchecks the box and, as a click would, removes the WL entry.
  EXPECT_FALSE(store.values().start_winlirc);
  EXPECT_EQ(registry.Get(kRunKey, L"WL"), std::nullopt);

  // Checked again by a stored "-1": the entry names the WinLIRC copy, not WLPath.
  Stored(L"WLA", L"-1");
  Stored(L"WLPath", L"D:\\elsewhere\\winlirc.exe");
  ASSERT_EQ(store.LoadSettings(false), std::nullopt);
  // This is the only Run write so far, because the first load only deleted.
  EXPECT_EQ(RunWrites(), std::vector<std::wstring>{L"WL=" + kWinlirc});

  // No change, no write.
  registry.writes.clear();
  ASSERT_EQ(store.LoadSettings(false), std::nullopt);
  EXPECT_TRUE(RunWrites().empty());
}

TEST_F(SettingsTest, FailedAutostartWriteShowsTheMessageAndTheBoxKeepsItsState) {
  const std::pair<std::wstring, std::wstring> message{
      L"ОШИБКА УСТАНОВКИ. ВОЗМОЖНО У ВАС НЕТ ПРАВ УСТАНАВЛИВАТЬ ПРОГРАММЫ НА АВТОЗАПУСК",
      L"STOP! "};
  // With writes failing, a click still leaves the box checked, and an error is shown.
  registry.fail_writes = true;
  store.SetStartWithWindows(store.values(), true);
  EXPECT_TRUE(store.values().autostart);
  // Put stores the entry despite fail_writes, so there is something to fail to delete.
  registry.Put(kRunKey, L"WL", kWinlirc);
  registry.fail_deletes = true;
  store.SetStartWinlirc(store.values(), false);
  EXPECT_FALSE(store.values().start_winlirc);
  // One message for each failed click.
  EXPECT_EQ(host.errors, (std::vector{message, message}));
}

TEST_F(SettingsTest, StandardUserAutostartLivesInTheUsersRunKey) {
  // Machine Run key read-only, as for a standard user.
  registry.MakeReadOnly(RegistryRoot::kLocalMachine, kRunKey);
  store.SetStartWithWindows(store.values(), true);
  EXPECT_EQ(registry.ReadString(RegistryRoot::kCurrentUser, kRunKey, L"Zorvik"), kProgram);

  // The box of the next opening, and the autostart restore, show the entry that is there.
  RecordingSettingsHost next_host;
  // A second store over the same registry reads what the first one wrote.
  SettingsStore next{registry, next_host, next_host, {kProgram, kFolder}};
  ASSERT_EQ(next.LoadSettings(false), std::nullopt);
  EXPECT_TRUE(next.values().autostart);
  next.RestoreAutostartDefaults(next.values());
  // The restored WinLIRC entry also goes to the user's key.
  EXPECT_EQ(registry.ReadString(RegistryRoot::kCurrentUser, kRunKey, L"WL"), kWinlirc);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(next_host.errors.empty());

  next.SetStartWithWindows(next.values(), false);
  // The first store reloads and sees the entry the second one removed.
  ASSERT_EQ(store.LoadSettings(false), std::nullopt);
  EXPECT_FALSE(store.values().autostart);
}

TEST_F(SettingsTest, RestoreSetsTouchOnlyTheirOwnControls) {
  Settings& values = store.values();
  // Moves every field of all three groups away from its default, so each restore shows which
  // fields it owns.
  const auto changed = [&] {
    values.square_gap = values.preview_position = values.square_width = values.volume_opacity =
        values.info_opacity = 1;
    values.bar_start_colour = values.bar_final_colour = values.volume_text_colour =
        values.info_text_colour = 1;
    values.volume_background = values.info_background = values.start_winlirc =
        values.close_winlirc = values.autostart = false;
    values.winlirc_path = values.receiver_server = values.receiver_port = L"x";
    values.confirm_press = values.keep_menu_position = values.warn_before_timer = false;
    values.sound = 0;
  };
  changed();
  values.RestoreInfoWindowDefaults();
  // kAqua, 200 and true are the info window defaults; the volume fields keep the 1, false and x
  // set by changed.
  EXPECT_EQ((std::tuple{values.info_text_colour, values.info_opacity, values.info_background}),
            (std::tuple{kAqua, 200, true}));
  EXPECT_EQ((std::tuple{values.volume_text_colour, values.volume_opacity, values.volume_background,
                        values.winlirc_path}),
            (std::tuple{1, 1, false, std::wstring(L"x")}));

  changed();
  values.RestoreVolumeIndicatorDefaults();
  EXPECT_EQ((std::tuple{values.square_gap, values.preview_position, values.square_width,
                        values.volume_opacity, values.volume_background, values.bar_start_colour,
                        values.bar_final_colour, values.volume_text_colour}),
            (std::tuple{5, 255, 5, 200, true, kLime, kRed, kAqua}));
  // The volume restore leaves the info window fields untouched.
  EXPECT_EQ((std::tuple{values.info_text_colour, values.info_opacity, values.info_background}),
            (std::tuple{1, 1, false}));

  changed();
  store.RestoreAutostartDefaults(store.values());
  EXPECT_EQ((std::tuple{values.winlirc_path, values.receiver_server, values.receiver_port}),
            (std::tuple{kWinlirc, std::wstring(L"127.0.0.1"), std::wstring(L"8765")}));
  EXPECT_TRUE(values.autostart && values.start_winlirc && values.close_winlirc);
  EXPECT_EQ((std::tuple{values.square_gap, values.info_text_colour}), (std::tuple{1, 1}));
  // No look event: restoring autostart changes nothing the indicators show.
  EXPECT_TRUE(host.events.empty());
  // Zorvik's entry names the program and WL's names the WinLIRC copy, in that order.
  EXPECT_EQ(RunWrites(), (std::vector<std::wstring>{L"Zorvik=" + kProgram, L"WL=" + kWinlirc}));

  // No sound, menu or timer setting moved, and nothing but the Run entries was written.
  EXPECT_EQ((std::tuple{values.confirm_press, values.keep_menu_position, values.warn_before_timer,
                        values.sound}),
            (std::tuple{false, false, false, 0}));
  EXPECT_EQ(registry.writes.size(), 2u);

  // The entries are written even when their boxes were already checked.
  registry.writes.clear();
  store.RestoreAutostartDefaults(store.values());
  EXPECT_EQ(RunWrites().size(), 2u);
}

TEST_F(SettingsTest, MenuPositionFromTheRemoteIsStoredAtOnce) {
  // Stored at once, without a full save: a single PMP write of 0.
  store.StoreKeepMenuPosition(false);
  EXPECT_FALSE(store.values().keep_menu_position);
  EXPECT_EQ(registry.Get(kParam, L"PMP"), L"0");
  EXPECT_EQ(registry.writes.size(), 1u);
}

}  // namespace
}  // namespace zorvik
