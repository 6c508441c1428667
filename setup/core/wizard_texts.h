// The texts of the wizard's first two pages: the licence agreement and the program's
// description. Lines end in CR LF, as a multi-line edit control shows them.
#pragma once

#include <string>

namespace zorvik {

std::wstring LicenceText();
// Its ninth line ends with "Версия программы " + `version`.
std::wstring DescriptionText(const std::wstring& version);
// The drivers page without WinLIRC in the archive: where to get it.
std::wstring WinlircMissingText();

}  // namespace zorvik
