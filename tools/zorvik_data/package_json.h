// Package files (backups and module installers) as JSON, for inspecting them: the kind, the
// payload's offset, the header fields, the archive's entries and the settings record.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common/byte_stream.h"

namespace zorvik {

// Nothing when the bytes are no package of either kind.
std::optional<nlohmann::ordered_json> PackageToJson(ByteStream& package);
std::optional<nlohmann::ordered_json> PackageFileToJson(const std::wstring& path);

}  // namespace zorvik
