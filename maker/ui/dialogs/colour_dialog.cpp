#include "maker/ui/dialogs/colour_dialog.h"

#include <windowsx.h>

#include <algorithm>

#include "common/ui/bitmap_file.h"
#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "maker/core/dialog_fields.h"
#include "maker/ui/dialogs/module_info_res.h"

namespace zorvik {
namespace {

constexpr int kZoomedSide = kIconSide * kIconZoom;  // at 96 DPI, scaled to the screen

RECT RectInDialog(HWND dialog, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The colour of pixel (x, y) of `bitmap`.
COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const ScopedSelect selected(dc.Get(), bitmap);
  return GetPixel(dc.Get(), x, y);
}

}  // namespace

ColourDialog::ColourDialog() : MakerDialog(IDD_COLOUR, kClassName), swatch_(IDC_PICKED_SWATCH) {}

// The picture shows the bitmap until the window goes.
ColourDialog::~ColourDialog() { Destroy(); }

bool ColourDialog::OnInit() {
  PlaceBelowPicture();
  return true;
}

// The picture gets exactly 384 x 384 pixels (at 96 DPI) inside its border, whatever the dialog
// units come to; the hint, the swatch and the buttons follow below it.
void ColourDialog::PlaceBelowPicture() {
  const HWND picture = Item(IDC_ZOOMED_ICON);
  const RECT before = RectInDialog(hwnd(), picture);
  SetClientSize(IDC_ZOOMED_ICON, Scaled(kZoomedSide), Scaled(kZoomedSide));
  const RECT after = RectInDialog(hwnd(), picture);
  const int width = after.right - after.left, height = after.bottom - after.top;
  const int shift = before.top + height - before.bottom;
  for (int control : {IDC_CLICK_HINT, IDC_PICKED_SWATCH, IDOK, IDCANCEL}) {
    const RECT place = RectInDialog(hwnd(), Item(control));
    SetWindowPos(Item(control), nullptr, place.left, place.top + shift, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT window;
  GetWindowRect(hwnd(), &window);
  RECT client;
  GetClientRect(hwnd(), &client);
  const int widen = std::max(0, static_cast<int>(before.left * 2 + width - client.right));
  SetWindowPos(hwnd(), nullptr, 0, 0, window.right - window.left + widen,
               window.bottom - window.top + shift, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<COLORREF> ColourDialog::Ask(const std::string& icon, COLORREF colour) {
  if (!Ready()) return std::nullopt;
  UniqueBitmap zoomed = BitmapFromFileImage(icon, Scaled(kZoomedSide), Scaled(kZoomedSide));
  SendDlgItemMessageW(hwnd(), IDC_ZOOMED_ICON, STM_SETIMAGE, IMAGE_BITMAP,
                      reinterpret_cast<LPARAM>(zoomed.Get()));
  // The old picture goes only once the control has let it go.
  zoomed_ = std::move(zoomed);
  pixels_ = BitmapFromFileImage(icon, kIconSide, kIconSide);
  swatch_.SetColour(hwnd(), colour);
  if (!ShowModally()) return std::nullopt;
  return swatch_.colour();
}

void ColourDialog::TakeColourAt(POINT in_dialog) {
  if (!pixels_.Get()) return;
  POINT in_picture = in_dialog;
  MapWindowPoints(hwnd(), Item(IDC_ZOOMED_ICON), &in_picture, 1);
  in_picture = ToLayoutUnits(in_picture);
  const std::optional<IconPixel> pixel = IconPixelAt(in_picture.x, in_picture.y);
  if (pixel) swatch_.SetColour(hwnd(), PixelOf(pixels_.Get(), pixel->x, pixel->y));
}

INT_PTR ColourDialog::OnMessage(UINT message, WPARAM, LPARAM lparam) {
  switch (message) {
    // The picture (a static control without SS_NOTIFY) lets its clicks through to the dialog.
    case WM_LBUTTONDOWN:
      TakeColourAt({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return TRUE;
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush = swatch_.BrushFor(reinterpret_cast<HWND>(lparam))) {
        return reinterpret_cast<INT_PTR>(brush);
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace zorvik
