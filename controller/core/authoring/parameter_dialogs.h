// The parameter dialogs of new commands as the command page asks them.
#pragma once

#include <optional>

#include "common/commands/catalogue.h"
#include "controller/core/authoring/command_values.h"

namespace zorvik {

// The dialogs, made once and keeping their values between uses.
class ParameterDialogs {
 public:
  virtual ~ParameterDialogs() = default;
  // Prepares the dialog of `kind` as the kind needs (caption, labels, the window capture),
  // shows it modally and returns the kind's values on "Ок"; nothing on Cancel, the close box
  // or a kind without a dialog.
  virtual std::optional<CommandValues> Ask(CommandKind kind) = 0;
};

}  // namespace zorvik
