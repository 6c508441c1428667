// The module maker's main window `TKV_Make`: a borderless picture window dragged by its top
// strip, with its close and minimise buttons, the menu buttons "Файл ", "Объекты " and
// "Операции ", the command table of the project's kind and the buttons under it. It mirrors the
// editor and passes every command of its menus, buttons and keys on to it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "common/suite_contract.h"
#include "common/ui/skinned_window.h"
#include "common/ui/window.h"
#include "common/ui/window_look.h"
#include "common/win32/unique_handle.h"
#include "maker/core/maker_editor.h"

namespace zorvik {

class MakerWindow : public Window {
 public:
  explicit MakerWindow(MakerEditor& editor);
  // The controls use the fonts until the window is gone.
  ~MakerWindow() override { Destroy(); }

  // Creates and shows the window; `start_project`, when not empty, is opened once it is shown.
  bool Create(const std::wstring& start_project);
  // Shows the editor's state: the table of the project's kind, the warning labels.
  void Refresh();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls();
  HWND MakeButton(const wchar_t* text, int id, int x, int y, int width, int height,
                  ButtonPicture picture = ButtonPicture::kNone);
  HWND MakeTable(int id, int kind);
  HWND MakeLabel(const wchar_t* text, int x, int y, int width);
  HWND VisibleTable() const;
  void ShowMenu(int menu_button);
  void OnCommand(int id);
  void OnMenuItem(int item);
  void OnTableNotify(const NMHDR* header);
  void OnDropFiles(HDROP drop);
  // The selected rows from the first to the last; the current row when none is selected.
  RowRange SelectedRows() const;
  int CurrentRow() const;
  void Paint();

  MakerEditor& editor_;
  std::wstring start_project_;
  HWND message_table_ = nullptr, key_table_ = nullptr;
  HWND warning_labels_[2] = {};
  UniqueFont title_font_, text_font_, bold_font_;
  WindowSkin skin_;
  BackgroundBrushes label_brushes_;
};

}  // namespace zorvik
