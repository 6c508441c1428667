// TKV_INFOMENU, "Информационное меню" (kind 14): the two lines the information window will show,
// with a button that shows them there at once.
#pragma once

#include <functional>
#include <string>

#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// Shows the information window with `upper` and `lower` as a command's indication would (the
// program passes its ShowInfo, which stays silent while indications are switched off).
using InfoPreview = std::function<void(const std::wstring& upper, const std::wstring& lower)>;

class InfoMenuDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_INFOMENU";
  explicit InfoMenuDialog(InfoPreview preview);

 protected:
  bool OnCommand(int control, int notification) override;
  // upper_text and lower_text; either may be empty.
  void ReadValues(DialogValues& values) const override;

 private:
  InfoPreview preview_;
};

}  // namespace zorvik
