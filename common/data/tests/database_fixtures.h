// Shared material of the database tests: sample databases, a random source that walks through
// every codec mode, and a scratch folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "common/data/remote_database.h"
#include "common/random_source.h"

namespace zorvik::testing {

// Draws codec modes 1, 2, 3, 4, 1, ... in turn; every other draw (keys) is pseudo-random.
class ModeCyclingRandom : public RandomSource {
 public:
  uint32_t NextWord() override { return static_cast<uint32_t>(engine_()); }
  uint32_t Between(uint32_t low, uint32_t high) override {
    if (low == 1 && high == 4) return next_mode_ = next_mode_ % 4 + 1;
    return RandomSource::Between(low, high);
  }

 private:
  std::mt19937 engine_{12345};
  uint32_t next_mode_ = 0;
};

// A command string of the given scenario, distinct per button.
inline std::wstring SampleCommand(int remote, int button, int scenario, int index) {
  return L"VOLUME_.UP_____." + std::to_wstring(remote) + L"." + std::to_wstring(button) + L"." +
         std::to_wstring(scenario) + L"." + std::to_wstring(index) + L".Громкость";
}

// `remotes` remotes of `buttons` buttons, `commands` commands in every scenario.
inline RemoteDatabase MakeDatabase(int remotes, int buttons, int commands) {
  RemoteDatabase database;
  for (int r = 0; r < remotes; ++r) {
    const int remote = database.AppendRemote(L"Пульт " + std::to_wstring(r));
    for (int b = 0; b < buttons; ++b) {
      const int button = database.AppendButton(remote, L"KEY_" + std::to_wstring(b));
      for (int s = 0; s < kScenarioCount; ++s) {
        for (int c = 0; c < commands; ++c) {
          database.Scenario(remote, button, s).push_back(SampleCommand(r, b, s, c));
        }
      }
    }
  }
  return database;
}

// A small database with every kind of content: Russian names, empty and full scenarios, a
// remote without buttons, assigned roles and a selection.
inline RemoteDatabase SampleDatabase() {
  RemoteDatabase database;
  const int tv = database.AppendRemote(L"EUR511211");
  database.AppendButton(tv, L"VOL+");
  database.AppendButton(tv, L"Кнопка ОК");
  database.Scenario(tv, 0, 0) = {L"VOLUME_.UP_____.0000005.0000000.FALSE__", L""};
  database.Scenario(tv, 1, 2) = {L"KEY____.PRESS__.0000013"};
  database.AppendRemote(L"пустой пульт");
  const int third = database.AppendRemote(L"RC-5 remote");
  database.AppendButton(third, L"1");
  database.Roles().SetEntry(kRoleOpenMenu, L"EUR511211", L"Кнопка ОК");
  database.Roles().SetEntry(kRoleDigit0, L"RC-5 remote", L"1");
  database.SetSelectedRemote(2);
  return database;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("zorvik-db-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return (path_ / name).wstring(); }

 private:
  std::filesystem::path path_;
};

}  // namespace zorvik::testing
