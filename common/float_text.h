// A floating-point number as the suite's programs show and store it: up to 15 significant
// digits, no trailing zeros, the user's decimal separator ("1,2"), an exponent only where the
// plain form would be too long ("1E20", "1E-5").
#pragma once

#include <string>

namespace zorvik {

std::wstring FloatText(double value, wchar_t decimal_separator);

}  // namespace zorvik
