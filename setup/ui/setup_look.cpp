/*
 * Holds the drawing shared by setup's windows: the caption, the background colour of each pixel
 * row, a Tahoma font factory, and two pictures scaled to the area given. The pictures are built
 * from gradients, rounded boxes, ellipses and lines. The local helpers create a brush and pen,
 * select them for one shape and release them at scope end.
 */
#include "setup/ui/setup_look.h"

#include "common/suite_contract.h"
#include "common/ui/drawing.h"
#include "common/win32/unique_handle.h"
#include "setup/core/setup_messages.h"

namespace zorvik {
namespace {

// C++ destroys locals in reverse order of declaration, so both ScopedSelect objects end their
// selections before the pen and brush are released.
void FillRound(HDC dc, const RECT& area, int corner, COLORREF fill, COLORREF edge) {
  UniqueBrush brush(CreateSolidBrush(fill));
  UniquePen pen(CreatePen(PS_SOLID, 1, edge));
  ScopedSelect select_brush(dc, brush.Get());
  ScopedSelect select_pen(dc, pen.Get());
  RoundRect(dc, area.left, area.top, area.right, area.bottom, corner, corner);
}

void FillEllipse(HDC dc, const RECT& area, COLORREF fill) {
  UniqueBrush brush(CreateSolidBrush(fill));
  // The pen takes the fill colour, so the ellipse shows no outline of another colour.
  UniquePen pen(CreatePen(PS_SOLID, 1, fill));
  ScopedSelect select_brush(dc, brush.Get());
  ScopedSelect select_pen(dc, pen.Get());
  Ellipse(dc, area.left, area.top, area.right, area.bottom);
}

}  // namespace

std::wstring SetupCaption() { return std::wstring(L"Установка Zorvik ver ") + kSuiteVersion; }

COLORREF SetupBackgroundAt(int y, int height) {
  // Guards the division below; a client with no height gets black.
  if (height <= 0) return RGB(0, 0, 0);
  const int grey = 255 * y / height;
  // For height 800, row 0 gives blue 0. Row 100 gives 8 * 100 / 800 = 1, and -1 & 0xFF = 255. Row
  // 700 gives 7, so blue is 249. Grey at row 100 is 25500 / 800 = 31.
  const int blue = (-(8 * y / height)) & 0xFF;
  return RGB(grey, grey, blue);
}

HFONT MakeTahoma(int pixels, bool bold) {
  // The negative height asks for a character height of `pixels`; the caller owns the returned
  // font.
  return CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, L"Tahoma");
}

void DrawWizardPicture(HDC dc, const RECT& area) {
  FillGradient(dc, area, RGB(16, 32, 96), RGB(120, 150, 220));
  const int width = area.right - area.left, height = area.bottom - area.top;
  // The screen.
  const RECT screen = {area.left + width / 8, area.top + height / 10,
                       area.right - width / 8, area.top + height * 4 / 10};
  FillRound(dc, screen, 6, RGB(30, 30, 36), RGB(200, 210, 230));
  RECT glass = screen;
  InflateRect(&glass, -4, -4);
  FillGradient(dc, glass, RGB(40, 90, 170), RGB(140, 200, 250));
  // The remote, its buttons and the beam towards the screen.
  const int remote_width = width / 3;
  // For a 160-pixel-wide area, the centred remote is 53 wide and cell is 13.
  const RECT remote = {area.left + (width - remote_width) / 2, area.top + height / 2,
                       area.left + (width + remote_width) / 2, area.bottom - height / 14};
  FillRound(dc, remote, 12, RGB(50, 50, 58), RGB(210, 215, 230));
  const int cell = remote_width / 4;
  FillEllipse(dc, {remote.left + cell, remote.top + cell / 2, remote.left + 2 * cell,
                   remote.top + cell * 3 / 2},
              RGB(220, 60, 50));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      const int x = remote.left + cell / 2 + column * (cell * 3 / 2);
      const int y = remote.top + cell * 2 + row * cell;
      // Buttons whose bottom would come within 4 pixels of the remote's bottom are skipped, so a
      // short remote gets fewer rows.
      if (y + cell / 2 > remote.bottom - 4) continue;
      FillRound(dc, {x, y, x + cell, y + cell / 2}, 4, RGB(170, 200, 240), RGB(170, 200, 240));
    }
  }
  UniquePen beam(CreatePen(PS_DOT, 1, RGB(255, 230, 120)));
  ScopedSelect select(dc, beam.Get());
  // Transparent mode leaves the gaps of the dotted pen unpainted over the gradient.
  SetBkMode(dc, TRANSPARENT);
  const int from_x = (remote.left + remote.right) / 2;
  // Three beams run from the remote's top centre to the screen's bottom centre: one a cell left,
  // one straight, one a cell right.
  for (int offset : {-cell, 0, cell}) {
    MoveToEx(dc, from_x, remote.top - 2, nullptr);
    LineTo(dc, (screen.left + screen.right) / 2 + offset, screen.bottom + 2);
  }
}

void DrawFolderPicture(HDC dc, const RECT& area) {
  FillGradient(dc, area, RGB(236, 241, 250), RGB(200, 214, 238));
  const int width = area.right - area.left, height = area.bottom - area.top;
  // The disk.
  const RECT disk = {area.left + width / 10, area.top + height / 4, area.left + width * 4 / 10,
                     area.bottom - height / 4};
  FillRound(dc, disk, 8, RGB(150, 156, 170), RGB(80, 86, 100));
  FillSolid(dc, {disk.left + 8, disk.bottom - 14, disk.left + 16, disk.bottom - 9},
            RGB(80, 220, 90));
  // The folder: tab and body.
  const RECT folder = {area.left + width / 2, area.top + height / 3, area.right - width / 10,
                       area.bottom - height / 6};
  // The tab is a third of the folder's width and rises 10 pixels above it. The body drawn next
  // overlaps its lower part.
  FillRound(dc, {folder.left, folder.top - 10, folder.left + (folder.right - folder.left) / 3,
                 folder.top + 6},
            6, RGB(230, 180, 60), RGB(170, 120, 30));
  FillRound(dc, folder, 6, RGB(250, 205, 80), RGB(170, 120, 30));
  // The arrow from the disk into the folder.
  UniquePen pen(CreatePen(PS_SOLID, 3, RGB(40, 80, 160)));
  ScopedSelect select(dc, pen.Get());
  const int y = (folder.top + folder.bottom) / 2;
  MoveToEx(dc, disk.right + 6, y, nullptr);
  LineTo(dc, folder.left - 6, y);
  // The arrowhead is two strokes from 8 pixels back, 7 above and 7 below, meeting at the shaft's
  // tip.
  MoveToEx(dc, folder.left - 14, y - 7, nullptr);
  LineTo(dc, folder.left - 6, y);
  LineTo(dc, folder.left - 14, y + 7);
}

}  // namespace zorvik
