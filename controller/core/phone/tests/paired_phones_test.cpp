/*
 * Tests how paired phones are kept in the registry, using a fake registry. LoadPairedPhones reads
 * each value under the paired-phones key, StorePairedPhone writes one and RemovePairedPhone
 * deletes one. Each value is named by the token's hash and holds a date, a time and the phone's
 * name.
 */
#include "controller/core/phone/paired_phones.h"

#include <gtest/gtest.h>

#include "common/suite_contract.h"
#include "common/testing/fake_registry.h"

namespace zorvik {
namespace {

const std::wstring kHash(64, L'a');
const std::wstring kOtherHash = L"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Values a damaged or hand-edited registry may hold: each is skipped, the good ones load in the
// registry's order.
TEST(PairedPhones, DamagedValuesAreSkipped) {
  FakeRegistry registry;
  // Each entry breaks one rule of a good value: a name of exactly 64 lower-case hex digits, and a
  // text of a date and time in fixed two-digit fields, then one blank and a name.
  const std::pair<std::wstring, std::wstring> damaged[] = {
      {kHash.substr(1), L"2026-12-13 21:05:09 short name"},
      {kHash + L"a", L"2026-12-13 21:05:09 long name"},
      {std::wstring(63, L'd') + L"A", L"2026-12-13 21:05:09 upper case"},
      {std::wstring(63, L'a') + L"g", L"2026-12-13 21:05:09 not hex"},
      {std::wstring(63, L'b') + L"1", L"2026-12-13 21:05:09"},   // no blank before the name
      {std::wstring(63, L'b') + L"2", L"2026-13-13 21:05:09 x"},  // month 13
      {std::wstring(63, L'b') + L"3", L"2026-12-13T21:05:09 x"},
      {std::wstring(63, L'b') + L"4", L"2026-12-1 21:05:09 x"},
      {std::wstring(63, L'b') + L"5", L""},
      {L"", L"2026-12-13 21:05:09 unnamed value"},
  };
  registry.Put(kPairedPhonesKey, kHash, L"2026-12-13 21:05:09 Pixel");
  for (const auto& [name, text] : damaged) registry.Put(kPairedPhonesKey, name, text);
  registry.PutTyped(kPairedPhonesKey, std::wstring(63, L'c') + L"1", RegistryValueType::kBinary,
                    "2026-12-13 21:05:09 binary");
  // This is put last, so it must load second. Its text has two blanks after the time, and only the
  // first is the separator.
  registry.Put(kPairedPhonesKey, kOtherHash, L"2027-01-02 03:04:05  два  пробела ");

  const std::vector<PairedPhone> phones = LoadPairedPhones(registry);
  ASSERT_EQ(phones.size(), 2u);
  EXPECT_EQ(phones[0], (PairedPhone{std::string(64, 'a'), L"Pixel", {2026, 12, 13, 21, 5, 9}}));
  EXPECT_EQ(phones[1].name, L" два  пробела ") << "the name is kept as it was written";
  EXPECT_EQ(phones[1].paired_at, (DateTime{2027, 1, 2, 3, 4, 5}));
}

TEST(PairedPhones, StoreLoadAndRemoveGoThroughTheRegistry) {
  FakeRegistry registry;
  EXPECT_TRUE(LoadPairedPhones(registry).empty()) << "no key yet";
  const PairedPhone phone{std::string(kOtherHash.begin(), kOtherHash.end()), L"Телефон",
                          {2026, 1, 2, 3, 4, 5}};
  ASSERT_TRUE(StorePairedPhone(registry, phone));
  // The date and time are written zero-padded, so month 1 and hour 3 appear as 01 and 03.
  EXPECT_EQ(registry.Get(kPairedPhonesKey, kOtherHash), L"2026-01-02 03:04:05 Телефон");
  EXPECT_EQ(LoadPairedPhones(registry), std::vector<PairedPhone>{phone});
  ASSERT_TRUE(RemovePairedPhone(registry, phone.token_hash));
  EXPECT_TRUE(LoadPairedPhones(registry).empty());

  // With writes refused, the store reports failure and does not claim the phone was kept.
  registry.fail_writes = true;
  EXPECT_FALSE(StorePairedPhone(registry, phone));
}

}  // namespace
}  // namespace zorvik
