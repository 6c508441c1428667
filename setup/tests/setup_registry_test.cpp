/*
 * Checks what setup writes to and reads from the registry, each test on a fresh FakeRegistry: the
 * autostart entry, the project file type with its open command, icon and per-user association, the
 * first settings with and without the driver, and when a recorded installation counts as one. Each
 * test calls a setup function and then reads values back under the machine, classes or user root.
 */
#include "setup/core/setup_registry.h"

#include <gtest/gtest.h>

#include "common/testing/fake_registry.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;
// The product folder holds non-ASCII characters, and every expected value below carries them
// unchanged.
const std::wstring kProduct = L"D:\\Игры\\Zorvik";

// An empty name reads the key's default value, which most of these checks use.
std::optional<std::wstring> Read(FakeRegistry& registry, RegistryRoot root, const wchar_t* key,
                                 const wchar_t* name = L"") {
  return registry.ReadString(root, key, name);
}

TEST(SetupRegistryTest, AutostartAndFileTypeAsTheSuiteReadsThem) {
  FakeRegistry registry;
  // Only WriteAutostart's result is checked; RegisterProjectFileType is called for its writes
  // alone.
  ASSERT_TRUE(WriteAutostart(registry, kProduct));
  RegisterProjectFileType(registry, kProduct);

  EXPECT_EQ(
      Read(registry, kMachine, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"Zorvik"),
      L"D:\\Игры\\Zorvik\\Zorvik.exe");

  EXPECT_EQ(Read(registry, kClasses, L".mca"), L"MakerZUL.MCA");
  EXPECT_EQ(Read(registry, kClasses, L"MakerZUL.MCA"), L"Проект Maker ZUL");
  EXPECT_EQ(Read(registry, kClasses, L"MakerZUL.MCA\\shell\\open\\command"),
            L"\"D:\\Игры\\Zorvik\\MakerZUL\\MakerZUL.exe\" \"%1\"");
  EXPECT_EQ(Read(registry, kClasses, L"MakerZUL.MCA\\DefaultIcon"),
            L"D:\\Игры\\Zorvik\\MakerZUL\\MakerZUL.exe,0");
  const wchar_t* exts = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.mca";
  // The per-user FileExts key gets the same ProgID three times: as Application, as ProgID and as
  // its default value.
  for (const wchar_t* name : {L"Application", L"ProgID", L""}) {
    EXPECT_EQ(Read(registry, kUser, exts, name), L"MakerZUL.MCA") << name;
  }
  // Writing under the classes root must not create a key of the same name under the machine root.
  EXPECT_FALSE(registry.KeyExists(kMachine, L".mca")) << "the classes root is its own hive";

  // With every write refused, WriteAutostart returns false rather than reporting success.
  registry.fail_writes = true;
  EXPECT_FALSE(WriteAutostart(registry, kProduct));
}

TEST(SetupRegistryTest, FirstSettingsWithAndWithoutWinlirc) {
  const wchar_t* param = L"SOFTWARE\\Zorvik\\Param";
  // Zagruz is 0 either way; with the driver, WLPath points into the product's Driver folder and
  // WLA and WLD are -1, and without it WLPath is empty and both are 0.
  for (const bool winlirc : {true, false}) {
    FakeRegistry registry;
    WriteFirstSettings(registry, kProduct, winlirc);
    EXPECT_EQ(registry.Get(param, L"Zagruz"), L"0");
    EXPECT_EQ(registry.Get(param, L"WLPath"),
              winlirc ? L"D:\\Игры\\Zorvik\\Driver\\winlirc_0_6_5\\winlirc.exe" : L"");
    EXPECT_EQ(registry.Get(param, L"WLA"), winlirc ? L"-1" : L"0");
    EXPECT_EQ(registry.Get(param, L"WLD"), winlirc ? L"-1" : L"0");
  }
}

TEST(SetupRegistryTest, AnInstallationCountsUnlessUstanBeginsWithZero) {
  struct Case {
    const char* what;
    std::optional<std::wstring> ustan, ver, patch;
    bool key;
    std::optional<ExistingInstallation> found;
  };
  // Only a record with an ustan that does not begin with 0 is found: a missing key, a missing
  // ustan, 0 and 01 all give nothing, while an empty ustan counts and, with ver and patch absent,
  // falls back to a fixed version text and the folder 0.
  const Case cases[] = {
      {"no record", std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
      {"record without ustan", std::nullopt, L"3", L"C:\\Zorvik", true, std::nullopt},
      {"ustan 0", L"0", L"3", L"C:\\Zorvik", true, std::nullopt},
      {"ustan 01", L"01", L"3", L"C:\\Zorvik", true, std::nullopt},
      {"installed", L"1", L"2", L"C:\\Zorvik", true, ExistingInstallation{L"2", L"C:\\Zorvik"}},
      {"ustan empty", L"", std::nullopt, std::nullopt, true,
       ExistingInstallation{L"Не известная версия", L"0"}},
  };
  for (const Case& test : cases) {
    FakeRegistry registry;
    // The values are the default values of subkeys named ustan, ver and patch below ns, not named
    // values of ns.
    if (test.key) registry.CreateKey(kMachine, L"Software\\Zorvik\\ns");
    if (test.ustan) registry.Put(L"Software\\Zorvik\\ns\\ustan", L"", *test.ustan);
    if (test.ver) registry.Put(L"Software\\Zorvik\\ns\\ver", L"", *test.ver);
    if (test.patch) registry.Put(L"Software\\Zorvik\\ns\\patch", L"", *test.patch);
    const auto found = FindExistingInstallation(registry);
    EXPECT_EQ(found.has_value(), test.found.has_value()) << test.what;
    if (found && test.found) {
      EXPECT_EQ(found->version, test.found->version) << test.what;
      EXPECT_EQ(found->folder, test.found->folder) << test.what;
    }
    // FindExistingInstallation only reads, so a key that was not made beforehand must not exist
    // afterwards.
    EXPECT_FALSE(registry.KeyExists(kMachine, L"Software\\Zorvik\\ns") && !test.key)
        << "looking creates nothing";
  }
}

}  // namespace
}  // namespace zorvik
