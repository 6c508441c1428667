// The key field of the dialogs that ask for a key: a read-only edit that shows the name of the
// key pressed in it instead of taking characters.
#pragma once

#include <windows.h>

namespace zorvik {

// Makes `field` a key field: every key pressed while it has the focus (Enter, Esc and the
// arrows included) replaces its text with the key's name, a key without a name (a modifier
// alone) empties it, typed characters never arrive. With `tab_moves_focus` Tab (and Shift+Tab)
// moves the focus on as usual instead.
void MakeKeyField(HWND field, bool tab_moves_focus);

}  // namespace zorvik
