// The parameter tail of a new command: the fields after the catalogue's command head, built
// from what the command's parameter dialog gathered.
#pragma once

#include <string>

#include "controller/core/authoring/dialog_values.h"

namespace zorvik {

// ".field.field..." for the dialog kinds 1-10, 12, 14-17 and -1 (the device command). Numbers
// and list rows are number fields, flags flag fields, texts counted texts (their length in
// characters as a number field, ".", then the text unpadded); a key is stored as the low 8
// bits of its code. Kinds without a tail of their own give an empty text: 0 (refused before
// any dialog), 11 and 13 (no tree node leads to them), -2 (module commands build their whole
// string elsewhere) and every unknown kind.
std::wstring BuildCommandTail(int kind, const DialogValues& values);

}  // namespace zorvik
