/*
 * Puts a drawn remote icon in the notification area and drives it. Add builds both icons and
 * registers the owner and callback message. Tick swaps the icons for a short blink that Animate
 * starts, OnCallback opens the context menu, and Remove deletes the icon. Each shell call builds
 * its NOTIFYICONDATAW through Data, so all of them name the same owner and icon id.
 */
#include "controller/ui/main/tray_icon.h"

#include <shellapi.h>

namespace zorvik {
namespace {

constexpr UINT kIconId = 1;

// A small remote drawn with its light in `colour`.
HICON DrawIcon(COLORREF colour) {
  const int size = GetSystemMetrics(SM_CXSMICON);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP colour_bitmap = CreateCompatibleBitmap(screen, size, size);
  // A one-bit mask that is white where the icon is transparent and black over the remote's body.
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, colour_bitmap);
  RECT all = {0, 0, size, size};
  // Black outside the remote; with the white mask there, those pixels leave the screen unchanged.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HBRUSH body = CreateSolidBrush(RGB(40, 48, 64));
  HBRUSH led = CreateSolidBrush(colour);
  RECT remote = {size / 4, 1, size - size / 4, size - 1};
  FillRect(dc, &remote, body);
  RECT light = {size / 2 - 2, 3, size / 2 + 2, 7};
  FillRect(dc, &light, led);
  DeleteObject(body);
  DeleteObject(led);
  SelectObject(dc, mask);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FillRect(dc, &remote, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, old);
  DeleteDC(dc);
  // TRUE makes this an icon rather than a cursor. The icon holds its own copies of the bitmaps, so
  // both are deleted right after.
  ICONINFO info = {TRUE, 0, 0, mask, colour_bitmap};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour_bitmap);
  return icon;
}

}  // namespace

TrayIcon::~TrayIcon() { Remove(); }

NOTIFYICONDATAW TrayIcon::Data(UINT flags) const {
  NOTIFYICONDATAW data = {};
  data.cbSize = sizeof data;
  data.hWnd = owner_;
  data.uID = kIconId;
  data.uFlags = flags;
  return data;
}

void TrayIcon::Add(HWND owner, UINT callback_message) {
  owner_ = owner;
  // The icons are made only on the first Add, so adding again after Remove reuses them.
  if (!icon_) icon_.Reset(DrawIcon(RGB(0, 200, 255)));
  if (!blink_icon_) blink_icon_.Reset(DrawIcon(RGB(255, 80, 40)));
  NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  data.uCallbackMessage = callback_message;
  data.hIcon = icon_.Get();
  lstrcpynW(data.szTip, L"ZORVIK", ARRAYSIZE(data.szTip));
  Shell_NotifyIconW(NIM_ADD, &data);
}

void TrayIcon::Remove() {
  // There is nothing to delete when the icon was never added or was already removed, so the
  // destructor can always call this.
  if (!owner_) return;
  NOTIFYICONDATAW data = Data(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  owner_ = nullptr;
}

bool TrayIcon::OnCallback(LPARAM mouse_message) {
  // A double click asks the owner to show the program; any mouse message other than a right click
  // or a context menu is ignored.
  if (mouse_message == WM_LBUTTONDBLCLK) return true;
  if (mouse_message != WM_RBUTTONUP && mouse_message != WM_CONTEXTMENU) return false;
  UniqueMenu menu(CreatePopupMenu());
  AppendMenuW(menu.Get(), MF_STRING, kOpenCommand, L"Открыть программу");
  AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu.Get(), MF_STRING, kExitCommand, L"Выход");
  POINT cursor;
  GetCursorPos(&cursor);
  SetForegroundWindow(owner_);  // so that the menu closes when the user clicks elsewhere
  TrackPopupMenu(menu.Get(), TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner_, nullptr);
  return false;
}

void TrayIcon::Tick() {
  if (ticks_ < 0 || !owner_) return;
  ++ticks_;
  NOTIFYICONDATAW data = Data(NIF_ICON);
  // After Animate, tick 1 shows the blink icon and ticks 2 and 3 the plain one; after tick 3,
  // ticks_ returns to -1 and Tick does nothing more.
  data.hIcon = ticks_ < 3 && ticks_ % 2 ? blink_icon_.Get() : icon_.Get();
  Shell_NotifyIconW(NIM_MODIFY, &data);
  if (ticks_ >= 3) ticks_ = -1;
}

void TrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text,
                           unsigned timeout_ms) {
  if (!owner_) return;
  NOTIFYICONDATAW data = Data(NIF_INFO);
  data.dwInfoFlags = NIIF_INFO;
  data.uTimeout = timeout_ms;
  lstrcpynW(data.szInfoTitle, title.c_str(), ARRAYSIZE(data.szInfoTitle));
  lstrcpynW(data.szInfo, text.c_str(), ARRAYSIZE(data.szInfo));
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

}  // namespace zorvik
