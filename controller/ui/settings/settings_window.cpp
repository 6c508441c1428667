/*
 * A modal settings dialog that edits a private copy of Settings, values_, and hands the whole copy
 * to on_edit_ after each edit. A tree of sections on the left picks a page by caption, and
 * ShowPage shows only that page's block of control IDs. Control notifications reach OnControl,
 * OnCheckBox, OnTrackBar and OnColourButton, which update values_ through tables of member
 * pointers. Changes to the indicators' look are applied and previewed at once. EditSettings loads
 * the store, runs ShowModal, writes every edit back into the store and saves it when the window
 * closes.
 */
#include "controller/ui/settings/settings_window.h"

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/command_fields.h"
#include "common/file_paths.h"
#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/win32_notices.h"
#include "controller/core/settings/data_folder.h"
#include "controller/core/settings/settings_table.h"
#include "controller/ui/settings/SettingsRes.h"

namespace zorvik {

namespace {

constexpr int kWidth = 751;
constexpr int kHeight = 463;
// Height of the top strip in 96 DPI pixels. PaintFrame scales it before filling, and
// MakeBorderless receives it unscaled.
constexpr int kDragStrip = 34;
constexpr COLORREF kStripColour = RGB(38, 52, 92);
constexpr COLORREF kFrameColour = RGB(20, 28, 52);
// Timer id of the picture animation; WM_TIMER advances frames only for this id.
constexpr UINT_PTR kPictureTimer = 1;
constexpr UINT kPictureFrameMs = 150;

// Page captions in the order of SettingsPage; a tree node opens the page named like it.
constexpr std::array<const wchar_t*, 7> kPageCaptions = {
    L"No",          L"Автозагрузка",        L"Звуки",
    L"Работа с меню", L"Информационное меню", L"Индикатор громкости",
    L"Устройства"};

// A tree node: its caption, its index into the section icons (also kept as the node's lParam), and
// whether it hangs under the nearest preceding non-child entry.
struct Section {
  const wchar_t* text;
  int icon;
  bool child;
};
// Order matters: each child is attached to the latest non-child before it, so the three entries
// after the first go under it. The three root captions are not in kPageCaptions, so selecting a
// root shows page 0. Icon indices run 0..8 and must stay below kIconColours.size().
constexpr std::array<Section, 9> kSections = {{
    {L"Главные", 0, false},
    {L"Автозагрузка", 1, true},
    {L"Звуки", 2, true},
    {L"Устройства", 8, true},
    {L"Меню", 3, false},
    {L"Работа с меню", 4, true},
    {L"Настройка интерфейса", 5, false},
    {L"Информационное меню", 6, true},
    {L"Индикатор громкости", 7, true},
}};

// Section icons drawn here: a coloured tile per section, its colour shared by the group.
constexpr std::array<COLORREF, 9> kIconColours = {
    RGB(52, 101, 164), RGB(90, 140, 210), RGB(90, 140, 210), RGB(78, 154, 6),
    RGB(115, 190, 50), RGB(206, 92, 0),   RGB(245, 140, 40), RGB(245, 140, 40),
    RGB(90, 140, 210)};

// Pairs a check box with the bool member of Settings it mirrors, so Refresh and OnCheckBox walk
// one table.
struct BoolBox {
  int control;
  bool Settings::*value;
};
// Check boxes that only set their value; the others act at once on something else as well.
constexpr std::array<BoolBox, 6> kPlainBoxes = {
    {{IDC_CONFIRM_PRESS, &Settings::confirm_press},
     {IDC_CONFIRM_NEW_PRESS_ONLY, &Settings::confirm_new_press_only},
     {IDC_QUIET_INDICATION, &Settings::quiet_indication},
     {IDC_KEEP_MENU_POSITION, &Settings::keep_menu_position},
     {IDC_CLOSE_WINLIRC, &Settings::close_winlirc},
     {IDC_WARN_BEFORE_TIMER, &Settings::warn_before_timer}}};

// Pairs a track bar with its int member; OnInit takes the slider's range from the kRangeSettings
// row for that member.
struct Track {
  int control;
  int Settings::*value;
};
constexpr std::array<Track, 5> kTracks = {{{IDC_SQUARE_GAP, &Settings::square_gap},
                                           {IDC_PREVIEW_POSITION, &Settings::preview_position},
                                           {IDC_SQUARE_WIDTH, &Settings::square_width},
                                           {IDC_INFO_OPACITY, &Settings::info_opacity},
                                           {IDC_VOLUME_OPACITY, &Settings::volume_opacity}}};

struct Swatch {
  int control;  // the swatch
  int button;   // the button that opens its colour dialog
  int32_t Settings::*value;
};
constexpr std::array<Swatch, 4> kSwatches = {
    {{IDC_START_COLOUR_SWATCH, IDC_CHOOSE_START_COLOUR, &Settings::bar_start_colour},
     {IDC_FINAL_COLOUR_SWATCH, IDC_CHOOSE_FINAL_COLOUR, &Settings::bar_final_colour},
     {IDC_VOLUME_TEXT_SWATCH, IDC_CHOOSE_VOLUME_TEXT_COLOUR, &Settings::volume_text_colour},
     {IDC_INFO_TEXT_SWATCH, IDC_CHOOSE_INFO_TEXT_COLOUR, &Settings::info_text_colour}}};

// Radio buttons in the order of the announcement index passed to SetAnnouncement; Refresh builds
// its four flags in the same order.
constexpr std::array<int, 4> kRadios = {IDC_ANNOUNCE_INFO_WINDOW, IDC_ANNOUNCE_BALLOON,
                                        IDC_ANNOUNCE_BY_QUIET, IDC_ANNOUNCE_NEVER};

// The custom colours are static, so they persist between calls for the life of the process.
// Returns nullopt when the dialog is cancelled or fails. CC_RGBINIT makes it open at the swatch's
// current colour.
std::optional<COLORREF> ChooseColourDialog(HWND owner, COLORREF initial) {
  static COLORREF custom[16] = {};
  CHOOSECOLORW choose = {};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = owner;
  choose.rgbResult = initial;
  choose.lpCustColors = custom;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorW(&choose)) return std::nullopt;
  return choose.rgbResult;
}

// The filter is written with bars as separators; FileFilterFromBars converts it before the dialog
// opens.
std::optional<std::wstring> OpenFileDialog(HWND owner, const std::wstring& filter) {
  return AskForExistingFile(owner, FileFilterFromBars(filter).c_str());
}

// Drawn in pixels of a 96 DPI display at the screen's scale.
HIMAGELIST MakeSectionIcons() {
  // Each tile is Scaled(16) pixels square, one image per colour, so image index i is drawn in
  // kIconColours[i].
  const int size = Scaled(16);
  const HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK,
                                           static_cast<int>(kIconColours.size()), 0);
  const HDC screen = GetDC(nullptr);
  UniqueMemoryDc dc(CreateCompatibleDC(screen));
  for (const COLORREF colour : kIconColours) {
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen, size, size));
    {
      // The inner scope ends every ScopedSelect, releasing pens, brushes and the bitmap from dc,
      // before ImageList_AddMasked reads the bitmap.
      ScopedSelect select_bitmap(dc.Get(), bitmap.Get());
      // Magenta is the mask colour later given to ImageList_AddMasked, so the tile's corners come
      // out transparent.
      FillSolid(dc.Get(), {0, 0, size, size}, RGB(255, 0, 255));
      // The saved state is restored after drawing, so the mapping set by UseLayoutUnits does not
      // carry over to the next tile's magenta fill.
      const int saved = SaveDC(dc.Get());
      UseLayoutUnits(dc.Get());
      UniqueBrush fill(CreateSolidBrush(colour));
      UniquePen pen(CreatePen(PS_SOLID, 1, RGB(40, 40, 40)));
      ScopedSelect select_fill(dc.Get(), fill.Get());
      ScopedSelect select_pen(dc.Get(), pen.Get());
      RoundRect(dc.Get(), 1, 1, 15, 15, 5, 5);
      UniquePen light(CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
      ScopedSelect select_light(dc.Get(), light.Get());
      MoveToEx(dc.Get(), 4, 6, nullptr);
      LineTo(dc.Get(), 12, 6);
      MoveToEx(dc.Get(), 4, 10, nullptr);
      LineTo(dc.Get(), 10, 10);
      RestoreDC(dc.Get(), saved);
    }
    ImageList_AddMasked(list, bitmap.Get(), RGB(255, 0, 255));
  }
  // The screen DC was only the pattern for the compatible DC and bitmaps; it is released once all
  // tiles are in the list.
  ReleaseDC(nullptr, screen);
  return list;
}

// A lamp: dark red while disconnected (first frame), green while connected (second frame).
void DrawLamp(HDC dc, const RECT& rect, bool on) {
  // The background is repainted first, because owner-drawn controls receive no erase of their own.
  FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
  UniqueBrush body(CreateSolidBrush(on ? RGB(40, 200, 60) : RGB(150, 30, 30)));
  UniquePen rim(CreatePen(PS_SOLID, Scaled(2), RGB(60, 60, 60)));
  UniqueBrush shine(CreateSolidBrush(on ? RGB(200, 255, 200) : RGB(220, 120, 120)));
  {
    // Body brush and rim pen are selected only for the main circle; the scope restores the DC
    // before the highlight is drawn.
    ScopedSelect select_body(dc, body.Get());
    ScopedSelect select_rim(dc, rim.Get());
    const int inset = Scaled(3);
    Ellipse(dc, rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset);
  }
  ScopedSelect select_shine(dc, shine.Get());
  ScopedSelect no_outline(dc, GetStockObject(NULL_PEN));
  // The highlight is a circle a quarter of the lamp's width, placed one quarter in from the
  // top-left corner: for a 24-pixel lamp, size is 6 and the highlight spans 6..12 on both axes.
  const int size = (rect.right - rect.left) / 4;
  Ellipse(dc, rect.left + size, rect.top + size, rect.left + 2 * size, rect.top + 2 * size);
}

// The picture at the top right: a small remote whose lamp blinks (frame 1) while hovered.
void DrawRemote(HDC dc, const RECT& rect, int frame) {
  FillSolid(dc, rect, kStripColour);
  const int middle = (rect.left + rect.right) / 2;
  UniqueBrush body(CreateSolidBrush(RGB(70, 70, 80)));
  // Odd frames light the lamp amber and even frames red, so frame 0 is the resting picture.
  UniqueBrush lamp(CreateSolidBrush(frame % 2 ? RGB(255, 200, 60) : RGB(220, 40, 40)));
  ScopedSelect white_outline(dc, GetStockObject(WHITE_PEN));
  {
    ScopedSelect select_body(dc, body.Get());
    // The body is 14 scaled pixels wide, centred on the control, with a 2-pixel margin at top and
    // bottom.
    RoundRect(dc, middle - Scaled(7), rect.top + Scaled(2), middle + Scaled(7),
              rect.bottom - Scaled(2), Scaled(6), Scaled(6));
  }
  ScopedSelect select_lamp(dc, lamp.Get());
  Ellipse(dc, middle - Scaled(3), rect.top + Scaled(5), middle + Scaled(3), rect.top + Scaled(11));
}

}  // namespace

// The window reaches colour choice, file choice and error notices only through these three
// functions in dialogs_.
SettingsDialogs CommonDialogs() {
  return {ChooseColourDialog, OpenFileDialog, [](HWND owner, const std::wstring& text) {
            ShowNotice(owner, {text, L"Zorvik", NoticeIcon::kError}, NoticeButtons::kOk);
          }};
}

// Only references are kept to the store, indicators, WinLIRC control and bus access, so each must
// outlive the window.
SettingsWindow::SettingsWindow(SettingsStore& store, Indicators& indicators,
                               WinlircControl& winlirc, BusAccessControl& bus_access,
                               std::wstring program_folder, SettingsDialogs dialogs)
    : ModalDialog(IDD_SETTINGS),
      store_(store),
      indicators_(indicators),
      winlirc_(winlirc),
      bus_access_(bus_access),
      program_folder_(std::move(program_folder)),
      dialogs_(std::move(dialogs)) {}

SettingsWindow::~SettingsWindow() {
  Destroy();  // before the fonts and the icons the controls use
}

// Builds the strip brush and header font, limits each track bar to its setting's range, makes the
// window borderless and opens the first section.
bool SettingsWindow::OnInit() {
  strip_brush_.Reset(CreateSolidBrush(kStripColour));
  LOGFONTW font = {};
  // A negative height requests a character height of 16 pixels at 96 DPI, scaled to the screen.
  font.lfHeight = -Scaled(16);
  font.lfWeight = FW_BOLD;
  font.lfCharSet = RUSSIAN_CHARSET;
  lstrcpyW(font.lfFaceName, L"Tahoma");
  header_font_.Reset(CreateFontIndirectW(&font));
  SetControlFont(IDC_SECTION_NAME, header_font_.Get());
  SetControlFont(IDC_SETTINGS_TITLE, header_font_.Get());
  for (const Track& track : kTracks) {
    // RowOf looks up the range row by the same member pointer the track bar writes, so the
    // slider's limits and the setting's limits come from one place.
    const RangeSetting& range = RowOf(kRangeSettings, track.value);
    SendDlgItemMessageW(hwnd(), track.control, TBM_SETRANGE, FALSE,
                        MAKELPARAM(range.minimum, range.maximum));
  }
  // The picture in the strip reacts to the mouse: it is no place to drag the window by.
  MakeBorderless(kWidth, kHeight, kDragStrip, PictureRect());
  FillTree();
  // SelectSection calls OnSectionSelected itself, so the header and page are set even before any
  // tree notification.
  SelectSection(kSections[0].text);
  return true;
}

// Converts the picture control's screen rectangle into dialog client coordinates, the space
// WM_MOUSEMOVE reports in; the count 2 maps both corners.
RECT SettingsWindow::PictureRect() const {
  RECT picture;
  GetWindowRect(Item(IDC_SETTINGS_PICTURE), &picture);
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&picture), 2);
  return picture;
}

void SettingsWindow::FillTree() {
  const HWND tree = Item(IDC_SECTION_TREE);
  icons_.Reset(MakeSectionIcons());
  TreeView_SetImageList(tree, icons_.Get(), TVSIL_NORMAL);
  // parent tracks the latest root node; children are attached to it.
  HTREEITEM parent = TVI_ROOT;
  std::vector<HTREEITEM> roots;
  for (const Section& section : kSections) {
    TVINSERTSTRUCTW insert = {};
    // A child listed before any root would land at TVI_ROOT, the initial value of parent.
    insert.hParent = section.child ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<wchar_t*>(section.text);
    insert.item.iImage = insert.item.iSelectedImage = section.icon;
    // lParam carries the icon index, so OnSectionSelected draws the header icon without searching
    // kSections.
    insert.item.lParam = section.icon;
    const HTREEITEM item = TreeView_InsertItem(tree, &insert);
    if (!section.child) roots.push_back(parent = item);
  }
  // Roots are expanded only after all their children exist.
  for (const HTREEITEM root : roots) TreeView_Expand(tree, root, TVE_EXPAND);
}

// Depth-first search over the whole tree with an explicit stack; null handles from missing
// siblings or children are popped and skipped. Returns false when no caption matches.
bool SettingsWindow::SelectSection(const std::wstring& text) {
  const HWND tree = Item(IDC_SECTION_TREE);
  std::vector<HTREEITEM> pending = {TreeView_GetRoot(tree)};
  while (!pending.empty()) {
    const HTREEITEM item = pending.back();
    pending.pop_back();
    if (!item) continue;
    // A caption of 128 characters or more would be cut short and never match.
    wchar_t buffer[128] = {};
    TVITEMW read = {};
    read.mask = TVIF_TEXT;
    read.hItem = item;
    read.pszText = buffer;
    read.cchTextMax = 128;
    TreeView_GetItem(tree, &read);
    if (text == buffer) {
      TreeView_SelectItem(tree, item);
      OnSectionSelected(item);  // also when it was already selected
      return true;
    }
    // The child is pushed last, so it is examined before the sibling, giving preorder.
    pending.push_back(TreeView_GetNextSibling(tree, item));
    pending.push_back(TreeView_GetChild(tree, item));
  }
  return false;
}

void SettingsWindow::OnSectionSelected(HTREEITEM item) {
  wchar_t buffer[128] = {};
  TVITEMW read = {};
  read.mask = TVIF_TEXT | TVIF_PARAM;
  read.hItem = item;
  read.pszText = buffer;
  read.cchTextMax = 128;
  // An unreadable item, such as a null handle, leaves header and page unchanged.
  if (!TreeView_GetItem(Item(IDC_SECTION_TREE), &read)) return;
  header_icon_ = static_cast<int>(read.lParam);
  SetControlText(IDC_SECTION_NAME, buffer);
  InvalidateRect(Item(IDC_SECTION_ICON), nullptr, TRUE);
  // Matching is by caption: the node for sounds is index 2 in kPageCaptions and opens page 2,
  // whose controls are 4300..4399. A caption found nowhere falls back to kNo.
  const auto page =
      std::find_if(kPageCaptions.begin(), kPageCaptions.end(),
                   [&](const wchar_t* caption) { return caption == std::wstring(buffer); });
  ShowPage(page == kPageCaptions.end() ? SettingsPage::kNo
                                       : static_cast<SettingsPage>(page - kPageCaptions.begin()));
}

void SettingsWindow::ShowPage(SettingsPage page) {
  page_ = page;
  // For page 3, first is 4400, so IDs 4400..4499 are shown and every other ID in 4100..4799 is
  // hidden. Tree, header, title and picture lie outside that range and are not touched.
  const int first = IDC_PAGE_FIRST + 100 * static_cast<int>(page);
  for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    if (id < IDC_PAGE_FIRST || id > IDC_PAGE_LAST) continue;
    // SW_SHOWNA shows a control without activating it, so the tree keeps focus.
    ShowWindow(child, id >= first && id < first + 100 ? SW_SHOWNA : SW_HIDE);
  }
}

std::wstring SettingsWindow::header() const { return ControlText(IDC_SECTION_NAME); }

// Edits a copy. on_edit_ is cleared after the dialog ends, so no later message can call it. Only
// after OK is the device port handed to bus access and the copy returned; after Cancel the result
// is nullopt, although on_edit_ has already received every edit made.
std::optional<Settings> SettingsWindow::ShowModal(const Settings& settings,
                                                  std::function<void(const Settings&)> on_edit) {
  values_ = settings;
  on_edit_ = std::move(on_edit);
  const bool confirmed = Show() == IDOK;
  on_edit_ = nullptr;
  if (!confirmed) return std::nullopt;
  bus_access_.UseSerialAdapter(values_.device_port);
  return values_;
}

// Each edit takes effect at once (a press made while the window is open plays the sound just
// chosen), as the settings always did; they are written when the window closes.
std::optional<SettingsLoadError> EditSettings(SettingsStore& store, SettingsWindow& window,
                                              Indicators& indicators) {
  // A load failure is returned before the window opens.
  if (const auto error = store.LoadSettings(false)) return error;
  // keep overwrites the store's values with the edited copy; it serves both as the per-edit
  // callback and as the final commit after OK.
  const auto keep = [&store](const Settings& edited) { store.values() = edited; };
  if (auto edited = window.ShowModal(store.values(), keep)) keep(*edited);
  // The indicators' looks are re-applied from the store and the settings are saved whichever
  // button closed the window.
  indicators.ApplyInfoWindowLook();
  indicators.ApplyVolumeIndicatorLook();
  store.SaveSettings();
  return std::nullopt;
}

// Controls are filled from values_ and the lamp state is read each time the window appears.
void SettingsWindow::OnShow() {
  Refresh();
  connected_ = winlirc_.Connected();
}

// May be called while the window does not exist; the lamp is then not repainted, and OnShow reads
// the state again when it opens.
void SettingsWindow::SetConnected(bool connected) {
  connected_ = connected;
  if (hwnd()) InvalidateRect(Item(IDC_CONNECTION_LAMP), nullptr, FALSE);
}

// filling_ makes OnCommand drop the EN_CHANGE and other notifications that setting the controls
// raises, so filling neither writes back into values_ nor calls on_edit_.
void SettingsWindow::Refresh() {
  filling_ = true;
  for (const BoolBox& box : kPlainBoxes) SetChecked(box.control, values_.*box.value);
  SetChecked(IDC_START_WITH_WINDOWS, values_.autostart);
  SetChecked(IDC_START_WINLIRC, values_.start_winlirc);
  SetChecked(IDC_INFO_BACKGROUND, values_.info_background);
  SetChecked(IDC_VOLUME_BACKGROUND, values_.volume_background);
  // Same order as kRadios.
  const std::array<bool, 4> radios = {values_.announce_in_info_window, values_.announce_by_balloon,
                                      values_.announce_by_quiet_setting, values_.announce_never};
  for (size_t i = 0; i < kRadios.size(); ++i) SetChecked(kRadios[i], radios[i]);
  for (const Track& track : kTracks) {
    SendDlgItemMessageW(hwnd(), track.control, TBM_SETPOS, TRUE, values_.*track.value);
  }
  // Swatches repaint from values_ in Draw; only invalidation is needed here.
  for (const Swatch& swatch : kSwatches) {
    InvalidateRect(Item(swatch.control), nullptr, FALSE);
  }
  SetControlText(IDC_WINLIRC_PATH, values_.winlirc_path);
  SetControlText(IDC_SERVER, values_.receiver_server);
  SetControlText(IDC_PORT, values_.receiver_port);
  SetControlText(IDC_DEVICE_PORT, values_.device_port);
  ShowBusAccess(bus_access_.Access());
  RefreshSounds();
  filling_ = false;
}

// Lists the sound names with values_.sound as the selected index; AddSound may set it to -1 when
// its file is not found.
void SettingsWindow::RefreshSounds() { SetComboItems(IDC_SOUND, values_.sounds, values_.sound); }

bool SettingsWindow::OnCommand(int control, int notification) {
  // OK and Cancel go to the base dialog, which ends the modal loop.
  if (control == IDOK || control == IDCANCEL) return false;
  if (filling_) return true;
  OnControl(control, notification);
  // Every other command counts as an edit: on_edit_ receives the whole copy even when the command
  // changed nothing.
  if (on_edit_) on_edit_(values_);
  return true;
}

INT_PTR SettingsWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_HSCROLL:
      // Track bars send WM_HSCROLL with their own handle in lparam; a null lparam is not a track
      // bar. TB_ENDTRACK is skipped, and OnTrackBar also ignores positions that did not change.
      if (lparam && LOWORD(wparam) != TB_ENDTRACK) {
        const auto control = reinterpret_cast<HWND>(lparam);
        OnTrackBar(GetDlgCtrlID(control),
                   static_cast<int>(SendMessageW(control, TBM_GETPOS, 0, 0)));
        if (on_edit_) on_edit_(values_);
      }
      return TRUE;
    case WM_NOTIFY: {
      const auto* notice = reinterpret_cast<const NMHDR*>(lparam);
      // Programmatic selection through SelectSection raises this too, so OnSectionSelected can run
      // twice for one pick.
      if (notice->idFrom == IDC_SECTION_TREE && notice->code == TVN_SELCHANGEDW) {
        OnSectionSelected(reinterpret_cast<const NMTREEVIEWW*>(lparam)->itemNew.hItem);
      }
      return FALSE;
    }
    case WM_DRAWITEM:
      return Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_MOUSEMOVE:
      // Casting through short keeps positions left of or above the client area negative.
      OnMouseMove(POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))});
      return TRUE;
    case WM_TIMER:
      if (wparam == kPictureTimer) NextPictureFrame();
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // Only the title static is coloured: white text on the strip colour, with the strip brush as
      // its background.
      if (reinterpret_cast<HWND>(lparam) == Item(IDC_SETTINGS_TITLE)) {
        const auto dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, kStripColour);
        return reinterpret_cast<INT_PTR>(strip_brush_.Get());
      }
      return FALSE;
    case WM_PAINT:
      PaintFrame();
      return TRUE;
    case WM_MOUSELEAVE:
      // A point outside every rectangle stops the animation when the cursor leaves the window.
      OnMouseMove(POINT{-1, -1});
      return TRUE;
    default:
      return FALSE;
  }
}

// The picture animates only while the mouse is over it; the connection lamp never animates.
void SettingsWindow::OnMouseMove(POINT point) {
  // Acts only when the cursor crosses the picture's edge, so moves inside it do not restart the
  // timer. TME_LEAVE requests one WM_MOUSELEAVE, which stops the animation if the cursor leaves
  // the window straight from the picture.
  const RECT picture = PictureRect();
  const bool over = PtInRect(&picture, point);
  if (over == picture_animating_) return;
  picture_animating_ = over;
  if (over) {
    SetTimer(hwnd(), kPictureTimer, kPictureFrameMs, nullptr);
    TRACKMOUSEEVENT leave = {sizeof(leave), TME_LEAVE, hwnd(), 0};
    TrackMouseEvent(&leave);
  } else {
    KillTimer(hwnd(), kPictureTimer);
    // Frame 0 is even, so the lamp returns to its resting red.
    picture_frame_ = 0;
    InvalidateRect(Item(IDC_SETTINGS_PICTURE), nullptr, FALSE);
  }
}

void SettingsWindow::NextPictureFrame() {
  // Only the frame's parity is used by DrawRemote.
  ++picture_frame_;
  InvalidateRect(Item(IDC_SETTINGS_PICTURE), nullptr, FALSE);
}

void SettingsWindow::PaintFrame() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(hwnd(), &paint);
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT strip = client;
  // The strip spans the full client width down to the scaled strip height; a one-pixel border in
  // the frame colour then goes around the whole client area.
  strip.bottom = Scaled(kDragStrip);
  FillRect(dc, &strip, strip_brush_.Get());
  UniqueBrush frame(CreateSolidBrush(kFrameColour));
  FrameRect(dc, &client, frame.Get());
  EndPaint(hwnd(), &paint);
}

// Returns false for controls it does not draw, leaving them to default handling.
bool SettingsWindow::Draw(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  if (id == IDC_CONNECTION_LAMP) {
    DrawLamp(item.hDC, item.rcItem, connected_);
    return true;
  }
  if (id == IDC_SECTION_ICON) {
    FillSolid(item.hDC, item.rcItem, GetSysColor(COLOR_BTNFACE));
    ImageList_Draw(icons_.Get(), header_icon_, item.hDC, item.rcItem.left, item.rcItem.top,
                   ILD_TRANSPARENT);
    return true;
  }
  if (id == IDC_SETTINGS_PICTURE) {
    DrawRemote(item.hDC, item.rcItem, picture_frame_);
    return true;
  }
  for (const Swatch& swatch : kSwatches) {
    if (swatch.control != id) continue;
    // Colours are stored as int32 and drawn as COLORREF values.
    FillSolid(item.hDC, item.rcItem, static_cast<COLORREF>(values_.*swatch.value));
    FrameRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return true;
  }
  return false;
}

void SettingsWindow::OnControl(int control, int notification) {
  // Checks run in order: edit changes, the sound list's selection, then button clicks only; all
  // other notifications are ignored.
  if (notification == EN_CHANGE) return OnEditChanged(control);
  if (control == IDC_SOUND && notification == CBN_SELCHANGE) {
    values_.sound = ComboSelection(control);
    return;
  }
  if (notification != BN_CLICKED) return;
  for (size_t i = 0; i < kRadios.size(); ++i) {
    // The radio's index is the announcement index, for example IDC_ANNOUNCE_BALLOON is 1.
    if (kRadios[i] == control) return values_.SetAnnouncement(static_cast<int>(i), true);
  }
  for (const Swatch& swatch : kSwatches) {
    if (swatch.button == control) return OnColourButton(control);
  }
  switch (control) {
    case IDC_ADD_SOUND:
      return AddSound();
    case IDC_BROWSE_WINLIRC:
      return BrowseWinlirc();
    case IDC_START_WINLIRC_NOW:
      // The port is checked first; an invalid one shows an error and nothing is started.
      if (const auto port = Port())
        StartWinlircNow(winlirc_, values_.winlirc_path, values_.receiver_server, *port);
      return;
    case IDC_CLOSE_WINLIRC_NOW:
      CloseWinlircNow(winlirc_);
      return;
    case IDC_APPLY_DEVICE_PORT:
      // The result of applying the port is shown at once in the access text.
      return ShowBusAccess(bus_access_.UseSerialAdapter(values_.device_port));
    case IDC_RECONNECT:
      if (const auto port = Port()) ReconnectWinlirc(winlirc_, values_.receiver_server, *port);
      return;
    case IDC_RESTORE_AUTOSTART:
      // The store resets the autostart values inside values_, and Refresh then reloads the
      // controls from them.
      store_.RestoreAutostartDefaults(values_);
      return Refresh();
    case IDC_RESTORE_INFO_WINDOW:
      values_.RestoreInfoWindowDefaults();
      indicators_.ApplyInfoWindowLook(values_);
      return Refresh();
    case IDC_RESTORE_VOLUME_INDICATOR:
      values_.RestoreVolumeIndicatorDefaults();
      indicators_.ApplyVolumeIndicatorLook(values_);
      indicators_.PreviewVolumeIndicator(values_);
      return Refresh();
    default:
      // Any other clicked control is read as a check box; an ID in none of OnCheckBox's cases
      // changes nothing.
      return OnCheckBox(control, IsChecked(control));
  }
}

// Plain boxes only store their value. The four in the switch act as well: autostart and WinLIRC
// start go through the store, and the two background boxes change an indicator's look.
void SettingsWindow::OnCheckBox(int control, bool checked) {
  for (const BoolBox& box : kPlainBoxes) {
    if (box.control == control) values_.*box.value = checked;
  }
  switch (control) {
    case IDC_START_WITH_WINDOWS:
      return store_.SetStartWithWindows(values_, checked);
    case IDC_START_WINLIRC:
      return store_.SetStartWinlirc(values_, checked);
    case IDC_INFO_BACKGROUND:
      values_.info_background = checked;
      return InfoLookChanged();
    case IDC_VOLUME_BACKGROUND:
      values_.volume_background = checked;
      return VolumeLookChanged();
    default:
      return;
  }
}

void SettingsWindow::OnTrackBar(int control, int position) {
  const auto track = std::find_if(kTracks.begin(), kTracks.end(),
                                  [control](const Track& t) { return t.control == control; });
  // Unknown controls and unchanged positions return early, so repeated notifications at one
  // position do not re-apply the look.
  if (track == kTracks.end() || values_.*track->value == position) return;
  values_.*track->value = position;
  // Only info opacity belongs to the info window; every other track bar changes the volume
  // indicator's look.
  if (control == IDC_INFO_OPACITY) return InfoLookChanged();
  VolumeLookChanged();
}

// Copies the text of whichever of the four edits changed; EN_CHANGE from any other control stores
// nothing. The port stays text until Port parses it.
void SettingsWindow::OnEditChanged(int control) {
  const std::wstring text = ControlText(control);
  if (control == IDC_WINLIRC_PATH) values_.winlirc_path = text;
  if (control == IDC_SERVER) values_.receiver_server = text;
  if (control == IDC_PORT) values_.receiver_port = text;
  if (control == IDC_DEVICE_PORT) values_.device_port = text;
}

void SettingsWindow::ShowBusAccess(BusAccess access) {
  // The text depends on both the access state and the current device port.
  SetControlText(IDC_DEVICE_ACCESS, BusAccessText(access, values_.device_port));
}

void SettingsWindow::OnColourButton(int control) {
  // Reached only for a button listed in kSwatches, since OnControl checks that first.
  const auto swatch = std::find_if(kSwatches.begin(), kSwatches.end(),
                                   [control](const Swatch& s) { return s.button == control; });
  const auto chosen = dialogs_.choose_colour(hwnd(), static_cast<COLORREF>(values_.*swatch->value));
  // Cancelling the colour dialog leaves the value and the look unchanged.
  if (!chosen) return;
  values_.*swatch->value = static_cast<int32_t>(*chosen);
  InvalidateRect(Item(swatch->control), nullptr, FALSE);
  // Only the info text colour belongs to the info window; the other three swatches change the
  // volume indicator.
  if (swatch->control == IDC_INFO_TEXT_SWATCH) return InfoLookChanged();
  VolumeLookChanged();
}

// The chosen file is copied into the sound folder under its own name (a failure to write is
// ignored: the list then shows what is really there), and becomes the selected sound.
void SettingsWindow::AddSound() {
  const auto chosen = dialogs_.choose_file(hwnd(), kSoundFilter);
  if (!chosen) return;
  const std::wstring folder = SoundFolder(program_folder_);
  // The two folders are created in this order; CreateDirectoryW simply fails when one already
  // exists.
  CreateDirectoryW(DataFolder(program_folder_).c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring name(FileName(*chosen));
  // FALSE lets a file of the same name already in the folder be overwritten.
  CopyFileW(chosen->c_str(), (folder + name).c_str(), FALSE);
  values_.sounds = ListSoundFiles(folder);
  const auto found = std::find(values_.sounds.begin(), values_.sounds.end(), name);
  // If the copy did not produce the file, the name is not in the re-read list and the selection
  // becomes -1.
  values_.sound =
      found == values_.sounds.end() ? -1 : static_cast<int>(found - values_.sounds.begin());
  RefreshSounds();
}

void SettingsWindow::BrowseWinlirc() {
  if (const auto chosen = dialogs_.choose_file(hwnd(), kWinlircFilter)) {
    // Setting the text raises EN_CHANGE, and OnEditChanged stores the path in values_, since
    // filling_ is false at this point.
    SetControlText(IDC_WINLIRC_PATH, *chosen);
  }
}

// The port of Edit3; a text that is no port is reported and nothing is connected.
std::optional<int> SettingsWindow::Port() {
  const std::optional<int32_t> port = ParseNumberField(values_.receiver_port);
  // Accepts 0..65535: the text 8765 gives 8765, while 70000 or a non-number shows the error and
  // gives nullopt.
  if (port && *port >= 0 && *port <= 65535) return *port;
  dialogs_.show_error(hwnd(), L"\"" + values_.receiver_port + L"\" - неверный номер порта");
  return std::nullopt;
}

// A changed look reaches the indicator at once, shown as a preview while the window is open.
void SettingsWindow::VolumeLookChanged() {
  // The look is applied even while the window is hidden; the preview is shown only while it is
  // visible.
  indicators_.ApplyVolumeIndicatorLook(values_);
  if (visible()) indicators_.PreviewVolumeIndicator(values_);
}

void SettingsWindow::InfoLookChanged() {
  indicators_.ApplyInfoWindowLook(values_);
  if (visible()) indicators_.PreviewInfoWindow(values_);
}

}  // namespace zorvik
