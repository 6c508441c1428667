/*
 * Answers the editor's MakerHost requests with dialogs that are made once and kept. CreateDialogs
 * must run after the main window exists and before any request: it sets owner_, which owns every
 * dialog and file prompt. Most requests pass straight through to one dialog and return its answer
 * unchanged. The message-command and key-command requests open an empty form when there is no row,
 * and a filled one when there is.
 */
#include "maker/app/maker_host.h"

#include "common/ui/file_dialogs.h"

namespace zorvik {

// The application window is never taken by the class picker: the maker's own windows are
// the dialog's owner and its parent.
WindowsMakerHost::WindowsMakerHost() : window_class_([this] { return owner_; }) {}

void WindowsMakerHost::CreateDialogs(HWND owner) {
  // owner_ is set before the dialogs are made, since the class picker's lambda and the file
  // prompts read it.
  owner_ = owner;
  message_command_.Create(owner);
  add_rows_.Create(owner);
  message_name_.Create(owner);
  window_class_.Create(owner);
  number_fill_.Create(owner);
  lines_.Create(owner);
  module_info_.Create(owner);
  colours_.Create(owner);
  errors_.Create(owner);
  new_project_.Create(owner);
  key_command_.Create(owner);
}

void WindowsMakerHost::ShowErrors(const std::wstring& caption,
                                  const std::vector<std::wstring>& lines) {
  errors_.Show(caption, lines);
}

std::optional<std::wstring> WindowsMakerHost::AskOpenFile(const std::wstring& filter) {
  // FileFilterFromBars turns the bar-separated filter text into the filter form the file dialog
  // takes.
  return AskForExistingFile(owner_, FileFilterFromBars(filter).c_str());
}

std::optional<std::wstring> WindowsMakerHost::AskSaveFile(const std::wstring& filter) {
  return AskForNewFile(owner_, FileFilterFromBars(filter).c_str());
}

std::optional<int> WindowsMakerHost::AskNewProjectKind() { return new_project_.Ask(); }

std::optional<MessageCommand> WindowsMakerHost::AskMessageCommand(const MessageCommand* row) {
  // A given row fills the form for editing; a null row asks for a new command.
  return row ? message_command_.Ask(*row) : message_command_.Ask();
}

std::optional<KeyCommand> WindowsMakerHost::AskKeyCommand(const KeyCommand* row) {
  return row ? key_command_.Ask(*row) : key_command_.Ask();
}

std::optional<std::wstring> WindowsMakerHost::AskMessageName() { return message_name_.Ask(); }

std::optional<std::wstring> WindowsMakerHost::AskWindowClass() { return window_class_.Ask(); }

std::optional<NumberFill> WindowsMakerHost::AskNumberFill(const std::wstring& caption,
                                                          const std::wstring& label) {
  return number_fill_.Ask(caption, label);
}

std::optional<int> WindowsMakerHost::AskRowCount() { return add_rows_.Ask(); }

std::optional<LinesFill> WindowsMakerHost::AskLines() { return lines_.Ask(); }

bool WindowsMakerHost::EditModuleInfo(ModuleInfo& info) { return module_info_.Edit(info); }

// A null time means the current local time, formatted in the user's default locale into at most 64
// characters.
std::wstring WindowsMakerHost::TimeOfDay() {
  wchar_t text[64] = {};
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, 64);
  return text;
}

}  // namespace zorvik
