// TKV_STRINGS: the lines that fill a column of the command table (names, wParam or lParam),
// typed, opened from a text file or pasted, and cleaned up; with what to do when there are more
// or fewer lines than rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "maker/core/editor_values.h"
#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class LinesDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_STRINGS";

  LinesDialog();

  // Shows the dialog with the text emptied and the fit as last chosen; on OK the lines and the
  // fit, on Cancel nothing.
  std::optional<LinesFill> Ask();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;

 private:
  void OpenFile();
  std::vector<std::wstring> Lines() const;
  void SetLines(const std::vector<std::wstring>& lines);
};

}  // namespace zorvik
