// TKV_ERROR: the lines of a report (the problems of a project, each beginning "FATAL ERROR: ",
// "ERROR: " or "WARNING: ") under a caption the caller gives; closed with "Закрыть".
#pragma once

#include <string>
#include <vector>

#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class ErrorDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_ERROR";

  ErrorDialog();

  // Shows `lines` captioned `caption` until the user closes the dialog.
  void Show(const std::wstring& caption, const std::vector<std::wstring>& lines);
};

}  // namespace zorvik
