// The settings record of backups: one registry key with its values, as the controller captures
// it and the restore program writes it back. docs/formats.md gives the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/random_source.h"
#include "common/registry.h"

namespace zorvik {

// Value types as the record stores them.
enum SettingsValueType : uint8_t {
  kSettingsUnknown = 0,
  kSettingsString = 1,
  kSettingsExpandString = 2,
  kSettingsInteger = 3,  // carried without its data, so never restored
  kSettingsBinary = 4,
};

// The buffer both sides use for binary values; a larger value is carried as of unknown type.
inline constexpr int32_t kMaxSettingsBinary = 10000;

struct SettingsValue {
  uint8_t type = kSettingsUnknown;
  int32_t size = 0;   // as the registry reported it; -1 when the value could not be queried
  std::wstring name;  // empty for the key's default value
  std::wstring text;  // of a string or expandable string
  std::string bytes;  // of a binary value: exactly `size` bytes

  bool operator==(const SettingsValue&) const = default;
};

struct SettingsRecord {
  bool present = false;  // false: the key could not be opened, and the record is the byte 0
  uint8_t mode = 4;      // codec mode of the record's stored strings
  std::wstring key;      // subkey name below the base key
  std::vector<SettingsValue> values;

  bool operator==(const SettingsRecord&) const = default;
};

// The values of `base`\`key`: its named values in the registry's order, then always the default
// value (empty name) once more, so there is one entry more than named values.
SettingsRecord CaptureSettingsRecord(Registry& registry, RegistryRoot root,
                                     const std::wstring& base, const std::wstring& key,
                                     uint8_t mode = 4);

void WriteSettingsRecord(ByteStream& stream, const SettingsRecord& record,
                         RandomSource& random = SystemRandom());

// Nothing when the record is damaged: cut short, a negative count, a stored string that is not
// whole, a type beyond 4, or a binary size outside 0 to 10,000.
std::optional<SettingsRecord> ReadSettingsRecord(ByteStream& stream);

// Creates `base`\`key` when missing and writes the string, expandable-string and binary values
// (integers and unknown types are not restored). A record that is not present changes nothing.
// False when the key could not be created or a value was not written; the other values are still
// written.
bool ApplySettingsRecord(Registry& registry, RegistryRoot root, const std::wstring& base,
                         const SettingsRecord& record);

}  // namespace zorvik
