// The name prompt TImya ("Назначение"): one edit for a device's name. Made once; the edit keeps
// the last name typed from one use to the next.
#pragma once

#include <optional>
#include <string>

#include "common/ui/window.h"

namespace zorvik {

class NamePromptDialog : public ModalDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TImya";
  NamePromptDialog();

  // Shows the prompt; the typed name on "Ok", nothing on "Отмена" or the close box.
  std::optional<std::wstring> Ask();

 protected:
  void OnShow() override;
};

}  // namespace zorvik
