// The controller's data files as JSON, for inspecting, backing up as text, bulk editing and
// repairing them: PULT.PUL (remotes, buttons, scenarios, menu roles) and PREPEAR.BKV (the menu
// program list and the device names). Texts are UTF-8.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/commands/descriptions.h"
#include "common/data/lists_file.h"
#include "common/data/remote_database.h"

namespace zorvik {

using Json = nlohmann::ordered_json;

inline constexpr char kRemotesKind[] = "remotes";
inline constexpr char kMenuProgramsKind[] = "menu-programs";

// A JSON document that does not describe a data file; the message says where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every command is written with its description, which `build` ignores.
Json DatabaseToJson(const RemoteDatabase& database, const DescriptionLookups& lookups);
RemoteDatabase DatabaseFromJson(const Json& json);

Json ListsFileToJson(const ProgramAndDeviceLists& tables);
ProgramAndDeviceLists ListsFileFromJson(const Json& json);

}  // namespace zorvik
