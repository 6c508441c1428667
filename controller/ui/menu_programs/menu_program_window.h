// The window TKV_MENUPROGRAM: the user's list of programs that the on-screen menu offers for
// opening a folder. Made once, shown modally from the main window's settings page; every close
// writes PREPEAR.BKV (both of its tables) to the path the program gave.
#pragma once

#include <string>

#include "common/win32/unique_handle.h"
#include "controller/core/database/prepear_file.h"
#include "controller/ui/base/window.h"
#include "controller/ui/menu_programs/open_program_dialog.h"

namespace zorvik {

class MenuProgramWindow : public ModalDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_MENUPROGRAM";
  static constexpr int kWidth = 754;
  static constexpr int kHeight = 570;
  // Pressing in this strip (picture or title) drags the window.
  static constexpr int kDragStripHeight = 34;

  // `tables` belong to the program (loaded at start-up); the window edits their program list.
  MenuProgramWindow(PrepearTables& tables, std::wstring prepear_path);
  ~MenuProgramWindow() override;

  // Shows the window (made ahead by Create, or now without an owner) and returns when the user
  // closed it, after the file was written.
  void ShowModal();

  // Whether the last close wrote the file; a failure was shown to the user.
  bool last_save_ok() const { return last_save_ok_; }
  // Where the close picture sits, in client coordinates.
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
  void ShowContextMenu(LPARAM screen_point);
  void OnClosePicture(UINT message, LPARAM client_point);
  void Save();
  void Paint();

  PrepearTables& tables_;
  std::wstring prepear_path_;
  OpenProgramDialog dialog_;
  HWND grid_ = nullptr;
  UniqueFont title_font_;
  HMENU context_menu_ = nullptr;
  bool close_pressed_ = false;  // the press began on the close picture
  bool last_save_ok_ = true;
};

}  // namespace zorvik
