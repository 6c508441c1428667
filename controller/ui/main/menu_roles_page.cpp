/*
 * Fills a page with a three-column list of menu roles and two buttons beside it. SetRoles rebuilds
 * the list and restores the selection by index; OnCommand reads the selection at the moment of the
 * press and passes it to the owner's callbacks.
 */
#include "controller/ui/main/menu_roles_page.h"

#include "common/ui/dpi.h"

namespace zorvik {
namespace {

// Control ids of this page; OnCommand compares the two button ids against the id of each command.
enum : int { kRoleList = 130, kAssignRole = 131, kClearRole = 132 };

}  // namespace

void MenuRolesPage::CreateControls() {
  const RECT area = {0, 0, LayoutSize().cx, LayoutSize().cy};
  AddLabel(kMenuRolesCaption, 0, 0, area.right, 22);
  roles_ = AddControl(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, kRoleList,
                      0, 30, 460, area.bottom - 30, WS_EX_CLIENTEDGE);
  ListView_SetExtendedListViewStyle(roles_, LVS_EX_FULLROWSELECT);
  const struct {
    const wchar_t* heading;
    int width;
  } columns[] = {{L"Роль в меню", 100}, {L"Пульт", 100}, {L"Кнопка", 236}};
  // The column widths, 100 + 100 + 236 = 436, fit inside the 460-wide list; both are scaled from
  // 96 DPI.
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = Scaled(columns[i].width);
    column.pszText = const_cast<wchar_t*>(columns[i].heading);
    ListView_InsertColumn(roles_, i, &column);
  }
  AddButton(L"Назначить >>", kAssignRole, 480, 30, 150, 30);
  AddButton(L"Убрать   Х ", kClearRole, 480, 70, 150, 30);
}

void MenuRolesPage::SetRoles(const std::vector<std::array<std::wstring, 3>>& rows) {
  // Read before the list is emptied, because deleting the items clears the selection.
  const int selected = ListView_GetNextItem(roles_, -1, LVNI_SELECTED);
  ListView_DeleteAllItems(roles_);
  for (const auto& row : rows) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    // Each row is inserted at the current count, so the rows keep the order of `rows`.
    item.iItem = ListView_GetItemCount(roles_);
    item.pszText = const_cast<wchar_t*>(row[0].c_str());
    const int index = ListView_InsertItem(roles_, &item);
    ListView_SetItemText(roles_, index, 1, const_cast<wchar_t*>(row[1].c_str()));
    ListView_SetItemText(roles_, index, 2, const_cast<wchar_t*>(row[2].c_str()));
  }
  if (selected >= 0) ListView_SetItemState(roles_, selected, LVIS_SELECTED, LVIS_SELECTED);
}

void MenuRolesPage::OnCommand(int control) {
  // This is -1 when no row is selected, and both callbacks receive it unchanged.
  const int row = ListView_GetNextItem(roles_, -1, LVNI_SELECTED);
  if (control == kAssignRole && on_assign_) on_assign_(row);
  if (control == kClearRole && on_clear_) on_clear_(row);
}

}  // namespace zorvik
