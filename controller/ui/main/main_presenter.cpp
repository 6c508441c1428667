/*
 * Carries data from RemoteDatabase into MainWindow's lists and pages, and writes the user's
 * choices back to the database. listed_remote_ records whose buttons the button list holds, so
 * selecting that remote again leaves the list alone. Choosing a remote refills the buttons, and
 * choosing a button refills the scenario lists. Role edits go through AssignMenuRole or
 * ClearMenuRole; only when those report a change is the database told and the role list redrawn.
 */
#include "controller/ui/main/main_presenter.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/data/menu_roles.h"
#include "common/ui/file_dialogs.h"

namespace zorvik {

void MainPresenter::FillAll() {
  window_.SetScenarioTab(database_.CurrentScenario());
  FillRemoteList(database_.SelectedRemote());
  FillRoleList();
}

void MainPresenter::RemoteAppended(int remote) {
  window_.AppendRemote(database_.RemoteName(remote));
}

void MainPresenter::SelectRemote(int remote) {
  // Rebuilding only for a different remote keeps the button list's rows when the same remote is
  // selected again.
  if (remote != listed_remote_) FillButtonList(remote);
  window_.SelectRemote(remote);
}

void MainPresenter::ButtonAppended(int button) {
  const int remote = database_.SelectedRemote();
  window_.AppendButton(database_.ButtonName(remote, button),
                       ScenarioNote(database_.Button(remote, button)));
}

void MainPresenter::SelectButton(int button) {
  window_.SelectButton(button);
  FillScenarioLists(database_.SelectedRemote(), button);
}

void MainPresenter::FillRemoteList(int selected_remote) {
  std::vector<std::wstring> names;
  for (int r = 0; r < database_.RemoteCount(); ++r) names.push_back(database_.RemoteName(r));
  window_.SetRemotes(names);
  // Forgetting the listed remote makes SelectRemote below rebuild the button list from the
  // database even when the selected remote is the same one.
  listed_remote_ = kNoRemote;
  database_.SetSelectedRemote(selected_remote);
  // The button selection moves to the first button before the lists are selected, so the button
  // list and the scenario lists both start at it.
  database_.SelectFirstButton();
  SelectRemote(database_.SelectedRemote());
  SelectButton(database_.SelectedButton());
}

void MainPresenter::FillButtonList(int remote) {
  std::vector<std::pair<std::wstring, std::wstring>> rows;
  for (int b = 0; b < database_.ButtonCount(remote); ++b) {
    rows.emplace_back(database_.ButtonName(remote, b), ScenarioNote(database_.Button(remote, b)));
  }
  window_.SetButtons(rows);
  listed_remote_ = remote;
}

void MainPresenter::FillScenarioLists(int remote, int button) {
  for (int s = 0; s < kScenarioCount; ++s) {
    // The database reads an empty scenario for an index that names no button.
    std::vector<std::wstring> lines;
    // std::as_const makes this call the const overload of Scenario.
    for (const auto& command : std::as_const(database_).Scenario(remote, button, s)) {
      lines.push_back(DescribeCommand(command, lookups_));
    }
    window_.SetScenarioLines(s, lines);
  }
}

void MainPresenter::OnRemoteChosen(int remote) {
  database_.SetSelectedRemote(remote);
  FillButtonList(remote);
}

void MainPresenter::OnButtonChosen(int button) {
  database_.SetSelectedButton(button);
  // A -1 (no button) is stored, but the scenario lists are not refilled and keep what they showed.
  if (button >= 0) FillScenarioLists(database_.SelectedRemote(), button);
}

void MainPresenter::OnAssignRole(int row) {
  std::optional<zorvik::SelectedButton> selected;
  // The role gets a remote and button name only when the database reports a selected button in
  // use; otherwise selected stays empty.
  if (const std::optional<ButtonRef> button = database_.SelectedButtonInUse()) {
    selected = zorvik::SelectedButton{database_.RemoteName(button->remote),
                                      database_.ButtonName(button->remote, button->button)};
  }
  if (AssignMenuRole(database_.Roles(), row, selected, notices_)) RolesChanged();
}

void MainPresenter::OnClearRole(int row) {
  if (ClearMenuRole(database_.Roles(), row, notices_)) RolesChanged();
}

void MainPresenter::RolesChanged() {
  database_.Changed();
  FillRoleList();
}

void MainPresenter::OnScenarioTab(int scenario) {
  database_.SetCurrentScenario(scenario);
  // Tab index 0 is announced as scenario 1.
  notices_.ShowInfo(L"Активирован " + std::to_wstring(scenario + 1) + L" сценарий.", L"", true, 2);
}

void MainPresenter::SetCurrentScenario(int scenario) {
  // An out-of-range scenario changes neither the database nor the tab.
  if (scenario < 0 || scenario >= kScenarioCount) return;
  database_.SetCurrentScenario(scenario);
  window_.SetScenarioTab(scenario);
}

void MainPresenter::ScanModules() { window_.commands_page().SetModuleNodes(modules_.Scan()); }

void MainPresenter::OnAddModule() {
  const std::optional<std::wstring> file = AskForExistingFile(
      window_.hwnd(), FileFilterFromBars(L"Внешние Zul модули *.Zul|*.zul").c_str());
  if (!file || !modules_.AddModule(*file)) return;
  ScanModules();
  window_.commands_page().ResetModuleControls();
}

void MainPresenter::OnDeleteModule(std::optional<int> node) {
  if (!modules_.DeleteModule(node)) return;
  CommandsPage& page = window_.commands_page();
  page.ResetModuleControls();
  page.SelectModulesNode();
  ScanModules();
}

void MainPresenter::FillRoleList() {
  std::vector<std::array<std::wstring, 3>> rows;
  for (int code = 0; code < kMenuRoleCount; ++code) {
    const MenuRoleEntry& entry = database_.Roles().Entry(code);
    rows.push_back({std::wstring(MenuRoleCaption(code)), entry.remote, entry.button});
  }
  window_.SetRoles(rows);
}

}  // namespace zorvik
