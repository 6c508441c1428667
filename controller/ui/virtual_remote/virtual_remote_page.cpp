/*
 * Draws and drives a child window that pictures a remote control, with explanatory text, a help
 * link and, while the pulses are visible, a ring of dots and a counter. Every shape is laid out in
 * fixed 96 DPI page pixels, from the kLooks table for the buttons. Window sizes and invalidated
 * areas go through Scaled, mouse points through ToLayoutUnits, and painting through
 * UseLayoutUnits. Mouse messages become button indexes by hit-testing those rectangles and are
 * passed to the Events callbacks; the page only reads the VirtualRemote's frames, its held button
 * and its pulses. RemoteChanged invalidates the pulse box or the whole page, and WM_PAINT redraws
 * off screen.
 */
#include "controller/ui/virtual_remote/virtual_remote_page.h"

#include <commctrl.h>
#include <windowsx.h>

#include <array>
#include <iterator>
#include <string_view>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"

namespace zorvik {
namespace {

// kRound is an ellipse, kPill a rounded rectangle whose corners span its full height, and kKey a
// rectangle with 8 pixel corners, as drawn in PaintButton.
enum class Shape { kPill, kRound, kKey };
// kText buttons draw their label, or the power sign for POWER; the rest draw triangles, a square
// or a dot in PaintGlyph.
enum class Glyph { kText, kUp, kDown, kLeft, kRight, kPlay, kStop, kBack, kAhead, kRecord };

// Where a button sits on the picture and how it is drawn.
struct ButtonLook {
  // Matched to kVirtualButtons[].name by LookOf, so this table's order need not follow the button
  // indexes.
  const wchar_t* name;
  // In page pixels; it is also the hit area and, scaled, the tooltip area.
  RECT rect;
  // An empty label draws no text; a one-character label, or "-/--", gets the larger font.
  const wchar_t* label;
  Shape shape;
  Glyph glyph;
  // The base colour, lightened or darkened by the button's frame.
  COLORREF color;
};

constexpr COLORREF kGrey = RGB(88, 94, 108);
constexpr COLORREF kDark = RGB(66, 70, 82);
constexpr COLORREF kPowerRed = RGB(190, 40, 40);

// The remote body spans x 24..226; rows of four keys start at x 40, 84, 128, 172 (38 wide),
// rows of three at 40, 100, 160 (50 wide).
constexpr ButtonLook kLooks[] = {
    {L"TV/AV", {40, 54, 90, 76}, L"TV/AV", Shape::kPill, Glyph::kText, kGrey},
    {L"POWER", {174, 48, 208, 82}, L"", Shape::kRound, Glyph::kText, kPowerRed},
    {L"RED", {40, 92, 78, 106}, L"", Shape::kPill, Glyph::kText, RGB(200, 50, 50)},
    {L"GREEN", {84, 92, 122, 106}, L"", Shape::kPill, Glyph::kText, RGB(40, 160, 70)},
    {L"YELLOW", {128, 92, 166, 106}, L"", Shape::kPill, Glyph::kText, RGB(210, 190, 40)},
    {L"BLUE", {172, 92, 210, 106}, L"", Shape::kPill, Glyph::kText, RGB(50, 90, 200)},
    {L"TV/TEXT", {40, 114, 78, 134}, L"TEXT", Shape::kKey, Glyph::kText, kDark},
    {L"FP", {84, 114, 122, 134}, L"FP", Shape::kKey, Glyph::kText, kDark},
    {L"INDEX", {128, 114, 166, 134}, L"INDEX", Shape::kKey, Glyph::kText, kDark},
    {L"HOLD", {172, 114, 210, 134}, L"HOLD", Shape::kKey, Glyph::kText, kDark},
    {L"UP", {108, 148, 142, 172}, L"", Shape::kKey, Glyph::kUp, kGrey},
    {L"DOWN", {108, 212, 142, 236}, L"", Shape::kKey, Glyph::kDown, kGrey},
    {L"LEFT", {72, 176, 98, 208}, L"", Shape::kKey, Glyph::kLeft, kGrey},
    {L"RIGHT", {152, 176, 178, 208}, L"", Shape::kKey, Glyph::kRight, kGrey},
    {L"SETUP", {102, 179, 148, 205}, L"SETUP", Shape::kPill, Glyph::kText, RGB(60, 110, 170)},
    {L"+", {186, 150, 210, 174}, L"+", Shape::kRound, Glyph::kText, kGrey},
    {L"SOUND", {40, 252, 78, 272}, L"SOUND", Shape::kKey, Glyph::kText, kDark},
    {L"PICTURE", {84, 252, 122, 272}, L"PICT", Shape::kKey, Glyph::kText, kDark},
    {L"ASPECT", {128, 252, 166, 272}, L"ASPECT", Shape::kKey, Glyph::kText, kDark},
    {L"SURROUND", {172, 252, 210, 272}, L"SURR", Shape::kKey, Glyph::kText, kDark},
    {L"FORWARD", {40, 282, 90, 304}, L"", Shape::kKey, Glyph::kBack, kGrey},
    {L"PLAY", {100, 282, 150, 304}, L"", Shape::kKey, Glyph::kPlay, kGrey},
    {L"REWIND", {160, 282, 210, 304}, L"", Shape::kKey, Glyph::kAhead, kGrey},
    {L"STOP", {40, 312, 78, 334}, L"", Shape::kKey, Glyph::kStop, kGrey},
    {L"REC", {84, 312, 122, 334}, L"", Shape::kKey, Glyph::kRecord, kGrey},
    {L"MUTE", {128, 312, 166, 334}, L"MUTE", Shape::kKey, Glyph::kText, kGrey},
    {L"C", {172, 312, 210, 334}, L"C", Shape::kKey, Glyph::kText, kGrey},
    {L"1", {40, 346, 90, 370}, L"1", Shape::kKey, Glyph::kText, kGrey},
    {L"2", {100, 346, 150, 370}, L"2", Shape::kKey, Glyph::kText, kGrey},
    {L"3", {160, 346, 210, 370}, L"3", Shape::kKey, Glyph::kText, kGrey},
    {L"4", {40, 376, 90, 400}, L"4", Shape::kKey, Glyph::kText, kGrey},
    {L"5", {100, 376, 150, 400}, L"5", Shape::kKey, Glyph::kText, kGrey},
    {L"6", {160, 376, 210, 400}, L"6", Shape::kKey, Glyph::kText, kGrey},
    {L"7", {40, 406, 90, 430}, L"7", Shape::kKey, Glyph::kText, kGrey},
    {L"8", {100, 406, 150, 430}, L"8", Shape::kKey, Glyph::kText, kGrey},
    {L"9", {160, 406, 210, 430}, L"9", Shape::kKey, Glyph::kText, kGrey},
    {L"-/--", {40, 436, 90, 460}, L"-/--", Shape::kKey, Glyph::kText, kGrey},
    {L"0", {100, 436, 150, 460}, L"0", Shape::kKey, Glyph::kText, kGrey},
};
// Only the counts are compared here; names are matched at run time by LookOf.
static_assert(std::size(kLooks) == kVirtualButtonCount);

// A linear search by name over the 38 entries, run for each button on each paint and each hit
// test.
const ButtonLook& LookOf(int index) {
  const std::wstring_view name = kVirtualButtons[index].name;
  for (const auto& look : kLooks) {
    if (name == look.name) return look;
  }
  return kLooks[0];  // unreachable: the table covers every button (checked by the tests)
}

constexpr RECT kBody = {24, 8, 226, 486};
constexpr COLORREF kPageTop = RGB(18, 34, 78);
constexpr COLORREF kPageBottom = RGB(26, 52, 110);
constexpr int kTextLeft = 252;
constexpr int kTextTop = 24;
constexpr int kLineHeight = 23;
constexpr int kTextPixels = 15;
// The pulse box; its ring of dots is centred 74 pixels right of the box's left edge and 76 below
// its top.
constexpr RECT kPulseArea = {252, 318, 632, 470};
constexpr POINT kPulseCentre = {326, 394};

// The explanations, a blank entry between paragraphs.
constexpr const wchar_t* kExplanations[] = {
    L"При помощи этого виртуального пульта вы можете",
    L"эмулировать ПДУ так, словно нажимаете кнопки",
    L"на реальном ПДУ модели Panasonic EUR511211",
    L"",
    L"Эмулируемая модель выбрана случайно.",
    L"",
    L"Это будет полезно в ситуации, когда ИК-Приемника",
    L"у вас нет и прежде, чем его приобрести / сделать",
    L"хотелось бы скорее увидеть работу программы.",
};
constexpr wchar_t kHelpLead[] = L"Как назначать кнопкам задание читайте в ";
constexpr wchar_t kHelpLink[] = L"СПРАВКЕ";
// The help line comes after one blank line below the last explanation: 24 + (9 + 1) × 23 = 254.
constexpr int kHelpLineTop =
    kTextTop + (static_cast<int>(std::size(kExplanations)) + 1) * kLineHeight;

COLORREF Mix(COLORREF a, COLORREF b, int percent_b) { return BlendColour(a, b, percent_b, 100); }

// Draws a filled shape with an outline, selecting and freeing the GDI objects.
template <typename Draw>
void WithPenAndBrush(HDC dc, COLORREF outline, int width, COLORREF fill, Draw draw) {
  // The locals are destroyed in reverse order, so the selections end before the pen and the brush
  // are freed.
  UniquePen pen(CreatePen(PS_SOLID, width, outline));
  UniqueBrush brush(CreateSolidBrush(fill));
  ScopedSelect select_pen(dc, pen.Get());
  ScopedSelect select_brush(dc, brush.Get());
  draw();
}

// Outline and fill share one colour, so the triangle has no visible border.
void Triangle(HDC dc, POINT a, POINT b, POINT c, COLORREF color) {
  const POINT points[] = {a, b, c};
  WithPenAndBrush(dc, color, 1, color, [&] { Polygon(dc, points, 3); });
}

void PaintGlyph(HDC dc, Glyph glyph, const RECT& r, COLORREF color) {
  // Glyphs are placed around the rectangle's centre, so the glyph follows a pressed button's
  // shifted rectangle.
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  switch (glyph) {
    case Glyph::kUp:
      Triangle(dc, {cx, cy - 5}, {cx - 7, cy + 4}, {cx + 7, cy + 4}, color);
      break;
    case Glyph::kDown:
      Triangle(dc, {cx, cy + 5}, {cx - 7, cy - 4}, {cx + 7, cy - 4}, color);
      break;
    case Glyph::kLeft:
      Triangle(dc, {cx - 5, cy}, {cx + 4, cy - 7}, {cx + 4, cy + 7}, color);
      break;
    case Glyph::kRight:
      Triangle(dc, {cx + 5, cy}, {cx - 4, cy - 7}, {cx - 4, cy + 7}, color);
      break;
    case Glyph::kPlay:
      Triangle(dc, {cx + 6, cy}, {cx - 4, cy - 6}, {cx - 4, cy + 6}, color);
      break;
    case Glyph::kBack:
      // Two left-pointing triangles, the second one's tip at the centre.
      Triangle(dc, {cx - 9, cy}, {cx, cy - 6}, {cx, cy + 6}, color);
      Triangle(dc, {cx, cy}, {cx + 9, cy - 6}, {cx + 9, cy + 6}, color);
      break;
    case Glyph::kAhead:
      // The mirror image: two right-pointing triangles.
      Triangle(dc, {cx + 9, cy}, {cx, cy - 6}, {cx, cy + 6}, color);
      Triangle(dc, {cx, cy}, {cx - 9, cy - 6}, {cx - 9, cy + 6}, color);
      break;
    case Glyph::kStop:
      WithPenAndBrush(dc, color, 1, color, [&] { Rectangle(dc, cx - 5, cy - 5, cx + 5, cy + 5); });
      break;
    case Glyph::kRecord:
      // Uses its own reds, whatever ink the button's frame would give.
      WithPenAndBrush(dc, RGB(255, 90, 90), 1, RGB(230, 40, 40),
                      [&] { Ellipse(dc, cx - 6, cy - 6, cx + 7, cy + 7); });
      break;
    case Glyph::kText:
      break;
  }
}

// PtInRect counts the left and top edges but not the right and bottom ones, so two rectangles that
// merely touch are never both hit.
bool Inside(const RECT& r, POINT at) { return PtInRect(&r, at) != FALSE; }

}  // namespace

VirtualRemotePage::VirtualRemotePage(const VirtualRemote& remote, Events events)
    : remote_(remote), events_(std::move(events)) {}

bool VirtualRemotePage::Create(HWND parent, int x, int y) {
  // Position and size are given in page pixels and scaled for the display; on failure no tooltip
  // or font is made.
  if (!CreateWindowOfClass(kVirtualRemotePageClass, WS_EX_CONTROLPARENT,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Scaled(x), Scaled(y),
                           Scaled(kWidth), Scaled(kHeight), parent)) {
    return false;
  }
  // The hint of each button is the name it sends.
  HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                              0, 0, 0, hwnd(), nullptr, nullptr, nullptr);
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_SUBCLASS lets the tooltip watch the page's mouse messages itself, so OnMessage need not
    // relay them.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = hwnd();
    // Ids run from 1, one per button.
    tool.uId = static_cast<UINT_PTR>(i + 1);
    // Tool rectangles are in client pixels and so are scaled, whereas hit tests convert the mouse
    // point instead.
    tool.rect = Scaled(ButtonRect(i));
    tool.lpszText = const_cast<wchar_t*>(kVirtualButtons[i].name);
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  // Kept in a member, because the tooltip uses the font without owning it.
  hint_font_.Reset(CreateScaledFont(13, FW_NORMAL, L"Tahoma"));
  SendMessageW(tips, WM_SETFONT, reinterpret_cast<WPARAM>(hint_font_.Get()), FALSE);
  return true;
}

RECT VirtualRemotePage::ButtonRect(int index) { return LookOf(index).rect; }

RECT VirtualRemotePage::HelpLinkRect() {
  // Measured with the font the page draws it in, at the scale it is drawn.
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  UseLayoutUnits(dc.Get());
  // The same styles as Font's first two entries, made anew on each call because this static
  // function cannot reach the cache.
  UniqueFont font(CreateFontW(-kTextPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                              CLEARTYPE_QUALITY, 0, L"Tahoma"));
  UniqueFont bold(CreateFontW(-kTextPixels, 0, 0, 0, FW_BOLD, 0, TRUE, 0, DEFAULT_CHARSET, 0, 0,
                              CLEARTYPE_QUALITY, 0, L"Tahoma"));
  SIZE lead = {}, link = {};
  {
    ScopedSelect select(dc.Get(), font.Get());
    // The count excludes the terminating null.
    GetTextExtentPoint32W(dc.Get(), kHelpLead, static_cast<int>(std::size(kHelpLead) - 1), &lead);
  }
  {
    ScopedSelect select(dc.Get(), bold.Get());
    GetTextExtentPoint32W(dc.Get(), kHelpLink, static_cast<int>(std::size(kHelpLink) - 1), &link);
  }
  // The link starts where the lead, in normal weight, ends on the help line.
  const int left = kTextLeft + lead.cx;
  // PaintTexts draws the link at this rectangle, and clicks and the hand cursor look for it here
  // too.
  return {left, kHelpLineTop, left + link.cx, kHelpLineTop + link.cy};
}

// Returns the first match in index order, or kNone when no rectangle contains the point.
int VirtualRemotePage::ButtonAt(POINT at) {
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    if (Inside(ButtonRect(i), at)) return i;
  }
  return VirtualRemote::kNone;
}

// Returns a cached font for a listed style and creates it on first use; fonts_ is indexed like
// kStyles.
HFONT VirtualRemotePage::Font(int pixels, int weight, bool underline) {
  // A few fixed styles, made once.
  struct Style {
    int pixels, weight;
    bool underline;
  };
  static constexpr Style kStyles[] = {{kTextPixels, FW_NORMAL, false},
                                      {kTextPixels, FW_BOLD, true},
                                      {10, FW_BOLD, false},
                                      {13, FW_BOLD, false},
                                      {40, FW_BOLD, false},
                                      {12, FW_BOLD, false}};
  for (size_t i = 0; i < std::size(kStyles); ++i) {
    const Style& s = kStyles[i];
    if (s.pixels != pixels || s.weight != weight || s.underline != underline) continue;
    if (!fonts_[i]) {
      fonts_[i].Reset(CreateFontW(-pixels, 0, 0, 0, weight, 0, underline, 0, DEFAULT_CHARSET, 0, 0,
                                  CLEARTYPE_QUALITY, 0, L"Tahoma"));
    }
    return fonts_[i].Get();
  }
  // Any style not listed gets the stock GUI font, which is not cached and needs no freeing.
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void VirtualRemotePage::Paint(HDC target) {
  // Drawn off screen first, so holding a button does not flicker the page; drawn in pixels of
  // a 96 DPI display, scaled to the screen.
  PaintOffScreen(target, Scaled(RECT{0, 0, kWidth, kHeight}), [this](HDC dc) {
    UseLayoutUnits(dc);
    // Text is drawn over the gradient with no box behind it.
    SetBkMode(dc, TRANSPARENT);
    // Painted back to front, so the pulse box covers what lies under it.
    PaintBackground(dc);
    PaintRemote(dc);
    PaintTexts(dc);
    PaintPulses(dc);
  });
}

void VirtualRemotePage::PaintBackground(HDC dc) {
  FillGradient(dc, {0, 0, kWidth, kHeight}, kPageTop, kPageBottom, 2);
}

void VirtualRemotePage::PaintRemote(HDC dc) {
  // A shadow, the graphite body with a lighter rim, the IR window, the brand and the model.
  WithPenAndBrush(dc, RGB(10, 18, 40), 1, RGB(10, 18, 40), [&] {
    // Offset 5 pixels down and right and drawn first, so the body hides all of it but the edge.
    RoundRect(dc, kBody.left + 5, kBody.top + 5, kBody.right + 5, kBody.bottom + 5, 60, 60);
  });
  WithPenAndBrush(dc, RGB(120, 126, 140), 2, RGB(44, 47, 56),
                  [&] { RoundRect(dc, kBody.left, kBody.top, kBody.right, kBody.bottom, 60, 60); });
  // The lighter panel spans y 138 to 248 and holds the d-pad's ring and keys.
  WithPenAndBrush(dc, RGB(70, 74, 86), 1, RGB(52, 56, 66), [&] {
    RoundRect(dc, kBody.left + 8, kBody.top + 130, kBody.right - 8, kBody.top + 240, 40, 40);
  });
  WithPenAndBrush(dc, RGB(20, 20, 24), 1, RGB(90, 20, 30),
                  [&] { Ellipse(dc, 105, kBody.top + 8, 145, kBody.top + 20); });
  SetTextColor(dc, RGB(220, 224, 232));
  SelectObject(dc, Font(13, FW_BOLD));
  RECT brand = {kBody.left, kBody.top + 22, kBody.right, kBody.top + 40};
  DrawTextW(dc, L"Panasonic", -1, &brand, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  // The d-pad's ring.
  WithPenAndBrush(dc, RGB(110, 116, 130), 2, RGB(60, 64, 76),
                  [&] { Ellipse(dc, 66, 142, 184, 242); });
  // The buttons come after the ring and the panel, so they sit on top.
  for (int i = 0; i < kVirtualButtonCount; ++i) PaintButton(dc, i);
  SelectObject(dc, Font(12, FW_BOLD));
  SetTextColor(dc, RGB(200, 204, 214));
  RECT model = {kBody.left, 464, kBody.right, 480};
  DrawTextW(dc, kVirtualRemoteName, -1, &model, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

void VirtualRemotePage::PaintButton(HDC dc, int index) {
  const ButtonLook& look = LookOf(index);
  const int frame = remote_.frame(index);
  RECT r = look.rect;
  COLORREF fill = look.color;
  // The outline at rest is a darker shade of the base colour.
  COLORREF outline = Mix(look.color, RGB(0, 0, 0), 45);
  if (frame == VirtualRemote::kHighlighted) {
    fill = Mix(look.color, RGB(255, 255, 255), 30);
    outline = RGB(120, 220, 255);
  } else if (frame == VirtualRemote::kPressed) {
    fill = Mix(look.color, RGB(0, 0, 0), 35);
    outline = RGB(255, 200, 60);
    // A pressed button moves 1 pixel down and right; its label and glyph use r and move with it.
    OffsetRect(&r, 1, 1);
  }
  // Pill corners span the full height, so the ends are half circles; RED, for example, is 14
  // pixels high.
  const int height = r.bottom - r.top;
  // Highlighted and pressed buttons get a 2 pixel outline.
  WithPenAndBrush(dc, outline, frame == VirtualRemote::kNormal ? 1 : 2, fill, [&] {
    switch (look.shape) {
      case Shape::kRound:
        Ellipse(dc, r.left, r.top, r.right, r.bottom);
        break;
      case Shape::kPill:
        RoundRect(dc, r.left, r.top, r.right, r.bottom, height, height);
        break;
      case Shape::kKey:
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
        break;
    }
  });
  const COLORREF ink = frame == VirtualRemote::kPressed ? RGB(255, 220, 120) : RGB(240, 242, 248);
  if (look.glyph != Glyph::kText) {
    PaintGlyph(dc, look.glyph, r, ink);
  } else if (std::wstring_view(look.name) == L"POWER") {
    // The power sign: an open ring and a bar.
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    UniquePen pen(CreatePen(PS_SOLID, 2, ink));
    ScopedSelect select(dc, pen.Get());
    // Drawn counter-clockwise, GDI's default, from the upper left round the bottom to the upper
    // right, leaving a gap at the top that the bar fills.
    Arc(dc, cx - 8, cy - 7, cx + 8, cy + 9, cx - 4, cy - 6, cx + 4, cy - 6);
    MoveToEx(dc, cx, cy - 10, nullptr);
    LineTo(dc, cx, cy + 1);
  } else if (*look.label) {
    // One-character labels, such as "1", "+" or "C", and "-/--" get the 13 pixel font; longer
    // ones, such as SETUP, get 10 pixels.
    const bool digit = look.label[1] == 0 || std::wstring_view(look.label) == L"-/--";
    SelectObject(dc, digit ? Font(13, FW_BOLD) : Font(10, FW_BOLD));
    SetTextColor(dc, ink);
    // DT_NOCLIP lets a long label run past a narrow key.
    DrawTextW(dc, look.label, -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  }
}

void VirtualRemotePage::PaintTexts(HDC dc) {
  SelectObject(dc, Font(kTextPixels, FW_NORMAL));
  SetTextColor(dc, RGB(235, 240, 250));
  int y = kTextTop;
  for (const wchar_t* line : kExplanations) {
    // Blank entries write no characters but still move down one line.
    TextOutW(dc, kTextLeft, y, line, lstrlenW(line));
    y += kLineHeight;
  }
  TextOutW(dc, kTextLeft, kHelpLineTop, kHelpLead, lstrlenW(kHelpLead));
  // Placed from HelpLinkRect, so the drawn link matches its clickable area.
  const RECT link = HelpLinkRect();
  SelectObject(dc, Font(kTextPixels, FW_BOLD, true));
  SetTextColor(dc, RGB(255, 214, 80));
  TextOutW(dc, link.left, link.top, kHelpLink, lstrlenW(kHelpLink));
}

void VirtualRemotePage::PaintPulses(HDC dc) {
  const PulseGenerator& pulses = remote_.pulses();
  // Nothing is drawn while the pulses are hidden, so repainting kPulseArea clears the box.
  if (!pulses.visible()) return;
  WithPenAndBrush(dc, RGB(70, 110, 190), 1, RGB(14, 26, 60), [&] {
    RoundRect(dc, kPulseArea.left, kPulseArea.top, kPulseArea.right, kPulseArea.bottom, 18, 18);
  });
  // Six dots on a ring, one per 100 ms frame; frames 0, 2 and 4 (the pulses) are the large ones.
  static constexpr POINT kDots[PulseGenerator::kFrameCount] = {{0, -34}, {29, -17}, {29, 17},
                                                               {0, 34},  {-29, 17}, {-29, -17}};
  for (int f = 0; f < PulseGenerator::kFrameCount; ++f) {
    const bool current = f == pulses.frame();
    // Even frames get large dots of radius 9 and odd frames small ones of radius 5; the current
    // dot is red if even and amber if odd, and the others are dim.
    const int radius = f % 2 == 0 ? 9 : 5;
    const COLORREF color =
        current ? (f % 2 == 0 ? RGB(255, 80, 80) : RGB(255, 200, 90)) : RGB(60, 80, 120);
    // For example, frame 1 sits at 326 + 29, 394 − 17, which is 355, 377.
    const int x = kPulseCentre.x + kDots[f].x, y = kPulseCentre.y + kDots[f].y;
    WithPenAndBrush(dc, color, 1, color,
                    [&] { Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1); });
  }
  const std::wstring counter = std::to_wstring(pulses.counter());
  SelectObject(dc, Font(40, FW_BOLD));
  SetTextColor(dc, RGB(255, 255, 255));
  // To the right of the ring, inside the pulse box.
  RECT number = {400, 340, 620, 400};
  DrawTextW(dc, counter.c_str(), -1, &number, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  SelectObject(dc, Font(kTextPixels, FW_NORMAL));
  SetTextColor(dc, RGB(190, 205, 235));
  RECT label = {400, 404, 620, 428};
  DrawTextW(dc, L"Номер импульса", -1, &label, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

void VirtualRemotePage::OnMouseMove(POINT at) {
  // A leave request covers one WM_MOUSELEAVE, so it is renewed on the first move after each leave.
  if (!tracking_leave_) {
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd(), 0};
    tracking_leave_ = TrackMouseEvent(&track) != FALSE;
  }
  // Reports kNone between buttons as well.
  events_.on_mouse_move(ButtonAt(at));
}

void VirtualRemotePage::OnButtonDown(POINT at) {
  const int index = ButtonAt(at);
  if (index != VirtualRemote::kNone) {
    SetCapture(hwnd());  // the release ends the press wherever the mouse is then
    events_.on_mouse_down(index);
  } else if (Inside(HelpLinkRect(), at) && events_.on_help) {
    events_.on_help();
  }
}

void VirtualRemotePage::OnButtonUp(POINT at) {
  // Ignores releases with nothing held, such as the one after a click on the help link.
  if (remote_.held() == VirtualRemote::kNone) return;
  // Passes the button now under the mouse, which may be another button or kNone.
  events_.on_mouse_up(ButtonAt(at));
  // Comes after on_mouse_up, so the press is reported with the real mouse position before
  // WM_CAPTURECHANGED makes its own check.
  if (GetCapture() == hwnd()) ReleaseCapture();
}

void VirtualRemotePage::RemoteChanged(VirtualRemoteChange change) {
  // Changes before Create, when there is no window yet, are ignored.
  if (!hwnd()) return;
  if (change == VirtualRemoteChange::kPulse) {
    // For a pulse tick only the pulse box, scaled to client pixels, is repainted.
    const RECT pulses = Scaled(kPulseArea);
    InvalidateRect(hwnd(), &pulses, FALSE);
  } else {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

LRESULT VirtualRemotePage::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Computed for every message, but used only by the mouse cases, whose lParam holds client
  // coordinates.
  const POINT at = ToLayoutUnits({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd(), &ps);
      Paint(dc);
      EndPaint(hwnd(), &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Nonzero reports the background as erased, so nothing clears the page before the off-screen
      // paint covers it.
      return 1;
    case WM_MOUSEMOVE:
      OnMouseMove(at);
      return 0;
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      // While a button is held, leaving changes nothing: the capture keeps the press until the
      // release.
      if (remote_.held() == VirtualRemote::kNone) events_.on_mouse_move(VirtualRemote::kNone);
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown(at);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(at);
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away (another window, Alt+Tab): the press ends as a release would, so
      // the pulses never run on unattended.
      if (reinterpret_cast<HWND>(lparam) != hwnd() && remote_.held() != VirtualRemote::kNone) {
        events_.on_mouse_up(VirtualRemote::kNone);
      }
      return 0;
    case WM_SETCURSOR: {
      POINT cursor;
      // Read from the screen, because WM_SETCURSOR's lParam holds hit-test codes rather than a
      // position.
      GetCursorPos(&cursor);
      ScreenToClient(hwnd(), &cursor);
      cursor = ToLayoutUnits(cursor);
      if (ButtonAt(cursor) != VirtualRemote::kNone || Inside(HelpLinkRect(), cursor)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // Returning TRUE keeps the default handling from setting the arrow again.
        return TRUE;
      }
      // Elsewhere the message goes on to Window::OnMessage.
      break;
    }
    default:
      break;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
