/*
 * Fills, chooses in and reads the message combo boxes of the message dialogs, using the
 * message-name table in its order.
 */
#include "maker/ui/dialogs/message_list.h"

#include "common/ui/window.h"
#include "maker/core/message_names.h"

namespace zorvik {

void FillMessageList(HWND list) {
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const MessageNameRow& row : MessageNameTable()) {
    // A wide string built from the table name's characters, one by one.
    const std::wstring name(row.name.begin(), row.name.end());
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendMessageW(list, CB_SETCURSEL, 0, 0);
}

bool SelectMessage(HWND list, const std::wstring& name) {
  // An empty name skips the search; CB_FINDSTRINGEXACT from -1 searches the whole list, ignoring
  // letter case.
  const LRESULT row = name.empty() ? CB_ERR
                                   : SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(name.c_str()));
  // CB_SETCURSEL with -1 clears the selection, so an unknown name leaves the list blank.
  SendMessageW(list, CB_SETCURSEL, row == CB_ERR ? static_cast<WPARAM>(-1) : row, 0);
  return row != CB_ERR;
}

std::wstring ChosenMessage(HWND list) {
  // The text is read only when a row is chosen; no choice gives an empty string.
  if (SendMessageW(list, CB_GETCURSEL, 0, 0) == CB_ERR) return {};
  return WindowTextOf(list);
}

}  // namespace zorvik
