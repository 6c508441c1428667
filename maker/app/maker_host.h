// What the maker's editor asks of the user, answered by the program's dialogs.
// The dialogs are made once, in the order the program makes its windows, and kept for the whole
// run, so each shows the values it was last left with.
#pragma once

#include <windows.h>

#include "maker/core/maker_editor.h"
#include "maker/ui/dialogs/add_rows_dialog.h"
#include "maker/ui/dialogs/colour_dialog.h"
#include "maker/ui/dialogs/error_dialog.h"
#include "maker/ui/dialogs/key_command_dialog.h"
#include "maker/ui/dialogs/lines_dialog.h"
#include "maker/ui/dialogs/message_command_dialog.h"
#include "maker/ui/dialogs/message_name_dialog.h"
#include "maker/ui/dialogs/module_info_dialog.h"
#include "maker/ui/dialogs/new_project_dialog.h"
#include "maker/ui/dialogs/number_fill_dialog.h"
#include "maker/ui/dialogs/window_class_dialog.h"

namespace zorvik {

class WindowsMakerHost : public MakerHost {
 public:
  WindowsMakerHost();
  // Makes the dialogs ahead, owned by the main window.
  void CreateDialogs(HWND owner);
  // The main window, once the dialogs are made: the owner of the message boxes too.
  HWND owner() const { return owner_; }

  void ShowErrors(const std::wstring& caption, const std::vector<std::wstring>& lines) override;
  std::optional<std::wstring> AskOpenFile(const std::wstring& filter) override;
  std::optional<std::wstring> AskSaveFile(const std::wstring& filter) override;
  std::optional<int> AskNewProjectKind() override;
  std::optional<MessageCommand> AskMessageCommand(const MessageCommand* row) override;
  std::optional<KeyCommand> AskKeyCommand(const KeyCommand* row) override;
  std::optional<std::wstring> AskMessageName() override;
  std::optional<std::wstring> AskWindowClass() override;
  std::optional<NumberFill> AskNumberFill(const std::wstring& caption,
                                          const std::wstring& label) override;
  std::optional<int> AskRowCount() override;
  std::optional<LinesFill> AskLines() override;
  bool EditModuleInfo(ModuleInfo& info) override;
  std::wstring TimeOfDay() override;

 private:
  HWND owner_ = nullptr;
  MessageCommandDialog message_command_;
  AddRowsDialog add_rows_;
  MessageNameDialog message_name_;
  WindowClassDialog window_class_;
  NumberFillDialog number_fill_;
  LinesDialog lines_;
  ColourDialog colours_;
  ModuleInfoDialog module_info_{colours_};
  ErrorDialog errors_;
  NewProjectDialog new_project_;
  KeyCommandDialog key_command_;
};

}  // namespace zorvik
