// TKV_Autor: the module information of the project (author, application, version, notes, the
// 16 x 16 icon with its transparent colour). It edits the information in place and closes with
// its only button "Закрыть".
#pragma once

#include <string>

#include "common/win32/unique_handle.h"
#include "maker/core/editor_values.h"
#include "maker/ui/dialogs/colour_dialog.h"
#include "maker/ui/dialogs/colour_swatch.h"
#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class ModuleInfoDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_Autor";

  // "Выбрать" asks `colours` for the transparent colour.
  explicit ModuleInfoDialog(ColourDialog& colours);
  ~ModuleInfoDialog() override;

  // Shows `info` and writes back what the user changed; true when anything was changed (a key
  // typed in a text field, the icon loaded or cleared, the switch toggled, a colour chosen),
  // which makes the project modified.
  bool Edit(ModuleInfo& info);

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Load(const ModuleInfo& info);
  void Store(ModuleInfo& info) const;
  void SetIcon(const std::string& icon);
  void LoadIcon();
  void ChooseColour();
  void EnableColourControls();

  ColourDialog& colours_;
  ColourSwatch swatch_;
  std::string icon_;
  UniqueBitmap icon_picture_;
  bool loading_ = false;
  bool changed_ = false;
  bool version_typed_ = false;
};

}  // namespace zorvik
