// The main window TKV_Make in this process, over the real editor with a scripted host: what its
// menus offer for each kind of project, the table it shows, its keys, dropped files and closing.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_paths.h"
#include "common/testing/recording_notices.h"
#include "common/ui/testing/modal_script.h"
#include "common/ui/testing/pump_messages.h"
#include "maker/tests/project_samples.h"
#include "maker/tests/scripted_maker_host.h"
#include "maker/ui/main/maker_window.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// One item of an open popup menu as the test reads it: its text, and whether it is not grayed.
// Default equality lets a whole expected menu be checked with one EXPECT_EQ.
struct MenuItemSeen {
  std::wstring caption;
  bool enabled;
  bool operator==(const MenuItemSeen&) const = default;
};

// Carried through EnumChildWindows' LPARAM: the text sought, and the first child that has it.
struct ChildSearch {
  std::wstring text;
  HWND found = nullptr;
};

// Returning TRUE keeps the enumeration going; FALSE stops it at the first child whose whole text
// matches. Texts longer than 255 characters come back cut short and cannot match.
BOOL CALLBACK MatchText(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ChildSearch*>(data);
  wchar_t text[256] = {};
  GetWindowTextW(child, text, 256);
  if (search.text != text) return TRUE;
  search.found = child;
  return FALSE;
}

// EnumChildWindows also visits grandchildren. Captions must match exactly, trailing spaces
// included, so the menu button is "Файл " with its space. Gives null when no child matches.
HWND ChildWithText(HWND window, const std::wstring& text) {
  ChildSearch search{text};
  EnumChildWindows(window, MatchText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The visible list view of the window (the table of the project's kind).
HWND VisibleTable(HWND window) {
  // Only direct children are walked, in Z-order. The first visible list view wins, since at most
  // one of the two tables shows.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (std::wstring(name) == WC_LISTVIEWW && IsWindowVisible(child)) return child;
  }
  return nullptr;
}

// Up to 255 characters of one cell; a missing row or column leaves the text empty.
std::wstring CellText(HWND table, int row, int column) {
  wchar_t text[256] = {};
  ListView_GetItemText(table, row, column, text, 256);
  return text;
}

// The column headings in column order, read from the list view's header control.
std::vector<std::wstring> Headings(HWND table) {
  std::vector<std::wstring> headings;
  const HWND header = ListView_GetHeader(table);
  for (int i = 0; i < Header_GetItemCount(header); ++i) {
    wchar_t text[128] = {};
    HDITEMW item = {};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = 128;
    Header_GetItem(header, i, &item);
    headings.push_back(text);
  }
  return headings;
}

// Each test gets a fresh window over a real editor, with a scripted host and recorded notices.
// Members are built in declaration order: host_ and notices_ come before editor_, which takes
// them, and editor_ comes before window_. Destruction runs in reverse, so the window goes first.
class MakerWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    notices_.only_scripted = true;  // every question is scripted
    folder_ = fs::temp_directory_path() / "maker_window_test";
    // Leftovers of an earlier run are removed before the folder is made again.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // An empty start project opens the window with no project; a failure here ends the test before
    // it runs.
    ASSERT_TRUE(window_.Create(L""));
  }
  void TearDown() override {
    // A test may already have closed the window, for example the closing test, so it is destroyed
    // only if it still exists.
    if (IsWindow(window_.hwnd())) DestroyWindow(window_.hwnd());
    PumpFor(50);
    fs::remove_all(folder_);
  }

  // Writes `project` to folder_/name and returns the path. EXPECT is used because gtest's ASSERT
  // cannot be used in a function that returns a value.
  std::wstring Saved(const ModuleProject& project, const std::string& name) {
    const std::wstring path = (folder_ / name).wstring();
    EXPECT_TRUE(SaveProjectFile(path, project, {}, L"10:00"));
    return path;
  }
  // Every call overwrites the same open.mca. The window shows the editor's state only when
  // refreshed, so Refresh follows the open.
  void Open(const ModuleProject& project) {
    editor_.OpenStartProject(Saved(project, "open.mca"));
    window_.Refresh();
  }

  // The items of the menu that the menu button `button` opens, as shown; the menu is closed
  // without a choice.
  std::vector<MenuItemSeen> MenuOf(const wchar_t* button) {
    // Pressing the menu button starts the popup's modal loop, so the reading is queued beforehand
    // to run inside that loop. "#32768" is the system class of popup menus, and MN_GETHMENU gives
    // its menu. EndMenu closes it without a choice, which lets Press return.
    std::vector<MenuItemSeen> items;
    RunInNextModalLoop([&] {
      const HWND popup = FindWindowW(L"#32768", nullptr);
      const HMENU menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
      for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[256] = {};
        GetMenuStringW(menu, i, caption, 256, MF_BYPOSITION);
        // Only MF_GRAYED counts: an item that is disabled but not grayed would be read as enabled.
        items.push_back({caption, !(GetMenuState(menu, i, MF_BYPOSITION) & MF_GRAYED)});
      }
      EndMenu();
    });
    Press(button);
    return items;
  }

  // BM_CLICK clicks the button, so its parent gets the command as from a real click; the pump then
  // lets the window finish what it posted. ASSERT_NE leaves only this helper, not the test.
  void Press(const wchar_t* button) {
    const HWND control = ChildWithText(window_.hwnd(), button);
    ASSERT_NE(control, nullptr);
    SendMessageW(control, BM_CLICK, 0, 0);
    PumpFor(100);
  }

  // Keeps only the enabled flags, so menus can be checked without their captions.
  static std::vector<bool> EnabledStates(const std::vector<MenuItemSeen>& items) {
    std::vector<bool> states;
    for (const auto& item : items) states.push_back(item.enabled);
    return states;
  }

  fs::path folder_;
  ScriptedMakerHost host_;
  RecordingNotices notices_;
  MakerEditor editor_{host_, notices_, {}, L"C:\\"};
  MakerWindow window_{editor_};
};

TEST_F(MakerWindowTest, TheWindowIsTheMakersBorderlessOne) {
  wchar_t caption[128] = {};
  GetWindowTextW(window_.hwnd(), caption, 128);
  EXPECT_STREQ(caption, L"Maker command application for Zorvik (ver 2+) V  1 ");
  EXPECT_EQ(FindWindowW(L"TKV_Make", nullptr), window_.hwnd());
  EXPECT_FALSE(GetWindowLongW(window_.hwnd(), GWL_STYLE) & WS_CAPTION);
  // With no project, neither table is visible.
  EXPECT_EQ(VisibleTable(window_.hwnd()), nullptr);  // no project, no table
  EXPECT_FALSE(IsWindowVisible(ChildWithText(window_.hwnd(), L"Внимание! Значения должны")));
}

// Without a project, only "Новый проект" and "Открыть проект" can be chosen; every other command
// below is refused with the notice "Нет проекта  ".
TEST_F(MakerWindowTest, WithoutAProjectOnlyTheFileMenuOpens) {
  const std::vector<MenuItemSeen> file = {
      {L"Новый проект", true},
      {L"Открыть проект", true},
      {L"Сохранить проект как...", false},
      {L"Сохранить проект", false},
      {L"Конвертировать в фаил *.Zul Zorvik", false},
      {L"Конвертировать в фаил *.ZUL + инсталляция EXE", false}};
  EXPECT_EQ(MenuOf(L"Файл "), file);

  for (const wchar_t* button : {L"Объекты ", L"Операции ", L"Добавить ко-ду.", L"Удалить вы-ое",
                                L"Добав-ие строк"}) {
    // The record is cleared before each press, so the count of one covers that button alone.
    notices_.shown.clear();
    Press(button);
    // The UTF-8 caption names the failing button in the message.
    ASSERT_EQ(notices_.Told().size(), 1u) << ToUtf8(button);
    EXPECT_EQ(notices_.Told()[0].caption, L"Нет проекта  ");
  }
}

// A new project is of the message kind and has no file: "Save as" is enabled while "Save"
// (position 3) is not, all 20 operations are enabled, and the decimal-value warning shows. Opening
// a saved key project enables "Save", grays the 11 message-only operations and hides the warning.
TEST_F(MakerWindowTest, MenusFollowTheProjectsKindAndFile) {
  editor_.NewProject();  // a message project, never saved
  window_.Refresh();
  const std::vector<MenuItemSeen> file = MenuOf(L"Файл ");
  EXPECT_EQ(EnabledStates(file), (std::vector<bool>{true, true, true, false, true, true}));
  const std::vector<MenuItemSeen> objects = MenuOf(L"Объекты ");
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].caption,
            L"Заполнить сведения о модуле команд  *.Zul (Авторство,версия,пиктограмма и др.)");
  std::vector<MenuItemSeen> operations = MenuOf(L"Операции ");
  ASSERT_EQ(operations.size(), 20u);
  EXPECT_EQ(EnabledStates(operations), std::vector<bool>(20, true));
  EXPECT_TRUE(IsWindowVisible(ChildWithText(window_.hwnd(), L"Внимание! Значения должны")));
  EXPECT_TRUE(IsWindowVisible(ChildWithText(window_.hwnd(), L"быть в десятичной системе")));

  Open(SampleKeyProject());
  EXPECT_TRUE(EnabledStates(MenuOf(L"Файл "))[3]) << "a project with a file saves to it";
  operations = MenuOf(L"Операции ");
  ASSERT_EQ(operations.size(), 20u);
  // Collects the grayed captions in menu order, so the expected list must keep that order.
  std::vector<std::wstring> message_only;
  for (const MenuItemSeen& item : operations) {
    if (!item.enabled) message_only.push_back(item.caption);
  }
  EXPECT_EQ(message_only, (std::vector<std::wstring>{
                              L"Заполнить однородными данными колонку \"Msg\"",
                              L"Заполнить однородными данными колонку \"Msg\" (только выделенное)",
                              L"Заполнить из txt файла колонку \"WParam\"",
                              L"Заполнить однородными данными колонку \"wParam\"",
                              L"Заполнить однородными данными колонку \"wParam\" (только выделенное)",
                              L"Заполнить из txt файла колонку \"IParam\"",
                              L"Заполнить однородными данными колонку \"IParam\"",
                              L"Заполнить однородными данными колонку \"IParam\" (только выделенное)",
                              L"Отсортировать по сообщению для программы (Msg)",
                              L"Отсортировать по значению WParam",
                              L"Отсортировать по значению IParam"}));
  EXPECT_FALSE(IsWindowVisible(ChildWithText(window_.hwnd(), L"Внимание! Значения должны")));
}

TEST_F(MakerWindowTest, TheTableShowsTheProjectsRowsUnderItsKindsHeadings) {
  Open(SampleKeyProject());
  HWND table = VisibleTable(window_.hwnd());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Headings(table), (std::vector<std::wstring>{L"№", L"Название команды",
                                                         L"Класс окна посылаемой команды",
                                                         L"Клавиша", L"Alt", L"Ziva", L"Sift"}));
  ASSERT_EQ(ListView_GetItemCount(table), 2);
  EXPECT_EQ(CellText(table, 1, 3), L"Numeric keypad 5");
  EXPECT_EQ(CellText(table, 0, 6), L"+");

  Open(SampleMessageProject());
  table = VisibleTable(window_.hwnd());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Headings(table).back(), L"lParam");
  EXPECT_EQ(CellText(table, 0, 4), L"40045");
}

// SetRow fills rows 2 to 4, giving five rows. Rows 1 and 2 (zero-based) are selected, the question
// names them 1-based as "2 по 3", and three rows are left. The № cell of the third row then reads
// "3", not the "5" given to that row, so the numbers follow the rows' new places.
TEST_F(MakerWindowTest, DeleteInTheTableAsksForTheSelectedRange) {
  ModuleProject project = SampleMessageProject();
  for (int row = 2; row < 5; ++row) {
    SetRow(project, row, {std::to_wstring(row + 1), L"n", L"k", L"WM_USER", L"0", L"0"});
  }
  Open(project);
  const HWND table = VisibleTable(window_.hwnd());
  // Row 1 is the current row and row 2 is also selected, so the range spans the first to the last
  // selected row.
  ListView_SetItemState(table, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(table, 2, LVIS_SELECTED, LVIS_SELECTED);
  SetFocus(table);
  notices_.answers = {NoticeAnswer::kYes};
  // The list view reports a WM_KEYDOWN to its parent as LVN_KEYDOWN, and that is how the window
  // sees Delete.
  SendMessageW(table, WM_KEYDOWN, VK_DELETE, 0);
  PumpFor(100);
  ASSERT_EQ(notices_.questions.size(), 1u);
  EXPECT_EQ(notices_.questions[0].first, L"Удалить c 2 по 3 записи");
  EXPECT_EQ(ListView_GetItemCount(table), 3);
  EXPECT_EQ(CellText(table, 2, 0), L"3");
}

// An HDROP of `files`, as the shell hands it over.
HDROP DropOf(const std::vector<std::wstring>& files) {
  std::wstring names;
  // `file + L'\0'` appends the NUL character itself; the extra NUL after the loop ends the list.
  for (const auto& file : files) names += file + L'\0';
  names += L'\0';
  const size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(),
         names.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST_F(MakerWindowTest, DroppedFilesOpenInTurnAskingToSaveChangesBeforeEach) {
  ModuleProject first = SampleMessageProject();
  first.author = L"first";
  ModuleProject second = SampleKeyProject();
  const std::vector<std::wstring> files = {Saved(first, "a.mca"), Saved(second, "b.mca"),
                                           Saved(first, "c.mca")};
  editor_.NewProject();
  // The scripted host gives this command to AddCommand.
  host_.message_command = MessageCommand{L"x", L"y", L"WM_USER", 0, 0};
  editor_.AddCommand();
  notices_.answers = {NoticeAnswer::kNo};
  SendMessageW(window_.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(files)), 0);
  EXPECT_EQ(notices_.questions.size(), 1u);  // the later ones had no changes
  EXPECT_EQ(editor_.path(), files[2]);
  EXPECT_EQ(editor_.project().author, L"first");
  EXPECT_EQ(ListView_GetItemCount(VisibleTable(window_.hwnd())), 2);

  // Changed again, and the question cancelled: nothing opens.
  editor_.AddCommand();
  // Cancel stops the drop before anything opens, so c.mca stays open.
  notices_.answers = {NoticeAnswer::kCancel};
  SendMessageW(window_.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({files[1]})), 0);
  EXPECT_EQ(editor_.path(), files[2]);
}

// With unsaved changes, Cancel keeps the window. No closes it, and a WM_QUIT then waits in the
// queue.
TEST_F(MakerWindowTest, ClosingAsksToSaveChangesAndCancelKeepsTheWindow) {
  editor_.NewProject();
  host_.message_command = MessageCommand{};
  editor_.AddCommand();
  notices_.answers = {NoticeAnswer::kCancel};
  SendMessageW(window_.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window_.hwnd()));
  notices_.answers = {NoticeAnswer::kNo};
  SendMessageW(window_.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window_.hwnd()));
  MSG quit;
  // PM_REMOVE takes the WM_QUIT out of the queue, so it cannot end later message pumping in this
  // process.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace zorvik
