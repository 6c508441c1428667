// Module projects for the maker's tests.
#pragma once

#include "common/testing/test_bitmap.h"
#include "maker/core/module_project.h"

namespace zorvik {

// Writes cells into `row` starting at column 0, first growing the table to row + 1 rows with its
// column count unchanged; a table that is already large enough is left alone.
inline void SetRow(ModuleProject& project, int row, std::initializer_list<std::wstring> cells) {
  if (project.table.RowCount() <= row) project.table.SetSize(project.table.ColCount(), row + 1);
  int column = 0;
  for (const auto& cell : cells) project.table.SetCell(column++, row, cell);
}

// Two command rows whose message names differ only in letter case, with one negative wParam.
inline ModuleProject SampleMessageProject() {
  ModuleProject project = ModuleProject::Empty(kMessageProject);
  project.author = L"Автор";
  project.application = L"Winamp";
  project.version = 1.2;
  project.mark = L"заметки";
  project.icon = TestBitmap(16, 16);
  project.skip_color = true;
  project.color = 0x00FF00FF;
  SetRow(project, 0, {L"1", L"Play", L"Winamp v1.x", L"WM_COMMAND", L"40045", L"0"});
  SetRow(project, 1, {L"2", L"Стоп", L"Winamp v1.x", L"wm_command", L"-5", L"7"});
  return project;
}

inline ModuleProject SampleKeyProject() {
  ModuleProject project = ModuleProject::Empty(kKeyProject);
  project.author = L"Автор";
  project.application = L"Media Player";
  project.version = 2;
  project.icon = TestBitmap(16, 16);
  SetRow(project, 0, {L"1", L"Пауза", L"WMPlayerApp", L"ENTER", L"+", L"", L"+"});
  // The blank in "+ " is trimmed when a multi-row block is read, which the round-trip test allows
  // for.
  SetRow(project, 1, {L"2", L"Вперёд", L"WMPlayerApp", L"Numeric keypad 5", L"+ ", L"+", L""});
  return project;
}

}  // namespace zorvik
