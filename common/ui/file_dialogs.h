// The system's file dialogs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace zorvik {

// Asks the user for an existing file with the open dialog, owned by `owner`. `filter` holds
// pairs of description and pattern, each ended by a null, the whole ended by an empty pair (the
// layout of OPENFILENAME's filter). The dialog starts at `start`; a start it cannot use (its
// folder is gone) is dropped and the dialog opens without one. The current folder stays as it
// was. Empty when the user cancels.
std::optional<std::wstring> AskForExistingFile(HWND owner, const wchar_t* filter,
                                               const std::wstring& start = {});

// Asks the user for a file to write with the save dialog, owned by `owner`, with a filter as
// above. The dialog neither adds an extension nor asks before replacing a file: the caller does
// both. The current folder stays as it was. Empty when the user cancels.
std::optional<std::wstring> AskForNewFile(HWND owner, const wchar_t* filter);

// The filter layout of AskForExistingFile from "description|pattern|description|pattern".
std::wstring FileFilterFromBars(const std::wstring& bars);

}  // namespace zorvik
