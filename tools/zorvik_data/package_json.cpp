/*
 * Converts a package file, either a backup or a module installer, into ordered JSON. PackageToJson
 * detects the kind, opens the payload stream to report its offset, then reads the payload for that
 * kind. The embedded archive goes through ArchiveToJson, which lists the ZIP entries, and a backup
 * also adds its settings record through SettingsToJson. An undetected kind or an unreadable
 * payload yields nullopt, while an archive that fails to open only adds an error field.
 */
#include "tools/zorvik_data/package_json.h"

#include "common/file_paths.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/zip/zip_reader.h"

namespace zorvik {
namespace {

using Json = nlohmann::ordered_json;

// Writes lowercase hex with no separators, so "\x0A\xFF" gives "0aff". The cast to uint8_t keeps a
// negative char from indexing before kDigits.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<uint8_t>(c) >> 4];
    hex += kDigits[static_cast<uint8_t>(c) & 15];
  }
  return hex;
}

Json ArchiveToJson(MemoryStream& archive) {
  // The size is recorded before opening, so it is present even when the archive turns out not to
  // be a ZIP.
  Json json = {{"size", archive.Size()}};
  ZipReader reader(archive);
  if (const ZipResult opened = reader.Open(); !opened.ok()) {
    json["error"] = opened.detail;
    return json;
  }
  Json entries = Json::array();
  for (const ZipEntry& entry : reader.entries()) {
    // Deflated and stored entries get a name. Any other method is written as its raw number.
    const bool deflated = entry.method == ZipMethod::kDeflated;
    entries.push_back({{"name", ToUtf8(entry.name)},
                       {"size", entry.size},
                       {"compressed_size", entry.compressed_size},
                       {"method", deflated || entry.method == ZipMethod::kStored
                                      ? Json(deflated ? "deflated" : "stored")
                                      : Json(static_cast<int>(entry.method))}});
  }
  json["entries"] = entries;
  return json;
}

Json SettingsToJson(const SettingsRecord& record) {
  // An absent record yields only {"present": false}, with no mode, key or values.
  if (!record.present) return {{"present", false}};
  // kTypes is indexed directly by value.type, so the type must lie between 0 and 4.
  static const char* kTypes[] = {"unknown", "string", "expandable string", "integer", "binary"};
  Json values = Json::array();
  for (const SettingsValue& value : record.values) {
    Json item = {{"type", value.type},
                 {"type_name", kTypes[value.type]},
                 {"size", value.size},
                 {"name", ToUtf8(value.name)}};
    // Only the two string types carry text and only binary carries hex. Other types report just
    // their type, size and name.
    if (value.type == kSettingsString || value.type == kSettingsExpandString) {
      item["text"] = ToUtf8(value.text);
    } else if (value.type == kSettingsBinary) {
      item["hex"] = Hex(value.bytes);
    }
    values.push_back(item);
  }
  return {{"present", true},
          {"mode", record.mode},
          {"key", ToUtf8(record.key)},
          {"count", record.values.size()},
          {"values", values}};
}

}  // namespace

std::optional<Json> PackageToJson(ByteStream& package) {
  const auto kind = DetectPackageKind(package);
  if (!kind) return std::nullopt;
  PayloadStream payload(package);
  // Open must run before Offset, which is read into payload_offset on the next line.
  payload.Open();
  Json json = {{"kind", *kind == PackageKind::kBackup ? "backup" : "module-installer"},
               {"payload_offset", payload.Offset()}};
  if (*kind == PackageKind::kBackup) {
    // The payload reader is handed the package stream itself, not the PayloadStream.
    auto backup = ReadBackupPayload(package);
    if (!backup) return std::nullopt;
    json["header"] = {{"date", ToUtf8(backup->header.date)},
                      {"title", ToUtf8(backup->header.title)}};
    json["archive"] = ArchiveToJson(backup->archive);
    json["settings"] = SettingsToJson(backup->settings);
  } else {
    auto installer = ReadInstallerPayload(package);
    if (!installer) return std::nullopt;
    json["header"] = {{"application", ToUtf8(installer->header.application)},
                      {"author", ToUtf8(installer->header.author)},
                      {"version", ToUtf8(installer->header.version)}};
    json["archive"] = ArchiveToJson(installer->archive);
  }
  return json;
}

std::optional<Json> PackageFileToJson(const std::wstring& path) {
  FileStream file;
  // A file that cannot be opened gives nullopt, the same result as bytes that are no package.
  if (!file.Open(path, FileStream::Mode::kRead)) return std::nullopt;
  return PackageToJson(file);
}

}  // namespace zorvik
