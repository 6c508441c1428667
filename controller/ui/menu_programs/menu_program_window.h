// The window TKV_MENUPROGRAM: the user's list of programs that the on-screen menu offers for
// opening a folder. Made once, shown modally from the main window's settings page; it edits the
// list it is given and returns it, and the program stores it.
#pragma once

#include <functional>
#include <string>

#include "common/text_grid.h"
#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "controller/ui/menu_programs/open_program_dialog.h"

namespace zorvik {

class MenuProgramWindow : public ModalDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_MENUPROGRAM";
  static constexpr int kWidth = 754;
  static constexpr int kHeight = 570;
  // Pressing in this strip (picture or title) drags the window.
  static constexpr int kDragStripHeight = 34;

  MenuProgramWindow();
  ~MenuProgramWindow() override;

  // Shows the window (made ahead by Create, or now without an owner) with `programs` (the
  // program list of PREPEAR.BKV) and returns the list as the user left it on closing. Every
  // change is kept: the window has no cancel. `on_change` gets the list after each change, so
  // that the program can save it while the window stays open.
  TextGrid ShowModal(TextGrid programs,
                     std::function<void(const TextGrid&)> on_change = nullptr);
  // Where the close picture sits, in client coordinates (the screen's pixels).
  static RECT ClosePictureRect();

 protected:
  bool OnInit() override;
  void OnShow() override;
  bool OnCommand(int control, int notification) override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void FillGrid();
  int SelectedRow() const;
  void SelectRow(int row);
  void AddRow();
  void EditRow(int row);
  void DeleteSelectedRow();
  // Shows the list afresh with `row` selected and reports the change.
  void Changed(int row);
  void ShowContextMenu(LPARAM screen_point);
  void OnClosePicture(UINT message, LPARAM client_point);
  void Paint();

  TextGrid programs_;
  std::function<void(const TextGrid&)> on_change_;
  OpenProgramDialog dialog_;
  HWND grid_ = nullptr;
  UniqueFont title_font_;
  UniqueMenu context_menu_;
  bool close_pressed_ = false;  // the press began on the close picture
};

}  // namespace zorvik
