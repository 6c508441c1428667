// setup.exe's side of the installation steps: its windows and the Windows shell.
#pragma once

#include <windows.h>

#include <memory>

#include "setup/core/setup_steps.h"
#include "setup/ui/progress_window.h"
#include "setup/ui/unpacking_window.h"

namespace zorvik {

class Win32SetupHost : public SetupHost {
 public:
  // The main window, owner of every other window (set once it exists).
  void SetMainWindow(HWND main) { main_ = main; }

  std::optional<WizardResult> RunWizard(const std::wstring& folder_field,
                                        bool winlirc_shipped) override;
  NoticeAnswer Present(const Notice& notice, NoticeButtons buttons) override;
  void ShowProgressWindow() override;
  void ShowProgress(int steps, const std::wstring& text) override;
  void BeginUnpacking() override;
  void UnpackingFile(const std::wstring& name, size_t index, size_t count) override;
  void EndUnpacking() override;
  std::wstring ShellFolderPath(ShellFolder folder) override;
  bool CreateShellLink(const std::wstring& link, const std::wstring& target,
                       const std::wstring& working_folder) override;
  void RefreshDesktop() override;
  void StartProgram(const std::wstring& path) override;
  void ShowFinished() override;

 private:
  // The window that message boxes belong to: the progress window once it shows.
  HWND Owner() const;

  HWND main_ = nullptr;
  ProgressWindow progress_;
  std::unique_ptr<UnpackingWindow> unpacking_;
};

}  // namespace zorvik
