// The main window's presenter: fills the remote, button and scenario lists, the menu-role list,
// the scenario tabs and the command tree's module library, and follows the user's choices in
// them. The dispatcher, the list editing and the command authoring refresh the lists through it.
#pragma once

#include <optional>

#include "common/commands/descriptions.h"
#include "common/data/remote_database.h"
#include "controller/core/authoring/module_library.h"
#include "controller/core/dispatcher/dispatcher.h"
#include "controller/core/lists/list_editing.h"
#include "controller/core/platform/user_notices.h"
#include "controller/ui/main/main_window.h"

namespace zorvik {

class MainPresenter : public DispatchUi, public ListEditingUi {
 public:
  // `lookups` names mixer lines and devices in the commands' descriptions.
  MainPresenter(RemoteDatabase& database, ModuleLibrary& modules, MainWindow& window,
                const DescriptionLookups& lookups, UserNotices& notices)
      : database_(database),
        modules_(modules),
        window_(window),
        lookups_(lookups),
        notices_(notices) {}

  // The lists, the roles and the scenario tab as the database holds them.
  void FillAll();

  // DispatchUi
  void RemoteAppended(int remote) override;
  void SelectRemote(int remote) override;
  void ButtonAppended(int button) override;
  void SelectButton(int button) override;
  void AnimateTray() override { window_.AnimateTray(); }

  // ListEditingUi
  void FillButtonList(int remote) override;
  void FillRemoteList(int selected_remote) override;

  // The user chose a remote or a button (-1 none) in the lists.
  void OnRemoteChosen(int remote);
  void OnButtonChosen(int button);
  // "Назначить >>" and "Убрать   Х " of the menu-role page, with the chosen row (-1 none).
  void OnAssignRole(int row);
  void OnClearRole(int row);
  // The user switched the scenario tab (0..2).
  void OnScenarioTab(int scenario);
  // A command switched the scenario (0..2; others are ignored): the tabs follow.
  void SetCurrentScenario(int scenario);
  // The command tree's module library: listed afresh, a module added from a file the user
  // picks, the module of a node deleted.
  void ScanModules();
  void OnAddModule();
  void OnDeleteModule(std::optional<int> node);

 private:
  void FillScenarioLists(int remote, int button);
  void FillRoleList();
  // The role table was edited: the database is told and the list shown afresh.
  void RolesChanged();

  RemoteDatabase& database_;
  ModuleLibrary& modules_;
  MainWindow& window_;
  const DescriptionLookups& lookups_;
  UserNotices& notices_;
  int listed_remote_ = kNoRemote;  // the remote whose buttons the button list shows
};

}  // namespace zorvik
