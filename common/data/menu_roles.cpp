/*
 * Holds the 17-row table that binds a remote button, identified by its remote and button captions,
 * to a menu navigation role, together with the captions and hint texts shown for each role. Every
 * public access to a row goes through IsRole, so a code out of range reads as an unassigned row,
 * and setting it does nothing. AssignMenuRole and ClearMenuRole carry out the user's actions: they
 * check the selections, report a missing one through Notices, and only then change the table.
 */
#include "common/data/menu_roles.h"

namespace zorvik {
namespace {

constexpr std::wstring_view kCaptions[kMenuRoleCount] = {
    L"Вверх", L"Вниз", L"Вправо", L"Влево", L"Запуск меню", L"Ок/ввод", L"Отмена", L"1", L"2",
    L"3",     L"4",    L"5",      L"6",     L"7",           L"8",       L"9",      L"0",
};

constexpr wchar_t kErrorCaption[] = L"ERROR  ";

bool IsRole(int code) { return code >= 0 && code < kMenuRoleCount; }

}  // namespace

std::wstring_view MenuRoleCaption(int code) { return IsRole(code) ? kCaptions[code] : L""; }

void MenuRoleTable::Clear() { rows_.fill(MenuRoleEntry{}); }

const MenuRoleEntry& MenuRoleTable::Entry(int code) const {
  // For a bad code a shared unassigned entry is returned, so callers always get a valid reference.
  static const MenuRoleEntry kUnassigned;
  return IsRole(code) ? rows_[code] : kUnassigned;
}

void MenuRoleTable::SetEntry(int code, std::wstring remote, std::wstring button) {
  if (!IsRole(code)) return;
  rows_[code].remote = std::move(remote);
  rows_[code].button = std::move(button);
}

// Only the button text decides; a row with a remote but a blank button counts as unassigned.
bool MenuRoleTable::IsAssigned(int code) const { return Entry(code).button != kUnassignedRole; }

int MenuRoleTable::FindMenuRole(std::wstring_view remote, std::wstring_view button) const {
  int found = kNoMenuRole;
  // The loop does not stop at the first match, so a later row that matches replaces the earlier
  // code.
  for (int code = 0; code < kMenuRoleCount; ++code) {
    if (rows_[code].remote == remote && rows_[code].button == button) found = code;
  }
  return found;
}

std::wstring MenuRoleTable::CodToDeistvie(int code, int mode) const {
  if (!IsRole(code)) return {};
  const std::wstring caption(kCaptions[code]);
  const std::wstring& button = rows_[code].button;
  switch (mode) {
    case 0:
      return IsAssigned(code) ? caption + L"  " + button : caption + L" не задано (настройте)) ";
    case 1:
      return caption;
    case 2:
      return IsAssigned(code) ? button : L" не задано (настройте) ";
    default:
      return {};
  }
}

bool AssignMenuRole(MenuRoleTable& table, int selected_row,
                    const std::optional<SelectedButton>& selected_button, Notices& notices) {
  if (!IsRole(selected_row)) {
    notices.ShowError(L"Выделите роль кнопки в меню (справо). ", kErrorCaption);
    return false;
  }
  if (!selected_button) {
    notices.ShowError(L"Выделите кнопку пульта, которой необходимо назначить роль в меню (слево). ",
                   kErrorCaption);
    return false;
  }
  // The captions are stored as given; nothing here checks that such a remote or button exists.
  table.SetEntry(selected_row, selected_button->remote, selected_button->button);
  return true;
}

bool ClearMenuRole(MenuRoleTable& table, int selected_row, Notices& notices) {
  if (!IsRole(selected_row)) {
    notices.ShowError(L"Выделите роль кнопки в меню, которую необходимо очистить (справо). ",
                   kErrorCaption);
    return false;
  }
  table.ClearEntry(selected_row);
  return true;
}

}  // namespace zorvik
