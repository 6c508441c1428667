/*
 * Asks for a key with its modifiers in two modes that share one template. OnInit records the
 * dialog's full size and the template positions of the controls that move. ShowFor then sets the
 * caption and shows or hides the window part, laying the rest out again from those recorded
 * positions rather than from wherever the last mode left them. The key is either typed into the
 * key field or picked from the list. A pick from the list is copied into the field, which is the
 * only place Key reads.
 */
#include "controller/ui/command_dialogs/key_combination_dialog.h"

#include <commctrl.h>

#include <algorithm>

#include "common/key_names.h"
#include "common/ui/key_field.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"
#include "controller/ui/command_dialogs/parameter_dialog_res.h"

namespace zorvik {
namespace {

// The window part and the group "Настройка": shown for a key sent to a window only.
constexpr int kWindowPart[] = {
    IDC_PICK_HINT1,       IDC_PICK_HINT2,         IDC_PICK_HINT3,       IDC_WINDOW_CAPTION_LABEL,
    IDC_WINDOW_CAPTION,   IDC_WINDOW_CLASS_LABEL, IDC_WINDOW_CLASS,     IDC_COMMAND_NAME_LABEL,
    IDC_WINDOW_UPPER_TEXT_LABEL, IDC_WINDOW_UPPER_TEXT,         IDC_WINDOW_LOWER_TEXT_LABEL, IDC_WINDOW_LOWER_TEXT,
    IDC_SEARCH_GROUP,     IDC_SEARCH_HINT1,       IDC_SEARCH_HINT2,     IDC_SEARCH_HINT3,
    IDC_PLAIN_SEARCH,     IDC_SKIN_SEARCH};
// Below the window part: moved up into its place when it is hidden.
constexpr int kBelowWindowPart[] = {IDC_GENERAL_GROUP, IDC_DELAY_LABEL, IDC_DELAY, IDC_REPEAT, IDOK,
                                    IDCANCEL};

constexpr wchar_t kActiveWindowCaption[] =
    L"Эмуляция нажатия клавиши в Windows/активное приложение";
constexpr wchar_t kWindowByClassCaption[] =
    L"Эмуляция нажатия клавиши в конкретном окне приложения";

// Converts the control's screen rectangle to the dialog's client coordinates by mapping its two
// corners as two POINTs.
RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

KeyCombinationDialog::KeyCombinationDialog(std::function<HWND()> main_window)
    : WindowPickerDialog(IDD_KEY_COMBINATION, kClassName, true, std::move(main_window)) {}

// Row 0 is empty, so row i is the same on every call. OnCommand and ShowKeyInput rebuild the rows
// and rely on that to turn a row index into a name and back.
std::vector<std::wstring> KeyCombinationDialog::KeyListRows() {
  std::vector<std::wstring> rows = {L""};
  for (const KeyNameRow& row : KeyNameTable()) rows.push_back(row.name);
  const auto multiply = std::find(rows.begin(), rows.end(), L"MULTIPLY");
  const auto add = std::find(rows.begin(), rows.end(), L"ADD");
  // If either name is missing from the table, the rows stay in table order.
  if (multiply != rows.end() && add != rows.end()) std::iter_swap(multiply, add);
  return rows;
}

bool KeyCombinationDialog::OnInit() {
  WindowPickerDialog::OnInit();
  // Row 0, the empty row, starts chosen.
  SetComboItems(IDC_KEY_LIST, KeyListRows(), 0);
  SetChecked(IDC_KEY_BY_PRESS, true);
  // The key field (Edit1) takes every key, Tab, Enter and Esc included.
  MakeKeyField(Item(IDC_KEY_FIELD), false);

  RECT window;
  GetWindowRect(hwnd(), &window);
  // The outer size with the window part shown, as the template gives it; ShowWindowPart subtracts
  // the lift from this height.
  full_size_ = {window.right - window.left, window.bottom - window.top};
  for (int control : kBelowWindowPart)
    layout_.push_back({control, ClientRectOf(hwnd(), Item(control))});
  // These three controls are recorded only to measure the lift, the gap and the special group's
  // height in ShowWindowPart.
  for (int control : {IDC_SPECIAL_GROUP, IDC_PICK_HINT1, IDC_SEARCH_GROUP}) {
    layout_.push_back({control, ClientRectOf(hwnd(), Item(control))});
  }
  return true;
}

bool KeyCombinationDialog::ShowFor(bool to_window) {
  if (!Create(nullptr)) return false;
  SetWindowTextW(hwnd(), to_window ? kWindowByClassCaption : kActiveWindowCaption);
  ShowWindowPart(to_window);
  return ShowPicking(to_window);
}

std::optional<KeyForegroundValues> KeyCombinationDialog::AskForeground() {
  if (!ShowFor(false)) return std::nullopt;
  return KeyForegroundValues{Key(), Timing()};
}

std::optional<KeyApplicationValues> KeyCombinationDialog::AskApplication() {
  if (!ShowFor(true)) return std::nullopt;
  return KeyApplicationValues{WindowClass(), Key(), UpperText(), ControlText(IDC_WINDOW_LOWER_TEXT),
                              Timing()};
}

// Ziva, Shift and Alt come from the three boxes. The key is the field's text, whether it was typed
// there or copied from the list.
KeyCombination KeyCombinationDialog::Key() const {
  return {{.ziva = IsChecked(IDC_ZIVA), .shift = IsChecked(IDC_SHIFT), .alt = IsChecked(IDC_ALT)},
          ControlText(IDC_KEY_FIELD)};
}

// Hidden, the window part leaves no gap: the group "Специальные" ends below the radio buttons
// and everything under it moves up by the height it took.
void KeyCombinationDialog::ShowWindowPart(bool shown) {
  for (int control : kWindowPart) ShowWindow(Item(control), shown ? SW_SHOWNA : SW_HIDE);
  // Every control looked up here was recorded by OnInit, either in kBelowWindowPart or among the
  // three added after it.
  auto place = [&](int control) {
    return std::find_if(layout_.begin(), layout_.end(),
                        [&](const Place& p) { return p.control == control; })
        ->rect;
  };
  const RECT general = place(IDC_GENERAL_GROUP), special = place(IDC_SPECIAL_GROUP);
  // Shown, nothing moves (lift 0). Hidden, everything from the group "Общие" down rises to where
  // the first pick hint stood: with "Общие" at 300 and the hint at 120, lift is 180.
  const int lift = shown ? 0 : general.top - place(IDC_PICK_HINT1).top;
  // The template's distance from the special group's bottom to the search group's top, reused to
  // place the shortened group's bottom.
  const int gap = place(IDC_SEARCH_GROUP).top - special.bottom;
  // Positions come from layout_, not from the controls' current places, so switching modes between
  // openings never moves a control twice.
  for (int control : kBelowWindowPart) {
    const RECT rect = place(control);
    SetWindowPos(Item(control), nullptr, rect.left, rect.top - lift, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Hidden, the group ends gap above the hint's old top: with the hint at 120, the search group at
  // 250 and the special bottom at 260, gap is -10 and the bottom lands at 130.
  const int special_bottom = shown ? special.bottom : general.top - lift - gap;
  SetWindowPos(Item(IDC_SPECIAL_GROUP), nullptr, 0, 0, special.right - special.left,
               special_bottom - special.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Centred again, as the template places it, at the size of this mode.
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // The mode's height is the template height less the lift; the width stays the same.
  const int height = full_size_.cy - lift;
  SetWindowPos(hwnd(), nullptr, (work.left + work.right - full_size_.cx) / 2,
               (work.top + work.bottom - height) / 2, full_size_.cx, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The whole client area is redrawn, so the places of moved and hidden controls are repainted.
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void KeyCombinationDialog::ShowKeyInput() {
  const bool from_list = IsChecked(IDC_KEY_FROM_LIST);
  if (from_list) {
    // The list opens at the key already chosen.
    const std::vector<std::wstring> rows = KeyListRows();
    // A key that is not in the list, such as one typed by pressing, opens the list at the empty
    // row 0.
    const auto chosen = std::find(rows.begin(), rows.end(), ControlText(IDC_KEY_FIELD));
    SendMessageW(Item(IDC_KEY_LIST), CB_SETCURSEL, chosen == rows.end() ? 0 : chosen - rows.begin(),
                 0);
  }
  // Only one of the field and the list is visible, chosen by the radio buttons.
  ShowWindow(Item(IDC_KEY_FIELD), from_list ? SW_HIDE : SW_SHOWNA);
  ShowWindow(Item(IDC_KEY_LIST), from_list ? SW_SHOWNA : SW_HIDE);
}

bool KeyCombinationDialog::OnCommand(int control, int notification) {
  if ((control == IDC_KEY_BY_PRESS || control == IDC_KEY_FROM_LIST) && notification == BN_CLICKED) {
    ShowKeyInput();
    return true;
  }
  if (control == IDC_KEY_LIST && notification == CBN_SELCHANGE) {
    const int row = ComboSelection(IDC_KEY_LIST);
    const std::vector<std::wstring> rows = KeyListRows();
    // The range check skips a negative or too-large row. The empty row clears the field.
    if (row >= 0 && row < static_cast<int>(rows.size())) SetControlText(IDC_KEY_FIELD, rows[row]);
    return true;
  }
  return false;
}

}  // namespace zorvik
