// The real window and dialog on the Wine display, driven from a second thread with the
// messages a user's clicks and typing would produce, while the test thread runs the modal loop.
// ZORVIK_SHOT_PAUSE_MS=n pauses n ms at the moments worth a screenshot (printed as "SHOT ...").
#include "controller/ui/menu_programs/menu_program_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/ui/testing/borderless_checks.h"
#include "common/ui/testing/drive_from_thread.h"
#include "common/ui/testing/file_chooser.h"
#include "controller/core/menu_programs/program_list.h"
#include "controller/ui/menu_programs/menu_programs_res.h"

namespace zorvik {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

std::vector<ProgramEntry> GridRows(HWND grid) {
  std::vector<ProgramEntry> rows;
  const int count = static_cast<int>(SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    std::wstring cells[2];
    for (int column = 0; column < 2; ++column) {
      wchar_t text[1024] = {};
      LVITEMW item = {};
      item.iSubItem = column;
      item.pszText = text;
      item.cchTextMax = 1024;
      SendMessageW(grid, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
      cells[column] = text;
    }
    rows.push_back({cells[0], cells[1]});
  }
  return rows;
}

std::vector<ProgramEntry> TableRows(const TextGrid& grid) {
  std::vector<ProgramEntry> rows;
  for (int row = 0; row < grid.RowCount(); ++row) rows.push_back(ProgramAt(grid, row));
  return rows;
}

// Opens the program dialog (through the add button or a double click on a row), checks what
// it shows, types the entry and presses the given button.
class ProgramDialogDriver {
 public:
  explicit ProgramDialogDriver(HWND dialog) : dialog_(dialog) {}
  bool opened() const { return dialog_ != nullptr; }
  ProgramEntry Fields() const {
    return {WindowTextOf(GetDlgItem(dialog_, IDC_PROGRAM_PATH)),
            WindowTextOf(GetDlgItem(dialog_, IDC_PROGRAM_NAME))};
  }
  void Type(const ProgramEntry& entry) {
    SetWindowTextW(GetDlgItem(dialog_, IDC_PROGRAM_PATH), entry.path.c_str());
    SetWindowTextW(GetDlgItem(dialog_, IDC_PROGRAM_NAME), entry.name.c_str());
  }
  void Press(int button) {
    PostMessageW(GetDlgItem(dialog_, button), BM_CLICK, 0, 0);
    WaitFor([&] { return !IsWindow(dialog_); });
  }

 private:
  HWND dialog_;
};

class MenuProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"zorvik_menu_programs_" +
              std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++counter_);
    CreateDirectoryW(folder_.c_str(), nullptr);
    ui_thread_ = GetCurrentThreadId();
  }
  void TearDown() override { RemoveDirectoryW(folder_.c_str()); }

  // Shows the window modally with `programs` on this thread while `script` drives it from
  // another, and returns the list the window gave back. A script that fails half-way leaves the
  // window open: it is closed then, so the loop always ends.
  TextGrid Run(MenuProgramWindow& window, const TextGrid& programs,
               const std::function<void(HWND)>& script,
               std::function<void(const TextGrid&)> on_change = nullptr) {
    std::thread driver([&] {
      HWND shown = WaitForVisible(MenuProgramWindow::kClassName, nullptr);
      EXPECT_NE(shown, nullptr) << "the window did not appear";
      if (shown) script(shown);
      if (IsWindowVisible(window.hwnd())) {
        ADD_FAILURE() << "the script left the window open";
        EnumThreadWindows(ui_thread_, CancelIfDialog, 0);
        PostMessageW(window.hwnd(), WM_CLOSE, 0, 0);
      }
    });
    TextGrid edited = window.ShowModal(programs, std::move(on_change));
    driver.join();
    return edited;
  }

  // Closes the window with `message` and waits until it is hidden.
  static void CloseWith(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    PostMessageW(window, message, wparam, lparam);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window); }));
  }

  static BOOL CALLBACK CancelIfDialog(HWND open, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(open, name, 16);
    if (std::wstring(name) == kDialogClass && IsWindowVisible(open)) {
      PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
  }

  ProgramDialogDriver OpenAddDialog(HWND window) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_ADD_PROGRAM, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_ADD_PROGRAM)));
    return ProgramDialogDriver(WaitForVisible(kDialogClass, L"Добавление программы"));
  }

  ProgramDialogDriver DoubleClickRow(HWND window, int row) {
    HWND grid = GetDlgItem(window, IDC_PROGRAM_GRID);
    RECT bounds = {};
    bounds.left = LVIR_BOUNDS;
    SendMessageW(grid, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    const LPARAM at = MAKELPARAM(bounds.left + 40, (bounds.top + bounds.bottom) / 2);
    PostMessageW(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(grid, WM_LBUTTONUP, 0, at);
    return ProgramDialogDriver(WaitForVisible(kDialogClass, L"Редактирование "));
  }

  // Right-clicks the selected row's context menu open and chooses its only item; returns the
  // item's text.
  std::wstring DeleteThroughContextMenu(HWND window, int row) {
    HWND grid = GetDlgItem(window, IDC_PROGRAM_GRID);
    LVITEMW select = {};
    select.stateMask = select.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(grid, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&select));
    RECT bounds = {};
    bounds.left = LVIR_BOUNDS;
    SendMessageW(grid, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    POINT at = {bounds.left + 40, (bounds.top + bounds.bottom) / 2};
    ClientToScreen(grid, &at);
    PostMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid), MAKELPARAM(at.x, at.y));
    HWND menu = WaitForVisible(L"#32768", nullptr);
    if (!menu) return L"(no menu)";
    wchar_t item[64] = {};
    GetMenuStringW(reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)), 0, item, 64,
                   MF_BYPOSITION);
    // The menu's own loop reads the keys of the whole thread.
    PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    WaitFor([&] { return !IsWindowVisible(menu); });
    return item;
  }

  void ClickClosePicture(HWND window) {
    const RECT close = MenuProgramWindow::ClosePictureRect();
    const LPARAM at = MAKELPARAM((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    CloseWith(window, WM_LBUTTONUP, 0, at);
  }

  static inline int counter_ = 0;
  std::wstring folder_;
  const TextGrid empty_list_{2, 1};  // as PREPEAR.BKV stores an empty list
  DWORD ui_thread_ = 0;
};

const ProgramEntry kTotal{L"C:\\Program Files\\Total Commander\\TOTALCMD.EXE", L"Тотал"};
const ProgramEntry kExplorer{L"C:\\WINDOWS\\explorer.exe", L"Проводник"};
const ProgramEntry kFar{L"C:\\Far\\Far.exe", L"Фар"};
const ProgramEntry kFarRenamed{L"D:\\Far3\\Far.exe", L"Фар 3"};

TEST_F(MenuProgramWindowTest, IsABorderlessCentredWindowWithTheTwoColumnGrid) {
  MenuProgramWindow window;
  ASSERT_TRUE(window.Create(nullptr));
  const TextGrid edited = Run(window, empty_list_, [&](HWND shown) {
    EXPECT_EQ(WindowTextOf(shown), L"Список программ для открытия папок через меню");
    ExpectBorderlessCentred(shown, 754, 570);

    HWND grid = GetDlgItem(shown, IDC_PROGRAM_GRID);
    EXPECT_EQ(GetWindowLongW(grid, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(SendMessageW(grid, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
    const wchar_t* headings[] = {L"Путь программы", L"Заданое имя программы"};
    for (int column = 0; column < 2; ++column) {
      wchar_t text[64] = {};
      LVCOLUMNW lvc = {};
      lvc.mask = LVCF_TEXT | LVCF_WIDTH;
      lvc.pszText = text;
      lvc.cchTextMax = 64;
      SendMessageW(grid, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&lvc));
      EXPECT_STREQ(text, headings[column]);
      EXPECT_EQ(lvc.cx, 350);
    }
    EXPECT_EQ(WindowTextOf(GetDlgItem(shown, IDC_ADD_PROGRAM)), L"Добавить прогр.");
    EXPECT_EQ(WindowTextOf(GetDlgItem(shown, IDOK)), L"Ok");
    // The empty list is one row of empty cells, as stored.
    EXPECT_EQ(GridRows(grid), std::vector<ProgramEntry>{ProgramEntry{}});

    // Dragged by the top strip, but not by the close picture or below the strip.
    auto hit = [&](int x, int y) {
      POINT at = {x, y};
      ClientToScreen(shown, &at);
      return SendMessageW(shown, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    };
    const RECT close = MenuProgramWindow::ClosePictureRect();
    EXPECT_EQ(hit(200, 5), HTCAPTION);
    EXPECT_EQ(hit(200, 33), HTCAPTION);
    EXPECT_EQ(hit(200, 34), HTCLIENT);
    EXPECT_EQ(hit(close.left + 3, close.top + 3), HTCLIENT);
    CloseWith(shown, WM_KEYDOWN, VK_ESCAPE);  // Esc closes like "Ok"
  });
  EXPECT_EQ(edited, empty_list_);
}

TEST_F(MenuProgramWindowTest, AddEditDeleteThenOkGivesTheEditedList) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  MenuProgramWindow window;
  ASSERT_TRUE(window.Create(owner));
  // What the window reports after each change, for the program to save while it stays open.
  std::vector<std::vector<ProgramEntry>> reported;
  const auto report = [&](const TextGrid& programs) { reported.push_back(TableRows(programs)); };
  const TextGrid edited = Run(window, empty_list_, [&](HWND shown) {
    EXPECT_FALSE(IsWindowEnabled(owner)) << "shown modally";
    HWND grid = GetDlgItem(shown, IDC_PROGRAM_GRID);

    // The first program fills the empty row; the fields then keep their last contents.
    ProgramDialogDriver add = OpenAddDialog(shown);
    ASSERT_TRUE(add.opened());
    HWND dialog = FindWindowW(kDialogClass, L"Добавление программы");
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDC_PROGRAM_PATH_LABEL)), L"Путь программы");
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDC_PROGRAM_NAME_LABEL)),
              L"Любое имя программы, которое будет отображаться в списке меню ");
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDC_BROWSE_PROGRAM)), L"Открыть");
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDOK)), L"Ок");
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDCANCEL)), L"Отмена");
    add.Type(kTotal);
    add.Press(IDOK);
    EXPECT_EQ(GridRows(grid), std::vector<ProgramEntry>{kTotal});

    ProgramEntry last = kTotal;
    for (const ProgramEntry& next : {kExplorer, kFar}) {
      ProgramDialogDriver again = OpenAddDialog(shown);
      ASSERT_TRUE(again.opened());
      EXPECT_EQ(again.Fields(), last);
      again.Type(next);
      again.Press(IDOK);
      last = next;
    }
    EXPECT_EQ(GridRows(grid), (std::vector<ProgramEntry>{kTotal, kExplorer, kFar}));

    // Cancel changes nothing, though the typed texts stay in the fields.
    ProgramDialogDriver cancelled = OpenAddDialog(shown);
    ASSERT_TRUE(cancelled.opened());
    EXPECT_EQ(cancelled.Fields(), kFar);
    cancelled.Type({L"C:\\x.exe", L"x"});
    cancelled.Press(IDCANCEL);
    EXPECT_EQ(GridRows(grid), (std::vector<ProgramEntry>{kTotal, kExplorer, kFar}));
    PauseForScreenshot("list");

    // A double click edits that row, the dialog showing its cells.
    ProgramDialogDriver edit = DoubleClickRow(shown, 2);
    ASSERT_TRUE(edit.opened());
    EXPECT_EQ(edit.Fields(), kFar);
    edit.Type(kFarRenamed);
    PauseForScreenshot("edit-dialog");
    edit.Press(IDOK);
    EXPECT_EQ(GridRows(grid), (std::vector<ProgramEntry>{kTotal, kExplorer, kFarRenamed}));

    EXPECT_EQ(DeleteThroughContextMenu(shown, 0), L"Удалить");
    EXPECT_EQ(GridRows(grid), (std::vector<ProgramEntry>{kExplorer, kFarRenamed}));

    CloseWith(GetDlgItem(shown, IDOK), BM_CLICK);
    EXPECT_FALSE(IsWindowVisible(shown));
  }, report);

  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(TableRows(edited), (std::vector<ProgramEntry>{kExplorer, kFarRenamed}));
  // Three additions, the edit and the deletion; the cancelled addition reports nothing.
  using Rows = std::vector<ProgramEntry>;
  EXPECT_EQ(reported, (std::vector<Rows>{{kTotal},
                                         {kTotal, kExplorer},
                                         {kTotal, kExplorer, kFar},
                                         {kTotal, kExplorer, kFarRenamed},
                                         {kExplorer, kFarRenamed}}));
  DestroyWindow(owner);
}

TEST_F(MenuProgramWindowTest, DeletingTheOnlyRowLeavesOneEmptyRowAndTheWindowIsReused) {
  TextGrid programs = empty_list_;
  AddProgram(programs, kTotal);
  MenuProgramWindow window;
  ASSERT_TRUE(window.Create(nullptr));
  const TextGrid emptied = Run(window, programs, [&](HWND shown) {
    EXPECT_EQ(GridRows(GetDlgItem(shown, IDC_PROGRAM_GRID)), std::vector<ProgramEntry>{kTotal});
    DeleteThroughContextMenu(shown, 0);
    EXPECT_EQ(GridRows(GetDlgItem(shown, IDC_PROGRAM_GRID)),
              std::vector<ProgramEntry>{ProgramEntry{}});
    ClickClosePicture(shown);
  });
  EXPECT_EQ(emptied, empty_list_);

  // Shown again, the same window lists the list it is given now.
  programs = empty_list_;
  AddProgram(programs, kFar);
  const HWND first = window.hwnd();
  const TextGrid kept = Run(window, programs, [&](HWND shown) {
    EXPECT_EQ(shown, first);
    EXPECT_EQ(GridRows(GetDlgItem(shown, IDC_PROGRAM_GRID)), std::vector<ProgramEntry>{kFar});
    CloseWith(shown, WM_CLOSE);
  });
  EXPECT_EQ(kept, programs);
}

TEST_F(MenuProgramWindowTest, BrowseButtonPutsTheChosenProgramsFullPathIntoTheField) {
  const std::wstring program = folder_ + L"\\Player.exe";
  HANDLE file = CreateFileW(program.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);

  MenuProgramWindow window;
  ASSERT_TRUE(window.Create(nullptr));
  const TextGrid edited = Run(window, empty_list_, [&](HWND shown) {
    ProgramDialogDriver add = OpenAddDialog(shown);
    ASSERT_TRUE(add.opened());
    HWND dialog = FindWindowW(kDialogClass, L"Добавление программы");
    PostMessageW(GetDlgItem(dialog, IDC_BROWSE_PROGRAM), BM_CLICK, 0, 0);
    const HWND chooser = WaitForFileChooser(dialog);
    ASSERT_NE(chooser, nullptr) << "no file dialog";
    PauseForScreenshot("file-dialog");
    ASSERT_TRUE(ChooseFile(chooser, program));
    EXPECT_EQ(_wcsicmp(add.Fields().path.c_str(), program.c_str()), 0) << add.Fields().path;
    add.Press(IDOK);
    CloseWith(shown, WM_CLOSE);
  });
  ASSERT_EQ(edited.RowCount(), 1);
  EXPECT_EQ(_wcsicmp(edited.Cell(0, 0).c_str(), program.c_str()), 0);
  DeleteFileW(program.c_str());
}

}  // namespace
}  // namespace zorvik
