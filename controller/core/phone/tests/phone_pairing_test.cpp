/*
 * Tests PhonePairing directly with a fake registry, a hand-set clock, scripted codes 42, 123456
 * and 7, and CountingSecureRandom bytes. NewCode issues a code and Pair uses it, returning a
 * status, a token and a retry time. Authorize maps a token to its stored hash, and Revoke drops a
 * phone by index. A second PhonePairing built on the same registry stands for a restart.
 */
#include "controller/core/phone/phone_pairing.h"

#include <gtest/gtest.h>

#include "common/sha256.h"
#include "common/suite_contract.h"
#include "common/testing/fake_registry.h"
#include "common/testing/scripted_random.h"
#include "controller/core/phone/tests/phone_fakes.h"

namespace zorvik {
namespace {

class PhonePairingTest : public ::testing::Test {
 protected:
  // Pairs with a new code and returns the token; each call takes the next scripted code.
  std::string PairedToken(const std::wstring& name = L"Pixel") {
    const PairResult result = pairing.Pair(pairing.NewCode(), name);
    EXPECT_EQ(result.status, PairStatus::kPaired);
    return result.token;
  }
  // 999999 is not among the scripted codes, so each call is a wrong code.
  void Wrong(int times) {
    for (int i = 0; i < times; ++i) {
      EXPECT_EQ(pairing.Pair("999999", L"x").status, PairStatus::kWrongCode);
    }
  }

  FakeRegistry registry;
  FakePhoneClock clock;
  ScriptedRandom codes{{42, 123456, 7}};
  CountingSecureRandom bytes;
  PhonePairing pairing{registry, clock, codes, bytes};
};

TEST_F(PhonePairingTest, CodesAreSixDigitsAndANewOneReplacesTheOld) {
  // The scripted 42 comes out zero-padded to six digits.
  EXPECT_EQ(pairing.NewCode(), "000042");
  EXPECT_EQ(pairing.NewCode(), "123456");
  // The newer code has replaced it, so this one is now wrong.
  EXPECT_EQ(pairing.Pair("000042", L"Pixel").status, PairStatus::kWrongCode);
  EXPECT_EQ(pairing.Pair("123456", L"Pixel").status, PairStatus::kPaired);
}

TEST_F(PhonePairingTest, ACodePairsOnceWithinFiveMinutes) {
  const std::string code = pairing.NewCode();
  // One millisecond before the lifetime ends the code still pairs. A full lifetime after issue, as
  // below, it has expired.
  clock.milliseconds += kPairingCodeLifetimeMs - 1;
  EXPECT_EQ(pairing.Pair(code, L"Pixel").status, PairStatus::kPaired);
  EXPECT_EQ(pairing.Pair(code, L"Pixel").status, PairStatus::kWrongCode) << "used once";

  const std::string late = pairing.NewCode();
  clock.milliseconds += kPairingCodeLifetimeMs;
  EXPECT_EQ(pairing.Pair(late, L"Pixel").status, PairStatus::kWrongCode) << "expired";

  // Cancelling leaves no code at all, so nothing pairs and only the first phone exists.
  pairing.CancelCode();
  EXPECT_EQ(pairing.Pair(late, L"Pixel").status, PairStatus::kWrongCode);
  EXPECT_EQ(pairing.Phones().size(), 1u);
}

TEST_F(PhonePairingTest, FiveWrongCodesLockPairingForAMinuteEvenForTheRightCode) {
  const std::string code = pairing.NewCode();
  Wrong(4);
  EXPECT_EQ(pairing.Pair(code, L"Pixel").status, PairStatus::kPaired) << "four are allowed";

  const std::string next = pairing.NewCode();
  // The four earlier wrong codes are not carried into these five. Had they been, the second call
  // here would already get kLocked.
  Wrong(5);
  // After the fifth wrong code even the right code is refused, with 60 s to wait.
  PairResult locked = pairing.Pair(next, L"Pixel");
  EXPECT_EQ(locked.status, PairStatus::kLocked);
  EXPECT_EQ(locked.retry_after_seconds, 60);

  clock.milliseconds += kPairingLockMs - 1500;  // attempts while locked do not prolong it
  // 1500 ms left rounds up to 2 s.
  EXPECT_EQ(pairing.Pair("999999", L"x").retry_after_seconds, 2);
  clock.milliseconds += 1499;
  // 1 ms left still counts as 1 s.
  EXPECT_EQ(pairing.Pair(next, L"Pixel").retry_after_seconds, 1);
  clock.milliseconds += 1;
  EXPECT_EQ(pairing.Pair(next, L"Pixel").status, PairStatus::kPaired) << "the lock has ended";

  // The count starts again after a lock: four more wrong codes do not lock.
  const std::string third = pairing.NewCode();
  Wrong(4);
  EXPECT_EQ(pairing.Pair(third, L"Pixel").status, PairStatus::kPaired);
}

// Only the SHA-256 of a token is kept, in memory and in the registry, and a token is checked by
// hashing it: the stored hash itself is no token.
TEST_F(PhonePairingTest, TokensAreKeptOnlyAsTheirHashes) {
  const std::string token = PairedToken(L"Телефон Маши");
  // Each generator byte becomes two hex digits.
  ASSERT_EQ(token.size(), 2 * kTokenBytes);
  EXPECT_EQ(token.substr(0, 6), "010203") << "the token is the generator's bytes in hex";

  const std::string hash = Sha256Hex(token);
  ASSERT_EQ(pairing.Phones().size(), 1u);
  // The phone's pairing time comes from the clock's LocalTime.
  EXPECT_EQ(pairing.Phones()[0],
            (PairedPhone{hash, L"Телефон Маши", DateTime{2026, 12, 13, 21, 5, 9}}));
  // Pairing writes exactly one registry value, named by the hash.
  ASSERT_EQ(registry.writes.size(), 1u);
  EXPECT_EQ(registry.writes[0].path, kPairedPhonesKey);
  EXPECT_EQ(registry.writes[0].name, std::wstring(hash.begin(), hash.end()));
  EXPECT_EQ(registry.writes[0].value, L"2026-12-13 21:05:09 Телефон Маши");

  EXPECT_EQ(pairing.Authorize(token), hash);
  // The stored hash sent as a token is hashed again, so it matches nothing.
  EXPECT_EQ(pairing.Authorize(hash), std::nullopt);
  EXPECT_EQ(pairing.Authorize(token.substr(1)), std::nullopt);
  EXPECT_EQ(pairing.Authorize(""), std::nullopt);
}

TEST_F(PhonePairingTest, AFailedGeneratorPairsNothingAndKeepsTheCode) {
  const std::string code = pairing.NewCode();
  bytes.fail = true;
  // The code is not used up, so pairing succeeds once the generator works again.
  EXPECT_EQ(pairing.Pair(code, L"Pixel").status, PairStatus::kNoGenerator);
  EXPECT_TRUE(pairing.Phones().empty());
  bytes.fail = false;
  EXPECT_EQ(pairing.Pair(code, L"Pixel").status, PairStatus::kPaired);
}

TEST_F(PhonePairingTest, ARevokedPhoneIsRefusedAndForgottenByTheRegistry) {
  const std::string first = PairedToken(L"A"), second = PairedToken(L"B");
  // After index 0 is removed, the remaining phone moves to index 0. So index 1 is out of range
  // below, as is -1.
  EXPECT_TRUE(pairing.Revoke(0));
  EXPECT_EQ(pairing.Authorize(first), std::nullopt);
  EXPECT_NE(pairing.Authorize(second), std::nullopt);
  ASSERT_EQ(pairing.Phones().size(), 1u);
  EXPECT_EQ(pairing.Phones()[0].name, L"B");
  const std::string hash = Sha256Hex(first);
  // The delete names the key path and the value name joined by a backslash.
  EXPECT_EQ(registry.deletes,
            std::vector<std::wstring>{kPairedPhonesKey + (L"\\" + std::wstring(hash.begin(), hash.end()))});
  EXPECT_FALSE(pairing.Revoke(1));
  EXPECT_FALSE(pairing.Revoke(-1));

  // A new instance reloads from the same registry, which shows the revoke was stored.
  PhonePairing restarted{registry, clock, codes, bytes};
  EXPECT_EQ(restarted.Authorize(first), std::nullopt);
  EXPECT_NE(restarted.Authorize(second), std::nullopt);
}

// A registry that refuses the delete still leaves the phone refused while the program runs.
TEST_F(PhonePairingTest, ARevokeTheRegistryRefusesIsReportedButStillRefusesThePhone) {
  const std::string token = PairedToken();
  registry.fail_deletes = true;
  EXPECT_FALSE(pairing.Revoke(0));
  EXPECT_EQ(pairing.Authorize(token), std::nullopt);
}

TEST_F(PhonePairingTest, PairedPhonesSurviveARestart) {
  const std::string first = PairedToken(L"A");
  clock.local_time.minute = 30;
  const std::string second = PairedToken(L"B");

  PhonePairing restarted{registry, clock, codes, bytes};
  // The same phones in the same order, with the pairing time read back from the registry text.
  EXPECT_EQ(restarted.Phones(), pairing.Phones());
  EXPECT_EQ(restarted.Phones()[1].paired_at.minute, 30);
  EXPECT_NE(restarted.Authorize(first), std::nullopt);
  EXPECT_NE(restarted.Authorize(second), std::nullopt);
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

TEST(SystemPhoneClock, GivesTheLocalTimeAndASteadyCount) {
  PhoneClock& clock = SystemPhoneClock();
  // Read twice around the other reading, in case a second turns over in between.
  DateTime before, ours;
  do {
    before = LocalNow();
    ours = clock.LocalTime();
  } while (LocalNow() != before);
  EXPECT_EQ(ours, before);
  const int64_t first = clock.SteadyMilliseconds();
  EXPECT_LE(first, clock.SteadyMilliseconds());
}

}  // namespace
}  // namespace zorvik
