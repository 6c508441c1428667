// What the setup and uninstaller tests share: a product folder packed into a real setup.exe,
// and a host that records what the steps ask of setup's windows and makes shortcuts as files.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/testing/fake_registry.h"
#include "common/testing/recording_notices.h"
#include "common/testing/zip_test_support.h"
#include "setup/core/setup_paths.h"
#include "setup/core/setup_payload.h"
#include "setup/core/setup_steps.h"

namespace zorvik::setup_test {

using namespace zip_test;

class FakeSetupHost : public RecordingNoticesOf<SetupHost> {
 public:
  std::optional<WizardResult> wizard;  // what the wizard returns; nothing: cancelled
  std::wstring programs, desktop;
  bool winlirc_shipped = false;
  std::wstring wizard_field;
  int wizard_runs = 0;
  std::vector<std::pair<int, std::wstring>> progress;
  std::vector<std::wstring> unpacked, started, links;
  int desktop_refreshes = 0;
  bool finished = false;

  std::optional<WizardResult> RunWizard(const std::wstring& field, bool shipped) override {
    ++wizard_runs;
    wizard_field = field;
    winlirc_shipped = shipped;
    return wizard;
  }
  void ShowProgressWindow() override {}
  void ShowProgress(int steps, const std::wstring& text) override {
    progress.emplace_back(steps, text);
  }
  void BeginUnpacking() override {}
  void UnpackingFile(const std::wstring& name, size_t index, size_t count) override {
    unpacked.push_back(name + L" " + std::to_wstring(index) + L"/" + std::to_wstring(count));
  }
  void EndUnpacking() override {}
  std::wstring ShellFolderPath(ShellFolder folder) override {
    return folder == ShellFolder::kPrograms ? programs : desktop;
  }
  bool CreateShellLink(const std::wstring& link, const std::wstring& target,
                       const std::wstring& working_folder) override {
    links.push_back(link + L" -> " + target + L" in " + working_folder);
    FileStream file;
    return file.Open(DiskPath(link), FileStream::Mode::kCreate) && file.Close();
  }
  void RefreshDesktop() override { ++desktop_refreshes; }
  void StartProgram(const std::wstring& path) override { started.push_back(path); }
  void ShowFinished() override { finished = true; }
};

class SetupFixture : public TempFolderTest {
 protected:
  // setup.exe holding the files `files` (paths below Zorvik, with "/").
  void BuildSetup(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
      const std::wstring path = In("product/" + file);
      fs::create_directories(NativePath(path).parent_path());
      WriteFileBytes(path, "bytes of " + file);
    }
    WriteFileBytes(In("program.exe"), "MZ");
    ASSERT_TRUE(WriteProductArchive(In("product"), In("suite.zip")).ok());
    ASSERT_TRUE(WriteSetupProgram(In("setup.exe"), In("program.exe"), In("suite.zip")));
  }

  // The install folder F, the user's folders, and a wizard that chose F.
  void SetUp() override {
    TempFolderTest::SetUp();
    base_ = In("inst");
    fs::create_directories(NativePath(base_));
    fs::create_directories(NativePath(In("programs")));
    fs::create_directories(NativePath(In("desktop")));
    host_.programs = In("programs");
    host_.desktop = In("desktop");
    host_.wizard = WizardResult{base_ + L"\\Zorvik", true};
  }

  // Runs every step as the timer would; the number of ticks.
  int RunSetup() {
    SetupSteps steps(host_, registry_, In("setup.exe"));
    int ticks = 1;
    while (steps.Tick()) ++ticks;
    return ticks;
  }

  std::wstring Product() const { return base_ + L"\\Zorvik"; }
  std::wstring OnDisk(const std::wstring& path) const { return DiskPath(path); }

  std::wstring base_;
  FakeSetupHost host_;
  FakeRegistry registry_;
};

}  // namespace zorvik::setup_test
