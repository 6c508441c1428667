/*
 * Tests the parameter helpers and the autostart entries against the fake registry: ReadParam and
 * WriteParam work on the product's Param key, while SetAutostart, RemoveAutostart and IsAutostart
 * use the machine's Run key, falling back to the user's when the machine's is read-only. Failures
 * are reported through the recording owner, one message per failed call.
 */
#include "controller/core/settings/registry_params.h"

#include <gtest/gtest.h>

#include "common/testing/fake_registry.h"
#include "controller/core/testing/recording_settings_host.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;

TEST(RegistryParamsTest, ParamsLiveUnderTheProductsParamKey) {
  FakeRegistry registry;
  // Nothing is stored, so the given default comes back.
  EXPECT_EQ(ReadParam(registry, L"Zorvik", L"PrKv", L"5"), L"5");
  // Reading creates the product's key, not Param.
  EXPECT_TRUE(registry.KeyExists(kMachine, L"SOFTWARE\\Zorvik"));
  EXPECT_FALSE(registry.KeyExists(kMachine, L"SOFTWARE\\Zorvik\\Param"));

  WriteParam(registry, L"Zorvik", L"WavSound", L"Щелчок.wav");
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\Param", L"WavSound"), L"Щелчок.wav");
  // The name is found in another letter case, as the fake folds it.
  EXPECT_EQ(ReadParam(registry, L"Zorvik", L"wavsound", L""), L"Щелчок.wav");

  // A failed write is dropped without a message, and the stored value stays.
  registry.fail_writes = true;
  WriteParam(registry, L"Zorvik", L"WavSound", L"other.wav");  // ignored
  EXPECT_EQ(ReadParam(registry, L"Zorvik", L"WavSound", L""), L"Щелчок.wav");
}

TEST(RegistryParamsTest, AutostartEntriesOfTheMachinesRunKey) {
  FakeRegistry registry;
  RecordingSettingsHost owner;
  // A fresh registry has no Run entry.
  EXPECT_FALSE(IsAutostart(registry, L"Zorvik"));
  EXPECT_TRUE(SetAutostart(registry, L"Zorvik", L"C:\\Z\\Zorvik.exe", owner));
  // The command is stored as given, under the product name.
  EXPECT_EQ(registry.Get(kRunKey, L"Zorvik"), L"C:\\Z\\Zorvik.exe");
  EXPECT_TRUE(IsAutostart(registry, L"Zorvik"));
  EXPECT_TRUE(RemoveAutostart(registry, L"Zorvik", owner));
  EXPECT_TRUE(RemoveAutostart(registry, L"Zorvik", owner)) << "removing a missing entry is fine";
  EXPECT_FALSE(IsAutostart(registry, L"Zorvik"));
  // An empty command counts as no autostart.
  registry.Put(kRunKey, L"WL", L"");
  EXPECT_FALSE(IsAutostart(registry, L"WL"));
  EXPECT_TRUE(owner.errors.empty());

  registry.fail_writes = registry.fail_deletes = true;
  // Both calls fail and each adds one error; the text and caption of the second are checked.
  EXPECT_FALSE(SetAutostart(registry, L"WL", L"x", owner));
  EXPECT_FALSE(RemoveAutostart(registry, L"WL", owner));
  ASSERT_EQ(owner.errors.size(), 2u);
  EXPECT_EQ(owner.errors[1].first,
            L"ОШИБКА УСТАНОВКИ. ВОЗМОЖНО У ВАС НЕТ ПРАВ УСТАНАВЛИВАТЬ ПРОГРАММЫ НА АВТОЗАПУСК");
  EXPECT_EQ(owner.errors[1].second, L"STOP! ");
}

// A standard user: the machine's Run key can be read but not changed.
TEST(RegistryParamsTest, MachineRunKeyRefusedFallsBackToTheUsersRunKey) {
  FakeRegistry registry;
  RecordingSettingsHost owner;
  // From here on, writes to the machine's Run key fail, so entries land in the user's key.
  registry.MakeReadOnly(kMachine, kRunKey);
  EXPECT_TRUE(SetAutostart(registry, L"Zorvik", L"C:\\Z\\Zorvik.exe", owner));
  EXPECT_EQ(registry.ReadString(kUser, kRunKey, L"Zorvik"), L"C:\\Z\\Zorvik.exe");
  EXPECT_EQ(registry.Get(kRunKey, L"Zorvik"), std::nullopt);
  // IsAutostart sees the entry in the user's key too.
  EXPECT_TRUE(IsAutostart(registry, L"Zorvik"));
  EXPECT_TRUE(RemoveAutostart(registry, L"Zorvik", owner));
  EXPECT_EQ(registry.ReadString(kUser, kRunKey, L"Zorvik"), std::nullopt);
  EXPECT_FALSE(IsAutostart(registry, L"Zorvik"));
  EXPECT_TRUE(owner.errors.empty());

  // An entry setup wrote for the machine stays on: removing it is an error, and writing the
  // same command again must not add a second entry that would start the program twice.
  registry.Put(kRunKey, L"Zorvik", L"C:\\Z\\Zorvik.exe");
  EXPECT_TRUE(SetAutostart(registry, L"Zorvik", L"C:\\Z\\Zorvik.exe", owner));
  EXPECT_EQ(registry.ReadString(kUser, kRunKey, L"Zorvik"), std::nullopt);
  EXPECT_TRUE(owner.errors.empty());
  EXPECT_FALSE(RemoveAutostart(registry, L"Zorvik", owner));
  EXPECT_TRUE(IsAutostart(registry, L"Zorvik"));
  EXPECT_EQ(owner.errors.size(), 1u);

  // Neither key may be written: the message, once.
  registry.MakeReadOnly(kUser, kRunKey);
  EXPECT_FALSE(SetAutostart(registry, L"WL", L"C:\\Z\\winlirc.exe", owner));
  EXPECT_EQ(owner.errors.size(), 2u);
}

TEST(RegistryParamsTest, MachineEntryReplacesTheUsersOwn) {
  FakeRegistry registry;
  RecordingSettingsHost owner;
  ASSERT_TRUE(registry.WriteString(kUser, kRunKey, L"Zorvik", L"C:\\Old\\Zorvik.exe"));
  EXPECT_TRUE(IsAutostart(registry, L"Zorvik"));
  // With the machine key writable, the new entry goes there and the user's older one is removed.
  EXPECT_TRUE(SetAutostart(registry, L"Zorvik", L"C:\\Z\\Zorvik.exe", owner));
  EXPECT_EQ(registry.Get(kRunKey, L"Zorvik"), L"C:\\Z\\Zorvik.exe");
  EXPECT_EQ(registry.ReadString(kUser, kRunKey, L"Zorvik"), std::nullopt);

  // Turning it off takes it out of both keys.
  ASSERT_TRUE(registry.WriteString(kUser, kRunKey, L"Zorvik", L"C:\\Old\\Zorvik.exe"));
  EXPECT_TRUE(RemoveAutostart(registry, L"Zorvik", owner));
  EXPECT_FALSE(IsAutostart(registry, L"Zorvik"));
  EXPECT_EQ(registry.ReadString(kUser, kRunKey, L"Zorvik"), std::nullopt);
  EXPECT_TRUE(owner.errors.empty());
}

}  // namespace
}  // namespace zorvik
