// Module commands: one command of an installed command module (.ZUL) turned into a command
// string that carries everything the executor needs, so that running it never opens the module
// file again.
//
//   message module: MODULE_.CMD____.<file>.<application>.<display>.<class>.message.wParam.lParam
//                   .delay.repeat
//   key module:     MODULE_.CMD1___.<class>.Alt.Ziva.Shift.key.delay.repeat.<display>
//
// where <text> is a counted text (its length as a number field, ".", the text) and the numbers
// are 7-character number fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/module/module_file.h"

namespace zorvik {

// What LoadModuleDetails read: the module as the module dialog shows it.
struct ModuleDetails {
  std::wstring file_name;  // name and extension, no folder
  CommandModule module;

  bool IsKeyModule() const { return module.header.IsKeyModule(); }
  // The names of the commands the dialog offers, one per command of the table.
  std::vector<std::wstring> CommandNames() const;
};

// LoadModuleDetails's result codes.
enum ModuleLoadCode : int {
  kMessageModuleLoaded = 0,
  kKeyModuleLoaded = -1,
  kNotZulModule = 1,       // the file does not begin with "ZUL" (or cannot be read)
  kUnknownZulFormat = 2,   // `VerFormat` above 1
  kUndecodableIcon = 3,    // the icon is no complete bitmap
};

// Reads the module `file_name` of `folder` (which ends with a backslash) in full.
int LoadModuleDetails(const std::wstring& folder, const std::wstring& file_name,
                      ModuleDetails& details);

// What the user chose in the module dialog.
struct ModuleChoice {
  int command = 0;  // the row of the command list
  int delay = 0;    // 0..40 pulses
  bool repeat = true;
  bool show_info = true;  // "Показывать информационное табло с именем команды при выполнении"
};

// The command string, or the message that refuses it: a message, wParam, lParam or key code
// that is no number between -999999 and 9999999 does not fit its 7-character field, and a
// string built from it would run something else.
struct ModuleCommandResult {
  std::wstring command;
  std::wstring refusal;
};

ModuleCommandResult BuildModuleCommand(const ModuleDetails& details, const ModuleChoice& choice);

}  // namespace zorvik
