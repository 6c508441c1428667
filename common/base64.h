// Standard base64 (RFC 4648 alphabet, "=" padding) over byte strings.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// (size + 2) / 3 * 4 characters; the empty string encodes to the empty string.
std::string Base64Encode(std::string_view bytes);

// A text whose length is 0 or not a multiple of 4 decodes to nothing. Decoding stops at the
// first character outside the alphabet: as the third character of its group it leaves one
// byte of that group, as the fourth two; everything after it is ignored.
std::string Base64Decode(std::string_view text);

}  // namespace zorvik
