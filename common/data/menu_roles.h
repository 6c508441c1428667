// The menu roles of remote buttons: while the on-screen menu or the shutdown countdown is open,
// a button plays one of 17 fixed navigation roles instead of running its scenario. The row index
// of the role table is the role code used everywhere; -1 is no role.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/notices.h"

namespace zorvik {

inline constexpr int kMenuRoleCount = 17;
inline constexpr int kNoMenuRole = -1;

enum MenuRole : int {
  kRoleUp = 0,
  kRoleDown = 1,
  kRoleRight = 2,
  kRoleLeft = 3,
  kRoleOpenMenu = 4,  // "Запуск меню"
  kRoleOk = 5,
  kRoleCancel = 6,
  kRoleDigit1 = 7,  // digits 1 to 9 are codes 7 to 15
  kRoleDigit0 = 16,
};

// The remote and button texts of an unassigned row.
inline constexpr wchar_t kUnassignedRole[] = L" ";

// The caption of a role (column "Роль в меню"); empty outside 0..16.
std::wstring_view MenuRoleCaption(int code);

struct MenuRoleEntry {
  std::wstring remote = kUnassignedRole;
  std::wstring button = kUnassignedRole;

  bool operator==(const MenuRoleEntry&) const = default;
};

class MenuRoleTable {
 public:
  // Every row unassigned.
  void Clear();

  // Rows outside 0..16 read as unassigned and are ignored when set.
  const MenuRoleEntry& Entry(int code) const;
  void SetEntry(int code, std::wstring remote, std::wstring button);
  void ClearEntry(int code) { SetEntry(code, kUnassignedRole, kUnassignedRole); }
  // A row counts as assigned when its button text is not the single blank.
  bool IsAssigned(int code) const;

  // The code of the last row whose remote and button both equal the arguments exactly (a
  // button given several roles acts as the highest); kNoMenuRole when none does.
  int FindMenuRole(std::wstring_view remote, std::wstring_view button) const;

  // The hint text of a role for the menu pages and the countdown window:
  // mode 0: caption, two blanks and the button, or caption + " не задано (настройте)) ";
  // mode 1: the caption; mode 2: the button, or " не задано (настройте) ".
  // Empty for a code outside 0..16 or another mode.
  std::wstring CodToDeistvie(int code, int mode) const;

  bool operator==(const MenuRoleTable&) const = default;

 private:
  std::array<MenuRoleEntry, kMenuRoleCount> rows_;
};

// The remote and button selected in the main window's lists (their captions).
struct SelectedButton {
  std::wstring remote;
  std::wstring button;
};

// "Назначить >>": gives the selected role row (-1 none) to the selected button (nullopt when the
// button list has no selection). False, with a message and nothing changed, when either is
// missing.
bool AssignMenuRole(MenuRoleTable& table, int selected_row,
                    const std::optional<SelectedButton>& selected_button, Notices& notices);

// "Убрать   Х ": makes the selected role row (-1 none) unassigned. False, with a message, when
// no row is selected.
bool ClearMenuRole(MenuRoleTable& table, int selected_row, Notices& notices);

}  // namespace zorvik
