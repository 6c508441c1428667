// TP_prg, "Путь программы" (kind 12): the full path of a program, chosen through the open-file
// dialog ("Обзор"); the path field itself cannot be typed into. An empty path is accepted.
#pragma once

#include <optional>

#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

class ProgramPathDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TP_prg";
  ProgramPathDialog();
  std::optional<ProgramPathValues> Ask();

 protected:
  bool OnCommand(int control, int notification) override;

 private:
  void BrowseForProgram();
};

}  // namespace zorvik
