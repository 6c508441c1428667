// The system's cryptographic generator, for the phones' tokens. The Win32 side is
// BCryptGenRandom (controller/win32/phone); tests pass bytes of their own.
#pragma once

#include <cstddef>

namespace zorvik {

class SecureRandom {
 public:
  virtual ~SecureRandom() = default;
  // Fills `size` bytes; false when the generator failed (nothing may then be used).
  virtual bool Fill(void* buffer, size_t size) = 0;
};

}  // namespace zorvik
