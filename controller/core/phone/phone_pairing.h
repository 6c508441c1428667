// Pairing a phone by the six-digit code the PC shows, and the paired phones' tokens. A code is
// good for five minutes and once; five wrong codes in a row lock pairing for a minute. A
// successful pairing makes a random token, hands it out once and keeps only its SHA-256 with
// the phone's name and the time, in memory and in the registry. The server's thread pairs and
// checks tokens while the program's thread makes codes and revokes phones: a mutex guards all.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/random_source.h"
#include "common/registry.h"
#include "controller/core/phone/paired_phones.h"
#include "controller/core/phone/phone_clock.h"
#include "controller/core/phone/secure_random.h"

namespace zorvik {

inline constexpr int64_t kPairingCodeLifetimeMs = 5 * 60 * 1000;
inline constexpr int kWrongCodesBeforeLock = 5;
inline constexpr int64_t kPairingLockMs = 60 * 1000;
inline constexpr size_t kTokenBytes = 32;  // 256 bits, sent as 64 hex digits

enum class PairStatus {
  kPaired,
  kWrongCode,    // wrong, expired, used, or none was made
  kLocked,       // too many wrong codes: retry_after_seconds tells when to try again
  kNoGenerator,  // the cryptographic generator failed: no token could be made
};

struct PairResult {
  PairStatus status = PairStatus::kWrongCode;
  std::string token;  // of a pairing: shown to the phone once, kept nowhere
  int retry_after_seconds = 0;
};

class PhonePairing {
 public:
  // Loads the paired phones from the registry. `code_random` draws the codes, `token_random`
  // (the system's cryptographic generator) the tokens.
  PhonePairing(Registry& registry, PhoneClock& clock, RandomSource& code_random,
               SecureRandom& token_random);

  // A new six-digit code, good for five minutes; it replaces the previous one.
  std::string NewCode();
  // The code is no longer good (its window was closed).
  void CancelCode();

  PairResult Pair(std::string_view code, const std::wstring& phone_name);

  // The token's hash when a paired phone holds it.
  std::optional<std::string> Authorize(std::string_view token) const;

  // In the order paired (the registry's order at start).
  std::vector<PairedPhone> Phones() const;
  // "Отключить": the phone at that position no longer gets in. False when there is no such
  // phone or its registry value could not be removed (it is refused until the program ends).
  bool Revoke(int index);

 private:
  // Seconds left of the lock, rounded up; 0 when not locked.
  int LockSecondsLeft(int64_t now) const;
  PairResult WrongCode(int64_t now);

  Registry& registry_;
  PhoneClock& clock_;
  RandomSource& code_random_;
  SecureRandom& token_random_;

  mutable std::mutex mutex_;
  std::optional<std::string> code_;
  int64_t code_expires_ = 0;
  int wrong_codes_ = 0;
  int64_t locked_until_ = 0;
  bool locked_ = false;
  std::vector<PairedPhone> phones_;
};

}  // namespace zorvik
