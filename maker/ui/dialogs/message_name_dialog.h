// TKV_WM_OD: one message name, for filling the message column.
#pragma once

#include <optional>
#include <string>

#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class MessageNameDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_WM_OD";

  MessageNameDialog();

  // On OK the name chosen (WM_COMMAND at first, then the last one chosen), on Cancel nothing.
  std::optional<std::wstring> Ask();

 protected:
  bool OnInit() override;
};

}  // namespace zorvik
