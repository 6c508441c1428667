// TKV_Color: the transparent colour of the module icon, chosen by clicking into the icon drawn
// 384 x 384 (24 screen pixels per icon pixel).
#pragma once

#include <optional>
#include <string>

#include "common/win32/unique_handle.h"
#include "maker/ui/dialogs/colour_swatch.h"
#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class ColourDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_Color";

  ColourDialog();
  ~ColourDialog() override;

  // Shows `icon` (a 16 x 16 BMP file image) with `colour` in the swatch; a click on the icon
  // takes the colour of the icon pixel under it. On OK the colour in the swatch, on Cancel
  // nothing.
  std::optional<COLORREF> Ask(const std::string& icon, COLORREF colour);

 protected:
  bool OnInit() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void PlaceBelowPicture();
  void TakeColourAt(POINT in_dialog);

  ColourSwatch swatch_;
  UniqueBitmap zoomed_;  // what the picture shows
  UniqueBitmap pixels_;  // the icon itself, 16 x 16, to read colours from
};

}  // namespace zorvik
