// The system's cryptographic generator for the phones' tokens: BCryptGenRandom where Windows
// has it (Vista on), RtlGenRandom on older systems.
#pragma once

#include "controller/core/phone/secure_random.h"

namespace zorvik {

class BcryptRandom : public SecureRandom {
 public:
  bool Fill(void* buffer, size_t size) override;
};

}  // namespace zorvik
