// A MakerHost for tests: answers the editor's dialogs from values the test set, and records
// what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maker/core/maker_editor.h"

namespace zorvik {

// Each Ask method returns whatever its field holds at the time of the call, so a test sets the
// answers before the editor asks.
class ScriptedMakerHost : public MakerHost {
 public:
  // Each file dialog takes and removes the front entry, whichever of the two dialogs asks.
  std::deque<std::optional<std::wstring>> files;  // open and save dialogs, in order
  std::vector<std::wstring> filters;
  std::optional<int> new_kind = kMessageProject;
  std::optional<MessageCommand> message_command;
  std::optional<KeyCommand> key_command;
  std::optional<std::wstring> text_value;  // the message-name and window-class dialogs
  std::optional<NumberFill> number_fill;
  std::optional<int> row_count;
  std::optional<LinesFill> lines;
  std::optional<ModuleInfo> edited_info;
  // Holds the pointer exactly as passed, null when no row was given; last_row_shown keeps a copy
  // of the row itself.
  const MessageCommand* shown_message_row = nullptr;

  std::vector<std::pair<std::wstring, std::vector<std::wstring>>> errors;
  // File dialogs, the new-kind question, error lists and the time are not counted.
  int dialogs = 0;  // command, fill and information dialogs shown

  void ShowErrors(const std::wstring& caption, const std::vector<std::wstring>& lines) override {
    errors.emplace_back(caption, lines);
  }
  std::optional<std::wstring> AskOpenFile(const std::wstring& filter) override {
    return NextFile(filter);
  }
  std::optional<std::wstring> AskSaveFile(const std::wstring& filter) override {
    return NextFile(filter);
  }
  std::optional<int> AskNewProjectKind() override { return new_kind; }
  std::optional<MessageCommand> AskMessageCommand(const MessageCommand* row) override {
    ++dialogs;
    shown_message_row = row;
    if (row) last_row_shown = *row;
    return message_command;
  }
  std::optional<KeyCommand> AskKeyCommand(const KeyCommand* row) override {
    ++dialogs;
    if (row) last_key_row_shown = *row;
    return key_command;
  }
  // The comma operator counts the dialog, then returns text_value; both text dialogs share that
  // one value.
  std::optional<std::wstring> AskMessageName() override { return ++dialogs, text_value; }
  std::optional<std::wstring> AskWindowClass() override { return ++dialogs, text_value; }
  std::optional<NumberFill> AskNumberFill(const std::wstring& caption,
                                          const std::wstring& label) override {
    ++dialogs;
    fill_titles.emplace_back(caption, label);
    return number_fill;
  }
  std::optional<int> AskRowCount() override { return ++dialogs, row_count; }
  std::optional<LinesFill> AskLines() override { return ++dialogs, lines; }
  bool EditModuleInfo(ModuleInfo& info) override {
    ++dialogs;
    // With no edited_info set, the edit is declined and `info` stays untouched.
    if (!edited_info) return false;
    info = *edited_info;
    return true;
  }
  // A fixed time, so the written [DATECREATE] line is predictable.
  std::wstring TimeOfDay() override { return L"12:00:00"; }

  MessageCommand last_row_shown;
  KeyCommand last_key_row_shown;
  std::vector<std::pair<std::wstring, std::wstring>> fill_titles;

 private:
  std::optional<std::wstring> NextFile(const std::wstring& filter) {
    filters.push_back(filter);
    // An unplanned file dialog fails the test but still answers nullopt, so the run goes on.
    if (files.empty()) ADD_FAILURE() << "unexpected file dialog";
    std::optional<std::wstring> file = files.empty() ? std::nullopt : files.front();
    if (!files.empty()) files.pop_front();
    return file;
  }
};

}  // namespace zorvik
