// Setup's installation, apart from its windows: step 0 checks for an installed suite and runs
// the wizard, steps 1 to 8 copy the archive out of setup.exe, unpack it, register the suite,
// make its shortcuts, write uninstall.log, clean up and report. The main window's timer calls
// Tick every 2 seconds, restarting itself while Tick returns true.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/registry.h"
#include "setup/core/setup_messages.h"

namespace zorvik {

struct WizardResult {
  std::wstring folder_field;  // the install folder page's field: F\Zorvik
  bool with_winlirc = false;  // the drivers page's WinLIRC option
};

// What the steps ask of setup's windows (their message boxes among them) and of the shell.
class SetupHost : public Notices {
 public:

  // The wizard, modal, its folder field starting as `folder_field`; nothing when cancelled.
  // Without `winlirc_shipped` the WinLIRC option is unchecked and disabled.
  virtual std::optional<WizardResult> RunWizard(const std::wstring& folder_field,
                                                bool winlirc_shipped) = 0;

  virtual void ShowProgressWindow() = 0;
  // The progress window: `steps` of its 7 segments done, and the step text.
  virtual void ShowProgress(int steps, const std::wstring& text) = 0;
  // The unpacking window around the extraction: shown, told of each file, closed.
  virtual void BeginUnpacking() = 0;
  virtual void UnpackingFile(const std::wstring& name, size_t index, size_t count) = 0;
  virtual void EndUnpacking() = 0;

  // The user's Programs or Desktop folder; empty when unknown.
  virtual std::wstring ShellFolderPath(ShellFolder folder) = 0;
  // A shell link at `link` to `target`, started in `working_folder`. False when not created.
  virtual bool CreateShellLink(const std::wstring& link, const std::wstring& target,
                               const std::wstring& working_folder) = 0;
  // Asks the desktop to refresh, so the new file type's icon shows.
  virtual void RefreshDesktop() = 0;
  virtual void StartProgram(const std::wstring& path) = 0;
  // The closing window, modal.
  virtual void ShowFinished() = 0;
};

struct Shortcut {
  std::wstring name;    // "Zorvik.lnk"
  std::wstring target;
  bool on_desktop = false;  // also on the desktop, not only in the program group
};

// The shortcuts setup makes for the product in `product` (F\Zorvik).
std::vector<Shortcut> SetupShortcuts(const std::wstring& product, bool with_winlirc);
// The program group folder below the user's Programs folder.
std::wstring ProgramGroupFolder(const std::wstring& programs);
// The uninstall.log lines of the shortcuts: for each, its desktop path, then its group path,
// whether or not it was made there (a group-only link lists the desktop path it would have).
std::vector<std::wstring> ShortcutLogLines(const std::vector<Shortcut>& shortcuts,
                                           const std::wstring& desktop,
                                           const std::wstring& programs);

class SetupSteps {
 public:
  static constexpr int kLastStep = 8;

  // `setup_file`: setup.exe's own file, holding the archive.
  SetupSteps(SetupHost& host, Registry& registry, std::wstring setup_file);

  // Runs the current step and moves on; false once setup ends (done, cancelled or failed).
  bool Tick();
  int step() const { return step_; }
  // F, known once the wizard is done.
  const std::wstring& install_base() const { return base_; }

 private:
  bool CheckAndRunWizard();
  bool CopyArchive();
  bool Unpack();
  void Register();
  void MakeShortcuts();
  void SaveLog();
  void RemoveTemporaryFiles();
  bool Stop(const Notice& message);
  std::wstring Product() const;

  SetupHost& host_;
  Registry& registry_;
  std::wstring setup_file_;
  std::wstring base_;
  bool with_winlirc_ = false;
  std::vector<std::wstring> log_;
  int step_ = 0;
};

}  // namespace zorvik
