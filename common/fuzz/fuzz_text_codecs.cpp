// Base64 and Windows-1251 over arbitrary input: decoding never fails, and whatever decodes
// encodes back to the same canonical form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/base64.h"
#include "common/cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string decoded = zorvik::Base64Decode(input);
  if (decoded.size() > input.size()) std::abort();
  if (zorvik::Base64Decode(zorvik::Base64Encode(input)) != input) std::abort();
  if (zorvik::ToCp1251(zorvik::FromCp1251(input)) != input) std::abort();
  return 0;
}
