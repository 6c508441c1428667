/*
 * Upper-cases Latin and Russian letters by their fixed code offsets and builds case-blind
 * comparisons on that.
 */
#include "common/letter_case.h"

#include <algorithm>

namespace zorvik {

wchar_t UpperLetter(wchar_t c) {
  // Both а..я and a..z lie 32 above their capitals.
  if ((c >= L'a' && c <= L'z') || (c >= L'а' && c <= L'я')) return static_cast<wchar_t>(c - 32);
  // Ё is not 32 below ё, so it needs its own case.
  if (c == L'ё') return L'Ё';
  return c;
}

std::wstring UpperCase(std::wstring_view text) {
  std::wstring upper(text);
  for (wchar_t& c : upper) c = UpperLetter(c);
  return upper;
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  // The four-iterator std::equal returns false when the lengths differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return UpperLetter(x) == UpperLetter(y); });
}

bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view suffix) {
  return text.size() >= suffix.size() &&
         EqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace zorvik
