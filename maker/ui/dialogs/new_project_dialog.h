// TKV_NEW: the kind of a new project, key commands or window messages.
#pragma once

#include <optional>

#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class NewProjectDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_NEW";

  NewProjectDialog();

  // On "Ок" the kind chosen (kKeyProject at first, then the last one chosen), on Cancel
  // nothing.
  std::optional<int> Ask();

 protected:
  bool OnInit() override;
};

}  // namespace zorvik
