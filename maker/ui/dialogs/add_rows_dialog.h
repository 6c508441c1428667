// TKV_ADD1: how many empty rows to add to the command table, 1 to 1000.
#pragma once

#include <optional>

#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class AddRowsDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_ADD1";
  static constexpr int kFewestRows = 1;
  static constexpr int kMostRows = 1000;

  AddRowsDialog();

  // On OK the count (1 at first, then the last one given), on Cancel nothing. OK wants a whole
  // number from 1 to 1000.
  std::optional<int> Ask();

 protected:
  bool OnInit() override;
  bool OnOK() override;

 private:
  int accepted_ = kFewestRows;
};

}  // namespace zorvik
