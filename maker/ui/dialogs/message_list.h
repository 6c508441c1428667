// The message drop-down lists of TKV_WM and TKV_WM_OD: the names of the message-name table in
// its order, WM_COMMAND first.
#pragma once

#include <windows.h>

#include <string>

namespace zorvik {

// Fills `list` with the names and chooses WM_COMMAND.
void FillMessageList(HWND list);
// Chooses `name` (letter case ignored); false, leaving no choice, when it is not in the list.
bool SelectMessage(HWND list, const std::wstring& name);
// The chosen name; empty when none is chosen.
std::wstring ChosenMessage(HWND list);

}  // namespace zorvik
