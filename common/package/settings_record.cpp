/*
 * Captures one registry key's values as a SettingsRecord, serializes it into a byte stream, reads
 * it back, and writes it into a registry. Capture lists the value names, moves the default (empty)
 * name to the end exactly once, and queries each value. The writer emits the present flag, the
 * mode, the key and the count. For each value it then emits type, size and name, followed by the
 * text or bytes. The reader follows that layout and rejects any inconsistency. Apply creates the
 * key and restores only string, expandable-string and binary values.
 */
#include "common/package/settings_record.h"

#include <algorithm>
#include <limits>

#include "common/package/complete_fields.h"
#include "common/stored_fields.h"

namespace zorvik {
namespace {

// An empty key names the base key itself, with no trailing backslash.
std::wstring KeyPath(const std::wstring& base, const std::wstring& key) {
  return key.empty() ? base : base + L"\\" + key;
}

// Integers keep their own type code, but their data is never captured. Any registry type not
// listed here becomes kSettingsUnknown, which carries a size only.
uint8_t RecordType(RegistryValueType type) {
  switch (type) {
    case RegistryValueType::kString:
      return kSettingsString;
    case RegistryValueType::kExpandString:
      return kSettingsExpandString;
    case RegistryValueType::kInteger:
      return kSettingsInteger;
    case RegistryValueType::kBinary:
      return kSettingsBinary;
    default:
      return kSettingsUnknown;
  }
}

// Only strings and binaries get data. Integers and unknown types keep their type, their name and
// the clamped size.
SettingsValue CaptureValue(Registry& registry, RegistryRoot root, const std::wstring& path,
                           const std::wstring& name) {
  SettingsValue value;
  value.name = name;
  const auto info = registry.QueryValue(root, path, name);
  if (!info) {  // the default value when it is not set, or a value gone meanwhile
    value.size = -1;
    return value;
  }
  value.type = RecordType(info->type);
  // Clamped, because a reported size above INT32_MAX would turn negative in the cast and look like
  // -1, the "not queried" marker.
  value.size =
      static_cast<int32_t>(std::min<uint32_t>(info->size, std::numeric_limits<int32_t>::max()));
  if (value.type == kSettingsString || value.type == kSettingsExpandString) {
    // A string that can be queried but not read is carried as the text "0".
    value.text = registry.ReadString(root, path, name).value_or(L"0");
  } else if (value.type == kSettingsBinary) {
    // A reported size above the limit skips the read entirely. For example, 10001 bytes becomes
    // kSettingsUnknown but keeps size 10001. Exactly 10000 is still carried.
    const auto bytes =
        value.size <= kMaxSettingsBinary ? registry.ReadBinary(root, path, name) : std::nullopt;
    if (bytes && bytes->size() <= static_cast<size_t>(kMaxSettingsBinary)) {
      value.bytes = *bytes;
      value.size = static_cast<int32_t>(bytes->size());  // it may have changed since the query
    } else {
      value.type = kSettingsUnknown;  // too large for the buffer, or unreadable: not carried
    }
  }
  return value;
}

}  // namespace

// An unopenable key leaves the record not present, with mode 4 and no key. The writer then emits
// the single byte 0.
SettingsRecord CaptureSettingsRecord(Registry& registry, RegistryRoot root,
                                     const std::wstring& base, const std::wstring& key,
                                     uint8_t mode) {
  SettingsRecord record;
  const std::wstring path = KeyPath(base, key);
  auto names = registry.ValueNames(root, path);
  if (!names) return record;
  record.present = true;
  record.mode = mode;
  record.key = key;
  // The registry lists the default value too when it is set; it comes once, at the end.
  std::erase(*names, std::wstring());
  // Dropping the empty name and appending it once puts the default value last even when it is not
  // set. It is then captured with size -1, so three named values give four entries.
  names->emplace_back();
  for (const auto& name : *names) record.values.push_back(CaptureValue(registry, root, path, name));
  return record;
}

// Integer and unknown entries write only type, size and name. Binary bytes are written raw, with
// no length prefix, so the reader relies on bytes.size() equalling size, which capture keeps.
void WriteSettingsRecord(ByteStream& stream, const SettingsRecord& record, RandomSource& random) {
  if (!record.present) {
    stream.WriteByte(0);
    return;
  }
  stream.WriteByte(1);
  stream.WriteByte(record.mode);
  WriteStoredString(stream, record.key, record.mode, random);
  stream.WriteInt32(static_cast<int32_t>(record.values.size()));
  for (const SettingsValue& value : record.values) {
    stream.WriteByte(value.type);
    stream.WriteInt32(value.size);
    WriteStoredString(stream, value.name, record.mode, random);
    if (value.type == kSettingsString || value.type == kSettingsExpandString) {
      WriteStoredString(stream, value.text, record.mode, random);
    } else if (value.type == kSettingsBinary) {
      stream.WriteBytes(value.bytes);
    }
  }
}

// Reads in WriteSettingsRecord's order. Each stored string is read whole or the record fails. The
// mode byte is only kept in the record.
std::optional<SettingsRecord> ReadSettingsRecord(ByteStream& stream) {
  SettingsRecord record;
  uint8_t present = 0;
  if (!stream.ReadByte(present)) return std::nullopt;
  // A not-present record is just this byte. Any bytes after it are left unread.
  if (present == 0) return record;
  record.present = true;
  if (!stream.ReadByte(record.mode)) return std::nullopt;
  auto key = ReadCompleteString(stream);
  int32_t count = 0;
  // A negative count is rejected here. A count larger than the entries that follow fails later, at
  // the first entry that cannot be read.
  if (!key || !stream.ReadInt32(count) || count < 0) return std::nullopt;
  record.key = std::move(*key);
  for (int32_t i = 0; i < count; ++i) {
    SettingsValue value;
    // Sizes of non-binary entries are read but never checked, so they may be -1 or any other
    // value.
    if (!stream.ReadByte(value.type) || value.type > kSettingsBinary ||
        !stream.ReadInt32(value.size)) {
      return std::nullopt;
    }
    auto name = ReadCompleteString(stream);
    if (!name) return std::nullopt;
    value.name = std::move(*name);
    if (value.type == kSettingsString || value.type == kSettingsExpandString) {
      auto text = ReadCompleteString(stream);
      if (!text) return std::nullopt;
      value.text = std::move(*text);
    } else if (value.type == kSettingsBinary) {
      // The size is bounded before ReadBytes, so damaged data never asks for more than 10000
      // bytes. The check after the read catches a stream cut short.
      if (value.size < 0 || value.size > kMaxSettingsBinary) return std::nullopt;
      value.bytes = stream.ReadBytes(static_cast<uint64_t>(value.size));
      if (value.bytes.size() != static_cast<size_t>(value.size)) return std::nullopt;
    }
    record.values.push_back(std::move(value));
  }
  return record;
}

// Values are written in record order. An empty name writes the key's default value.
bool ApplySettingsRecord(Registry& registry, RegistryRoot root, const std::wstring& base,
                         const SettingsRecord& record) {
  // Returns before CreateKey, so a not-present record does not even create the key.
  if (!record.present) return true;
  const std::wstring path = KeyPath(base, record.key);
  if (!registry.CreateKey(root, path)) return false;
  // Combined with &= rather than returned early, so one failed value does not stop the remaining
  // values.
  bool written = true;
  for (const SettingsValue& value : record.values) {
    switch (value.type) {
      case kSettingsString:
        written &= registry.WriteString(root, path, value.name, value.text);
        break;
      case kSettingsExpandString:
        written &= registry.WriteExpandString(root, path, value.name, value.text);
        break;
      case kSettingsBinary:
        written &= registry.WriteBinary(root, path, value.name, value.bytes);
        break;
      default:  // integers and unknown types carry no data
        break;
    }
  }
  return written;
}

}  // namespace zorvik
