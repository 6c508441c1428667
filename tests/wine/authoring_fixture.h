// The command page of the real controller driven as a user would: a remote with three buttons,
// a button chosen in the list, a node in the command tree, the add button, the dialogs'
// buttons and message boxes pressed with the mouse; the saved PULT.PUL read back.
#pragma once

#include <optional>

#include "tests/wine/controller_fixture.h"
#include "tests/wine/other_process.h"

namespace zorvik {
namespace {

constexpr int kRemoteList = 100;
constexpr int kButtonList = 101;
constexpr int kCommandTree = 124;
constexpr int kScenarioTabs = 120;
constexpr int kFirstScenarioList = 121;
constexpr wchar_t kWarningCaption[] = L"Предупреждение! ";

void Pause(int milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

void ClickAt(POINT at) {
  SetCursorPos(at.x, at.y);
  Pause(100);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  Pause(300);
}

POINT Centre(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ClickControl(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  ClickAt(Centre(rect));
}

// A value as a failure message shows it, texts in UTF-8.
inline std::string Shown(const std::wstring& text);
template <typename Value>
std::string Shown(const Value& value);
template <typename First, typename Second>
std::string Shown(const std::pair<First, Second>& pair);
template <typename Item>
std::string Shown(const std::vector<Item>& items);

inline std::string Shown(const std::wstring& text) {
  std::string shown(1, '"');
  shown += ToUtf8(text);
  shown += '"';
  return shown;
}
template <typename Value>
std::string Shown(const Value& value) {
  return ::testing::PrintToString(value);
}
template <typename First, typename Second>
std::string Shown(const std::pair<First, Second>& pair) {
  std::string shown(1, '(');
  shown += Shown(pair.first);
  shown += ", ";
  shown += Shown(pair.second);
  shown += ')';
  return shown;
}
template <typename Item>
std::string Shown(const std::vector<Item>& items) {
  std::string shown(1, '{');
  for (const Item& item : items) {
    if (shown.size() > 1) shown += ", ";
    shown += Shown(item);
  }
  shown += '}';
  return shown;
}

// Waits until `read()` gives `expected`; fails with what it gave last when it never does.
template <typename Read, typename Value>
::testing::AssertionResult Reads(Read read, const Value& expected) {
  if (PumpUntil([&] { return read() == expected; }, 10000)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "reads " << Shown(read());
}

// Whether a click at `at` would reach `control` now: it shows and takes input, its window takes
// input, its window is in front at the point, no other window covering it, and no other window
// holds the mouse. (Its window need not be the active one: a click activates it, as a user's
// would. For another program's windows WindowFromPoint gives the first child at the point, a
// group box too, rather than the control the click reaches, so only the top-level window is
// compared. An in-place tip passes clicks on.)
bool ReadyForClick(HWND control, POINT at) {
  const HWND window = GetAncestor(control, GA_ROOT);
  RECT rect;
  GetWindowRect(control, &rect);
  const HWND hit = WindowFromPoint(at);
  wchar_t hit_class[32] = {};
  GetClassNameW(hit, hit_class, 32);
  GUITHREADINFO front = {};
  front.cbSize = sizeof front;
  const HWND capture = GetGUIThreadInfo(0, &front) ? front.hwndCapture : nullptr;
  return IsWindowVisible(control) && IsWindowEnabled(control) && IsWindowEnabled(window) &&
         PtInRect(&rect, at) &&
         (GetAncestor(hit, GA_ROOT) == window || lstrcmpW(hit_class, TOOLTIPS_CLASSW) == 0) &&
         (!capture || GetAncestor(capture, GA_ROOT) == window);
}

// Clicks `control` at `at` (its centre unless given) once the click would reach it, as a user
// waits for a button to be enabled and its window to show in front before clicking.
::testing::AssertionResult ClickWhenReady(HWND control, std::optional<POINT> at = std::nullopt) {
  if (!control) return ::testing::AssertionFailure() << "no control to click";
  const auto point = [&] {
    if (at) return *at;
    RECT rect;
    GetWindowRect(control, &rect);
    return Centre(rect);
  };
  if (!PumpUntil([&] { return ReadyForClick(control, point()); }, 10000)) {
    const HWND root = GetAncestor(control, GA_ROOT);
    wchar_t covering[64] = {};
    GUITHREADINFO front = {};
    front.cbSize = sizeof front;
    GetGUIThreadInfo(0, &front);
    GetClassNameW(GetAncestor(WindowFromPoint(point()), GA_ROOT), covering, 64);
    return ::testing::AssertionFailure()
           << "the control never took the click: shown " << IsWindowVisible(control) << ", enabled "
           << IsWindowEnabled(control) << ", its window enabled " << IsWindowEnabled(root)
           << ", in front at the point of " << ToUtf8(covering) << ", the mouse held by "
           << (front.hwndCapture ? "a window" : "none");
  }
  ClickAt(point());
  return ::testing::AssertionSuccess();
}

// Clicks `target` to the front while `dialog`, which follows the window in front, shows: first
// the dialog is in front, as it puts itself when it opens, then the click brings the target.
// Without a window manager Wine may hand the front back to a dialog just shown when the X focus
// event of its opening arrives after the click; a person then clicks again, and so does this,
// three times at most.
inline ::testing::AssertionResult ClickToFront(HWND dialog, HWND target) {
  for (int click = 0; click < 3; ++click) {
    if (!PumpUntil([&] { return GetForegroundWindow() == dialog; }, 10000)) {
      return ::testing::AssertionFailure() << "the dialog never came to the front";
    }
    if (auto clicked = ClickWhenReady(target); !clicked) return clicked;
    if (PumpUntil([&] { return GetForegroundWindow() == target; }, 3000)) {
      return ::testing::AssertionSuccess();
    }
  }
  wchar_t front[64] = {};
  GetClassNameW(GetForegroundWindow(), front, 64);
  return ::testing::AssertionFailure()
         << "three clicks did not bring the window to the front: " << ToUtf8(front) << " is";
}

// The window that has the keyboard focus in the thread of `window` (of any program).
inline HWND FocusIn(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus
                                                                            : nullptr;
}

struct ChildSearch {
  const wchar_t* text;
  HWND found = nullptr;
};

BOOL CALLBACK MatchChildText(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ChildSearch*>(data);
  if (Text(child) != search.text || !IsWindowVisible(child)) return TRUE;
  search.found = child;
  return FALSE;
}

// A visible control of `window` with exactly this text.
HWND ChildWithText(HWND window, const wchar_t* text) {
  ChildSearch search{text};
  EnumChildWindows(window, MatchChildText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The visible window of `window_class` (and `caption`, unless null), waited for.
HWND WaitForWindow(const wchar_t* window_class, const wchar_t* caption = nullptr) {
  HWND found = nullptr;
  PumpUntil(
      [&] {
        found = FindWindowW(window_class, caption);
        return found && IsWindowVisible(found);
      },
      5000);
  return found && IsWindowVisible(found) ? found : nullptr;
}

}  // namespace

// The test window's class is registered once per process, so its procedure and what it records
// are one for every test file of the program.
inline std::vector<WPARAM> target_keys;
inline std::vector<std::pair<WPARAM, LPARAM>> target_commands;  // WM_COMMAND

inline LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN) target_keys.push_back(wparam);
  if (message == WM_COMMAND) target_commands.emplace_back(wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

inline constexpr wchar_t kTargetClass[] = L"ZorvikTestTarget";

// An application window of a class of its own that records the keys and commands it receives.
inline HWND MakeTargetWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = TargetProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kTargetClass;
  RegisterClassW(&wc);
  target_keys.clear();
  target_commands.clear();
  return CreateWindowExW(0, kTargetClass, L"Окно для команд", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                         700, 320, 200, nullptr, nullptr, wc.hInstance, nullptr);
}

namespace {

class AuthoringEndToEnd : public ControllerEndToEnd {
 protected:
  // A remote with three buttons; the first button's scenario 1 holds `first_scenario`.
  void StartWith(const std::vector<std::wstring>& first_scenario = {}) {
    RemoteDatabase database;
    database.AppendRemote(L"Пульт");
    for (const wchar_t* button : {L"POWER", L"PLAY", L"STOP"}) database.AppendButton(0, button);
    database.Scenario(0, 0, 0) = first_scenario;
    SaveDatabase(database);
    Configure();
    Start();
    main_ = MainWindow();
    ASSERT_NE(main_, nullptr);
    PumpUntil([&] { return ListRowCount(FindControl(main_, kRemoteList)) == 1; }, 10000);
    ClickAt(Centre(ListRowOnScreen(FindControl(main_, kRemoteList), 0)));
    ASSERT_TRUE(
        PumpUntil([&] { return ListRowCount(FindControl(main_, kButtonList)) == 3; }, 10000));
  }

  void ChooseButton(int row) {
    ClickAt(Centre(ListRowOnScreen(FindControl(main_, kButtonList), row)));
  }

  void ChooseNode(const std::wstring& text) {
    const HWND tree = FindControl(main_, kCommandTree);
    const HTREEITEM node = FindTreeNode(tree, text);
    ASSERT_NE(node, nullptr) << ToUtf8(text);
    if (const HTREEITEM section = TreeView_GetParent(tree, node)) {
      TreeView_Expand(tree, section, TVE_EXPAND);
    }
    TreeView_EnsureVisible(tree, node);
    ASSERT_TRUE(ClickWhenReady(tree, Centre(TreeNodeOnScreen(tree, node))));
    ASSERT_TRUE(PumpUntil([&] { return TreeView_GetSelection(tree) == node; }, 5000))
        << "not chosen: " << ToUtf8(text);
  }

  void PressAdd() {
    const HWND add = ChildWithText(main_, L"     Добавить");
    ASSERT_NE(add, nullptr) << "the add button is hidden";
    ClickControl(add);
  }

  // Chooses the tree node, presses the add button and waits for the dialog.
  HWND OpenDialogFor(const std::wstring& node, const wchar_t* dialog_class) {
    ChooseNode(node);
    PressAdd();
    return WaitForWindow(dialog_class);
  }

  static void Choose(HWND dialog, int list, int row) {
    const HWND combo = GetDlgItem(dialog, list);
    SendMessageW(combo, CB_SETCURSEL, row, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  }

  // Presses the dialog's button of this text once it takes the click and waits until the dialog
  // is gone.
  static void PressIn(HWND dialog, const wchar_t* button) {
    const HWND control = ChildWithText(dialog, button);
    ASSERT_NE(control, nullptr) << ToUtf8(button);
    ASSERT_TRUE(ClickWhenReady(control)) << ToUtf8(button);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog); }, 5000));
  }

  // The text of a message box, which it answers with the button `answer` (IDOK, IDYES, IDNO).
  static std::wstring Answer(const wchar_t* caption, int answer) {
    const HWND box = WaitForWindow(L"#32770", caption);
    if (!box) return L"(no message)";
    const std::wstring text = Text(GetDlgItem(box, 0xFFFF));
    EXPECT_TRUE(ClickWhenReady(GetDlgItem(box, answer))) << "answer " << answer;
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000));
    return text;
  }

  HWND ScenarioList(int scenario) { return FindControl(main_, kFirstScenarioList + scenario); }

  // Closes the program and reads what it saved for the first remote's button.
  std::array<std::vector<std::wstring>, 3> SavedScenarios(int button) {
    Close();
    RemoteDatabase saved;
    EXPECT_TRUE(LoadDatabaseFile(DatabasePath(), saved));
    return {saved.Scenario(0, button, 0), saved.Scenario(0, button, 1),
            saved.Scenario(0, button, 2)};
  }

  HWND main_ = nullptr;
};

}  // namespace
}  // namespace zorvik
