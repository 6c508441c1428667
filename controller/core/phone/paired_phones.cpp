/*
 * Converts paired phones to and from string values under kPairedPhonesKey in the local-machine
 * root. A value's name must be a 64-digit lower-case hex hash. Its data must be a time in the
 * fixed "YYYY-MM-DD hh:mm:ss" layout, a space and the phone's name. Parsing refuses anything else.
 * Loading parses every value and keeps only the first phone of each hash. Storing and removing
 * address a value by the hash widened to wide characters.
 */
#include "controller/core/phone/paired_phones.h"

#include <algorithm>

#include "common/suite_contract.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kRoot = RegistryRoot::kLocalMachine;
constexpr size_t kHashDigits = 64;
constexpr size_t kTimeLength = 19;  // "YYYY-MM-DD hh:mm:ss"

// Upper-case hex digits are refused, so a hash in upper case never parses.
bool IsHash(const std::wstring& name) {
  return name.size() == kHashDigits &&
         std::all_of(name.begin(), name.end(), [](wchar_t c) {
           return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f');
         });
}

// The number of `digits` decimal digits at `at`; nothing if any is not a digit.
std::optional<int> Digits(const std::wstring& text, size_t at, size_t digits) {
  // The caller must keep at..at+digits inside the text; with at most four digits the value cannot
  // overflow.
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
    value = value * 10 + (text[i] - L'0');
  }
  return value;
}

std::optional<DateTime> ParseTime(const std::wstring& text) {
  // This length check makes every fixed index below, up to 18, safe to read.
  if (text.size() < kTimeLength) return std::nullopt;
  for (const auto& [at, separator] : {std::pair{4, L'-'}, {7, L'-'}, {10, L' '}, {13, L':'},
                                      {16, L':'}}) {
    if (text[at] != separator) return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  // Each field is checked only against its own range; a missing digit anywhere refuses the whole
  // time.
  if (!year || !month || !day || !hour || !minute || !second || *month < 1 || *month > 12 ||
      *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return DateTime{*year, *month, *day, *hour, *minute, *second};
}

// Widens each byte as it is, which is exact for the ASCII hex of a hash.
std::wstring Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

std::wstring PairedPhoneText(const PairedPhone& phone) {
  return DateTimeText(phone.paired_at) + L" " + phone.name;
}

std::optional<PairedPhone> ParsePairedPhone(const std::wstring& value_name,
                                            const std::wstring& text) {
  if (!IsHash(value_name)) return std::nullopt;
  const std::optional<DateTime> time = ParseTime(text);
  // The name starts after a space at index 19 and may be empty: data of exactly 20 characters ends
  // in that space and gives an empty name.
  if (!time || text.size() < kTimeLength + 1 || text[kTimeLength] != L' ') return std::nullopt;
  // The value name has been checked to be hex, so narrowing each character keeps it unchanged.
  return PairedPhone{std::string(value_name.begin(), value_name.end()),
                     text.substr(kTimeLength + 1), *time};
}

std::vector<PairedPhone> LoadPairedPhones(Registry& registry) {
  std::vector<PairedPhone> phones;
  const auto names = registry.ValueNames(kRoot, kPairedPhonesKey);
  // A missing or unreadable key gives an empty list.
  if (!names) return phones;
  for (const std::wstring& name : *names) {
    const std::optional<std::wstring> text = registry.ReadString(kRoot, kPairedPhonesKey, name);
    if (!text) continue;
    std::optional<PairedPhone> phone = ParsePairedPhone(name, *text);
    // Of values with the same hash, the one listed first is kept and the later ones are dropped.
    const bool seen = phone && std::any_of(phones.begin(), phones.end(), [&](const auto& p) {
                        return p.token_hash == phone->token_hash;
                      });
    if (phone && !seen) phones.push_back(std::move(*phone));
  }
  return phones;
}

bool StorePairedPhone(Registry& registry, const PairedPhone& phone) {
  // Writing under an existing hash replaces that phone's name and time.
  return registry.WriteString(kRoot, kPairedPhonesKey, Wide(phone.token_hash),
                              PairedPhoneText(phone));
}

bool RemovePairedPhone(Registry& registry, const std::string& token_hash) {
  return registry.DeleteValue(kRoot, kPairedPhonesKey, Wide(token_hash));
}

}  // namespace zorvik
