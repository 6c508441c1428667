// Letter case of the suite's text: the Latin and Russian letters (Ё among them), the letters
// file names and words use in the suite's language. Every other character has no case here.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// `c` in upper case: a..z and а..я, ё, each raised; anything else as it is.
wchar_t UpperLetter(wchar_t c);
std::wstring UpperCase(std::wstring_view text);

// Equal texts, Latin and Russian letters compared without regard to case.
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);
// `text` ends with `suffix`, compared as EqualIgnoringCase does.
bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view suffix);

}  // namespace zorvik
