/*
 * Turns a chosen command-tree node into a command string and appends it to the selected button's
 * scenarios. It also removes the checked commands from the current scenario. After each edit it
 * marks the database changed and refills the button list.
 */
#include "controller/core/authoring/command_authoring.h"

namespace zorvik {
namespace {

constexpr wchar_t kNoButtonForCommand[] =
    L"Ни одна кнопка не выделена, чтоб ей назначить команду. Выделите кнопку и повторите "
    L"операцию!";
constexpr wchar_t kSectionIsNoCommand[] =
    L"Это не команда, а раздел. Зайдите в этот раздел и назначте команду из него!";
constexpr wchar_t kNothingToRemove[] = L"Нет команд для удаления";
constexpr wchar_t kRemoveChecked[] = L"Удалить отмеченные команды  ?  ";

// "Переключение сценариев по кругу" and the three "Включить ... сценарий": a button switching
// scenarios must do so in whichever scenario is current.
bool GoesToEveryScenario(const CommandNode& node) { return node.section == 0 && node.index < 4; }

}  // namespace

void CommandAuthoring::Refresh(ButtonRef button) {
  // The remote's button list is refilled and the button's row selected again, so the rows show the
  // edit.
  ui_.FillButtonList(button.remote);
  ui_.SelectButton(button.button);
}

std::optional<std::wstring> CommandAuthoring::AskCommand(const CommandNode& node) {
  // A module node's command comes whole from its module file.
  if (node.section == kModuleSection) {
    // Without a module library nothing is returned, so AddCommand adds nothing and tells the user
    // nothing.
    return modules_ ? modules_->MakeCommand(node.index) : std::nullopt;
  }
  const CatalogueEntry& entry = catalogue_.Entry(node.section, node.index);
  if (entry.kind == CommandKind::kNone) {
    notices_.ShowMessage(kCommandNotAvailable, kWarningCaption);
    return std::nullopt;
  }
  const std::optional<CommandValues> values = dialogs_.Ask(entry.kind);
  if (!values) return std::nullopt;
  return entry.head + CommandTail(*values);
}

void CommandAuthoring::AddCommand(std::optional<CommandNode> node) {
  if (!node) return;
  const std::optional<ButtonRef> button = database_.SelectedButtonInUse();
  // The missing button is reported before the section node. A section node chosen with no button
  // selected reports the button.
  if (!button) return notices_.ShowMessage(kNoButtonForCommand, kWarningCaption);
  if (node->IsSection()) return notices_.ShowMessage(kSectionIsNoCommand, kWarningCaption);
  const std::optional<std::wstring> command = AskCommand(*node);
  if (!command) return;

  // Example: section 0, index 2 is pushed to scenarios 0, 1 and 2. Any other command, with
  // scenario 1 current, goes only to scenario 1.
  for (int s = 0; s < kScenarioCount; ++s) {
    if (GoesToEveryScenario(*node) || s == database_.CurrentScenario()) {
      database_.Scenario(*button, s).push_back(*command);
    }
  }
  database_.Changed();
  Refresh(*button);
}

void CommandAuthoring::RemoveCheckedCommands(const std::vector<bool>& checked) {
  const std::optional<ButtonRef> button = database_.SelectedButtonInUse();
  // The empty scenario is reported before the question, so the user is never asked to remove
  // nothing.
  if (!button || database_.Scenario(*button, database_.CurrentScenario()).empty()) {
    return notices_.ShowMessage(kNothingToRemove, kWarningCaption);
  }
  if (!notices_.Ask(kRemoveChecked, kDeleteCaption)) return;
  std::vector<std::wstring>& commands = database_.Scenario(*button, database_.CurrentScenario());
  std::vector<std::wstring> kept;
  // Example: three commands with checked {false, true} keep rows 0 and 2 in that order, since row
  // 2 lies past the vector's end.
  for (size_t row = 0; row < commands.size(); ++row) {
    if (row >= checked.size() || !checked[row]) kept.push_back(std::move(commands[row]));
  }
  commands = std::move(kept);
  database_.Changed();
  Refresh(*button);
}

}  // namespace zorvik
