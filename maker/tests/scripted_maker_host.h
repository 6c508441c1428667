// A MakerHost for tests: answers the editor's questions and dialogs from values the test set,
// and records what it was asked and shown.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maker/core/maker_editor.h"

namespace zorvik {

// Answers the editor's questions from queues and records what it was shown.
class ScriptedMakerHost : public MakerHost {
 public:
  struct Question {
    std::wstring text, caption;
    MakerButtons buttons;
  };
  std::deque<MakerAnswer> answers;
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
  const MessageCommand* shown_message_row = nullptr;

  std::vector<Question> questions;
  std::vector<std::pair<std::wstring, std::wstring>> told;  // (text, caption)
  std::vector<std::pair<std::wstring, std::vector<std::wstring>>> errors;
  int dialogs = 0;  // command, fill and information dialogs shown

  MakerAnswer Ask(const std::wstring& text, const std::wstring& caption, MakerButtons buttons,
                  MakerIcon) override {
    questions.push_back({text, caption, buttons});
    if (answers.empty()) ADD_FAILURE() << "unexpected question";
    MakerAnswer answer = answers.empty() ? MakerAnswer::kCancel : answers.front();
    if (!answers.empty()) answers.pop_front();
    return answer;
  }
  void Tell(const std::wstring& text, const std::wstring& caption, MakerIcon) override {
    told.emplace_back(text, caption);
  }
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
    if (!edited_info) return false;
    info = *edited_info;
    return true;
  }
  std::wstring TimeOfDay() override { return L"12:00:00"; }

  MessageCommand last_row_shown;
  KeyCommand last_key_row_shown;
  std::vector<std::pair<std::wstring, std::wstring>> fill_titles;

 private:
  std::optional<std::wstring> NextFile(const std::wstring& filter) {
    filters.push_back(filter);
    if (files.empty()) ADD_FAILURE() << "unexpected file dialog";
    std::optional<std::wstring> file = files.empty() ? std::nullopt : files.front();
    if (!files.empty()) files.pop_front();
    return file;
  }
};

}  // namespace zorvik
