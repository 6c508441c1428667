#include "common/ui/key_field.h"

#include <commctrl.h>

#include "common/key_names.h"

namespace zorvik {
namespace {

bool IsTabPress(LPARAM message) {
  const auto* pending = reinterpret_cast<const MSG*>(message);
  return pending && pending->message == WM_KEYDOWN && pending->wParam == VK_TAB;
}

LRESULT CALLBACK KeyFieldProcedure(HWND field, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                   DWORD_PTR tab_moves_focus) {
  switch (message) {
    case WM_GETDLGCODE: {
      const LRESULT code = DefSubclassProc(field, message, wparam, lparam);
      if (tab_moves_focus && IsTabPress(lparam)) return code;
      return code | DLGC_WANTALLKEYS;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      SetWindowTextW(field, KeyName(static_cast<int>(wparam)).c_str());
      return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_SYSKEYUP:  // Alt or F10 released would open the window's menu
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(field, KeyFieldProcedure, 0);
      break;
  }
  return DefSubclassProc(field, message, wparam, lparam);
}

}  // namespace

void MakeKeyField(HWND field, bool tab_moves_focus) {
  SetWindowSubclass(field, KeyFieldProcedure, 0, tab_moves_focus ? 1 : 0);
}

}  // namespace zorvik
