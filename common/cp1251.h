// The suite's file text encoding: Windows-1251. Texts are Unicode inside the programs and
// Windows-1251 in every data file; characters that Windows-1251 lacks become "?".
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

std::string ToCp1251(std::wstring_view text);
std::wstring FromCp1251(std::string_view bytes);

}  // namespace zorvik
