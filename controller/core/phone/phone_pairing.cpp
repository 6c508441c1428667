/*
 * Carries out pairing under one mutex. NewCode sets the single current code and its deadline. Pair
 * checks the lock, then the code and its deadline, and only then draws a token. Authorize and
 * Revoke work on the in-memory list of token hashes, which the registry is kept in step with.
 * Wrong guesses count toward a lock, and a good pairing uses up the code and resets the count.
 */
#include "controller/core/phone/phone_pairing.h"

#include <algorithm>

#include "common/sha256.h"

namespace zorvik {
namespace {

std::string HexOf(const unsigned char* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < size; ++i) {
    // Each byte gives two lowercase digits, high half first: 0xA7 becomes "a7", so 32 bytes make
    // 64 digits.
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace

PhonePairing::PhonePairing(Registry& registry, PhoneClock& clock, RandomSource& code_random,
                           SecureRandom& token_random)
    : registry_(registry),
      clock_(clock),
      code_random_(code_random),
      token_random_(token_random),
      phones_(LoadPairedPhones(registry)) {}

std::string PhonePairing::NewCode() {
  std::lock_guard lock(mutex_);
  std::string code = std::to_string(code_random_.Between(0, 999999));
  // Pads to six digits: a draw of 4217 becomes "004217".
  code.insert(0, 6 - code.size(), '0');
  code_ = code;
  code_expires_ = clock_.SteadyMilliseconds() + kPairingCodeLifetimeMs;
  return code;
}

void PhonePairing::CancelCode() {
  std::lock_guard lock(mutex_);
  code_.reset();
}

int PhonePairing::LockSecondsLeft(int64_t now) const {
  if (!locked_ || now >= locked_until_) return 0;
  // Rounds up so a caller never retries early: 1500 ms left gives (1500 + 999) / 1000 = 2 seconds.
  return static_cast<int>((locked_until_ - now + 999) / 1000);
}

PairResult PhonePairing::WrongCode(int64_t now) {
  if (++wrong_codes_ >= kWrongCodesBeforeLock) {
    // The fifth wrong code in a row starts the lock and restarts the count.
    wrong_codes_ = 0;
    locked_ = true;
    locked_until_ = now + kPairingLockMs;
  }
  return {PairStatus::kWrongCode, {}, 0};
}

PairResult PhonePairing::Pair(std::string_view code, const std::wstring& phone_name) {
  std::lock_guard lock(mutex_);
  const int64_t now = clock_.SteadyMilliseconds();
  if (const int seconds = LockSecondsLeft(now); seconds > 0) {
    return {PairStatus::kLocked, {}, seconds};
  }
  // Reached only when no lock runs or it has ended, so an ended lock is forgotten here.
  locked_ = false;
  if (!code_ || now >= code_expires_ || !SameText(code, *code_)) return WrongCode(now);

  unsigned char bytes[kTokenBytes];
  // A generator failure leaves the code unused, so the same code can be tried again.
  if (!token_random_.Fill(bytes, sizeof bytes)) return {PairStatus::kNoGenerator, {}, 0};
  code_.reset();
  wrong_codes_ = 0;
  std::string token = HexOf(bytes, sizeof bytes);
  PairedPhone phone{Sha256Hex(token), phone_name, clock_.LocalTime()};
  // A registry that refuses the value still lets the phone in until the program ends.
  StorePairedPhone(registry_, phone);
  phones_.push_back(std::move(phone));
  return {PairStatus::kPaired, std::move(token), 0};
}

std::optional<std::string> PhonePairing::Authorize(std::string_view token) const {
  const std::string hash = Sha256Hex(token);
  std::lock_guard lock(mutex_);
  for (const PairedPhone& phone : phones_) {
    // Only hashes are kept, so the token is hashed once and compared with each stored hash without
    // an early exit.
    if (SameText(phone.token_hash, hash)) return hash;
  }
  return std::nullopt;
}

std::vector<PairedPhone> PhonePairing::Phones() const {
  std::lock_guard lock(mutex_);
  return phones_;
}

bool PhonePairing::Revoke(int index) {
  std::lock_guard lock(mutex_);
  if (index < 0 || index >= static_cast<int>(phones_.size())) return false;
  const std::string hash = phones_[index].token_hash;
  // The phone leaves memory even when its registry value cannot be removed.
  phones_.erase(phones_.begin() + index);
  return RemovePairedPhone(registry_, hash);
}

}  // namespace zorvik
