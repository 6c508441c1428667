/*
 * Edits a project's module information in place: Load copies it into the controls, the modal Show
 * lets the user change them, and Store copies them back. changed_ is set by typing, icon changes,
 * the switch and a colour choice, while loading_ keeps the EN_CHANGE notices raised by Load's own
 * writes from counting. The icon's bytes are kept in icon_ and its scaled picture in
 * icon_picture_, and the swatch paints the transparent colour through WM_CTLCOLORSTATIC. The
 * switch is enabled only with an icon and the colour button only with the switch ticked.
 */
#include "maker/ui/dialogs/module_info_dialog.h"

#include <optional>

#include "common/byte_stream.h"
#include "common/module/bitmap_image.h"
#include "common/package/package_payloads.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/dpi.h"
#include "common/ui/file_dialogs.h"
#include "maker/core/dialog_fields.h"
#include "maker/ui/dialogs/module_info_res.h"

namespace zorvik {
namespace {

// The bytes of a 16 x 16 bitmap file; nothing for any other file.
std::optional<std::string> IconFileBytes(const std::wstring& path) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return std::nullopt;
  // The whole file is read before its size is checked; bytes that InspectBitmap cannot read also
  // give nothing.
  std::string bytes = file.ReadBytes(file.Size());
  const std::optional<BitmapInfo> info = InspectBitmap(bytes);
  // Only a 16 x 16 bitmap passes; e.g. a 32 x 32 bitmap gives nothing.
  if (!info || info->width != kIconSide || info->height != kIconSide) return std::nullopt;
  return bytes;
}

}  // namespace

ModuleInfoDialog::ModuleInfoDialog(ColourDialog& colours)
    : MakerDialog(IDD_MODULE_INFO, kClassName), colours_(colours), swatch_(IDC_COLOUR_SWATCH) {}

// The picture shows the icon until the window goes.
ModuleInfoDialog::~ModuleInfoDialog() { Destroy(); }

bool ModuleInfoDialog::OnInit() {
  // The picture control's client area is made the scaled icon side, so the enlarged picture fills
  // it.
  SetClientSize(IDC_ICON_PICTURE, Scaled(kIconSide), Scaled(kIconSide));
  return true;
}

bool ModuleInfoDialog::Edit(ModuleInfo& info) {
  if (!Ready()) return false;
  Load(info);
  // Reset after Load, so only what the user does in this showing counts.
  changed_ = version_typed_ = false;
  // The way the dialog closes is ignored: the controls are always stored back.
  Show();
  Store(info);
  return changed_;
}

void ModuleInfoDialog::Load(const ModuleInfo& info) {
  // Only the text fields raise EN_CHANGE, so only their writes sit inside the loading flag.
  loading_ = true;
  SetControlText(IDC_AUTHOR, info.author);
  SetControlText(IDC_APPLICATION, info.application);
  SetControlText(IDC_VERSION, InstallerVersionText(info.version, UserDecimalSeparator()));
  SetControlText(IDC_NOTES, info.mark);
  loading_ = false;
  // SetIcon may untick the switch; the next line then ticks it only when the info asks for it and
  // there is an icon.
  SetIcon(info.icon);
  SetChecked(IDC_TRANSPARENT, info.skip_color && !info.icon.empty());
  swatch_.SetColour(hwnd(), static_cast<COLORREF>(info.color));
  EnableColourControls();
}

void ModuleInfoDialog::Store(ModuleInfo& info) const {
  info.author = ControlText(IDC_AUTHOR);
  info.application = ControlText(IDC_APPLICATION);
  // The field shows the version rounded; an untouched field keeps it as it was.
  if (version_typed_) info.version = ParseVersionText(ControlText(IDC_VERSION));
  info.mark = ControlText(IDC_NOTES);
  info.icon = icon_;
  info.skip_color = IsChecked(IDC_TRANSPARENT);
  info.color = static_cast<int32_t>(swatch_.colour());
}

void ModuleInfoDialog::SetIcon(const std::string& icon) {
  icon_ = icon;
  // The module's small picture, enlarged to the screen's scale.
  UniqueBitmap picture = BitmapFromFileImage(icon_, Scaled(kIconSide), Scaled(kIconSide));
  SendDlgItemMessageW(hwnd(), IDC_ICON_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                      reinterpret_cast<LPARAM>(picture.Get()));
  // The old picture goes only once the control has let it go.
  icon_picture_ = std::move(picture);
  // Keeps the switch unticked without an icon, so Store never reports skip_color for a module with
  // no icon.
  if (icon_.empty()) SetChecked(IDC_TRANSPARENT, false);
  EnableColourControls();
}

// The switch needs an icon; "Выбрать" needs the switch.
void ModuleInfoDialog::EnableColourControls() {
  EnableControl(IDC_TRANSPARENT, !icon_.empty());
  EnableControl(IDC_CHOOSE_COLOUR, IsChecked(IDC_TRANSPARENT));
}

void ModuleInfoDialog::LoadIcon() {
  const std::optional<std::wstring> path = AskForExistingFile(
      hwnd(), FileFilterFromBars(L"Bitmaps 16x16 (*.bmp)|*.bmp").c_str());
  if (!path) return;
  const std::optional<std::string> icon = IconFileBytes(*path);
  // A refused file counts as a change only when it clears an existing icon; e.g. a refused file
  // with no icon before leaves changed_ as it was.
  changed_ = changed_ || icon || !icon_.empty();
  // A refused file clears the icon rather than keeping the old one.
  SetIcon(icon.value_or(std::string()));
  if (!icon) {
    ShowError(L"Рисунок не в разрешении 16х16 пикселей", L"Несоответствие");
  }
}

void ModuleInfoDialog::ChooseColour() {
  // The colour dialog gets the icon bytes and the current colour; cancelling it changes nothing.
  const std::optional<COLORREF> colour = colours_.Ask(icon_, swatch_.colour());
  if (!colour) return;
  swatch_.SetColour(hwnd(), *colour);
  changed_ = true;
}

bool ModuleInfoDialog::OnCommand(int control, int notification) {
  // Every edit raises EN_CHANGE; only the version field's changes set version_typed_, and none
  // count while Load is writing.
  if (notification == EN_CHANGE) {
    if (!loading_) changed_ = true;
    if (!loading_ && control == IDC_VERSION) version_typed_ = true;
    return true;
  }
  if (notification != BN_CLICKED) return false;
  switch (control) {
    case IDC_LOAD_ICON:
      LoadIcon();
      return true;
    case IDC_CLEAR_ICON:
      changed_ = true;
      SetIcon({});
      return true;
    case IDC_TRANSPARENT:
      changed_ = true;
      EnableColourControls();
      return true;
    case IDC_CHOOSE_COLOUR:
      ChooseColour();
      return true;
  }
  return false;
}

INT_PTR ModuleInfoDialog::OnMessage(UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_CTLCOLORSTATIC) return FALSE;
  // Statics other than the swatch get a null brush, which comes back as 0, the same as FALSE for
  // every other message.
  return reinterpret_cast<INT_PTR>(swatch_.BrushFor(reinterpret_cast<HWND>(lparam)));
}

}  // namespace zorvik
