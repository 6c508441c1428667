// The paired phones as the registry keeps them: below HKEY_LOCAL_MACHINE\SOFTWARE\Zorvik\Phones
// one string value a phone, named by the SHA-256 of its token in 64 lower-case hex digits,
// holding "YYYY-MM-DD hh:mm:ss <phone's name>" (the local time of pairing). Tokens themselves
// are never stored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ole_date.h"
#include "common/registry.h"

namespace zorvik {

struct PairedPhone {
  std::string token_hash;  // 64 lower-case hex digits
  std::wstring name;
  DateTime paired_at;

  bool operator==(const PairedPhone&) const = default;
};

// The value's data, and back; nothing for data that is not of that form.
std::wstring PairedPhoneText(const PairedPhone& phone);
std::optional<PairedPhone> ParsePairedPhone(const std::wstring& value_name,
                                            const std::wstring& text);

// Every well-formed value in the registry's order; damaged ones are skipped.
std::vector<PairedPhone> LoadPairedPhones(Registry& registry);
// False when the registry refused the write or the delete.
bool StorePairedPhone(Registry& registry, const PairedPhone& phone);
bool RemovePairedPhone(Registry& registry, const std::string& token_hash);

}  // namespace zorvik
