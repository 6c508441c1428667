// TKV_INFOMENU, "Информационное меню" (kind 14): the two lines the information window will show,
// with a button that shows them there at once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// Shows the information window with `upper` and `lower` as a command's indication would (the
// program passes its ShowInfo, which stays silent while indications are switched off).
using InfoPreview = std::function<void(const std::wstring& upper, const std::wstring& lower)>;

class InfoMenuDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_INFOMENU";
  explicit InfoMenuDialog(InfoPreview preview);
  // On "Ок" the upper and the lower text, either of them maybe empty; nothing on Cancel.
  std::optional<InformationValues> Ask();

 protected:
  bool OnCommand(int control, int notification) override;

 private:
  InfoPreview preview_;
};

}  // namespace zorvik
