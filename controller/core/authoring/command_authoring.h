// The command page of the main window: a command chosen in the command tree, filled in by its
// parameter dialog, is appended to a scenario of the selected button; checked commands are
// removed from a scenario. Both act on the database's selection (remote, button, current
// scenario = the active scenario tab) and refresh the lists through ListEditingUi.
#pragma once

#include <optional>
#include <vector>

#include "common/commands/catalogue.h"
#include "common/data/remote_database.h"
#include "controller/core/authoring/module_library.h"
#include "controller/core/authoring/parameter_dialogs.h"
#include "controller/core/lists/list_editing.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

// A node of the command tree: its section (top-level node 0..7) and its index among the
// section's children, or -1 for the section node itself.
struct CommandNode {
  int section = 0;
  int index = -1;

  bool IsSection() const { return index < 0; }
};

class CommandAuthoring {
 public:
  CommandAuthoring(RemoteDatabase& database, const CommandCatalogue& catalogue,
                   ParameterDialogs& dialogs, UserNotices& notices, ListEditingUi& ui,
                   ModuleLibrary* modules = nullptr)
      : database_(database),
        catalogue_(catalogue),
        dialogs_(dialogs),
        notices_(notices),
        ui_(ui),
        modules_(modules) {}

  // Adds the command of the selected tree node to the selected button. Nothing happens
  // without a tree node (the context menu can be opened over an empty tree); without a
  // selected button, for a section node and for a command not available the user is told.
  // The scenario-switch commands go to all three scenarios, every other command to the
  // current one. A node of the modules section gets its whole command from the module
  // library (without one, nothing is added). Cancel in the dialog changes nothing.
  void AddCommand(std::optional<CommandNode> node);

  // Removes the commands whose rows are checked from the current scenario of the selected
  // button, after asking; the others keep their order. `checked` has one entry per row; rows
  // past its end count as not checked. With no button selected the scenario lists are empty,
  // so this reports the empty list like any other.
  void RemoveCheckedCommands(const std::vector<bool>& checked);

 private:
  // The command string of `node` from its parameter dialog, or nothing.
  std::optional<std::wstring> AskCommand(const CommandNode& node);
  void Refresh(ButtonRef button);

  RemoteDatabase& database_;
  const CommandCatalogue& catalogue_;
  ParameterDialogs& dialogs_;
  UserNotices& notices_;
  ListEditingUi& ui_;
  ModuleLibrary* modules_;
};

}  // namespace zorvik
