/*
 * Converts the remote database (PULT.PUL) and the program and device lists (PREPEAR.BKV) to and
 * from ordered JSON. The To functions write every field. The From functions check "kind", then
 * read through Wide, Number and Array, which give a fallback when a key is absent and throw
 * DataError when its JSON type is wrong, so a partial document still builds. Each list's length is
 * checked against its limit before its items are read. Buttons and tables go through the
 * ButtonToJson/ButtonFromJson and GridToJson/GridFromJson pairs, which the public functions call.
 */
#include "tools/zorvik_data/data_json.h"

#include "common/file_paths.h"

namespace zorvik {
namespace {

// Far more rows than any menu list or device table holds.
constexpr int32_t kMaxTableSize = 65535;

std::string Text(const std::wstring& text) { return ToUtf8(text); }

// An absent key yields fallback, but a key that is present must be a string. {"name": 5} throws
// "\"name\" must be a text".
std::wstring Wide(const Json& json, const char* key, const std::wstring& fallback = L"") {
  if (!json.contains(key)) return fallback;
  if (!json[key].is_string()) throw DataError(std::string("\"") + key + "\" must be a text");
  return FromUtf8(json[key].get<std::string>());
}

// Only JSON integers pass: 3.0 is a floating-point number in JSON and throws, even though its
// value is whole.
int32_t Number(const Json& json, const char* key, int32_t fallback) {
  if (!json.contains(key)) return fallback;
  if (!json[key].is_number_integer()) {
    throw DataError(std::string("\"") + key + "\" must be a whole number");
  }
  return json[key].get<int32_t>();
}

// Returns a reference, so an absent key gets a function-static empty array. Callers can loop over
// it and the reference stays valid.
const Json& Array(const Json& json, const char* key) {
  static const Json empty = Json::array();
  if (!json.contains(key)) return empty;
  if (!json[key].is_array()) throw DataError(std::string("\"") + key + "\" must be a list");
  return json[key];
}

// Each scenario becomes a list of objects holding the command and its DescribeCommand text.
// ButtonFromJson reads only "command".
Json ButtonToJson(const ButtonSlot& button, const DescriptionLookups& lookups) {
  Json scenarios = Json::array();
  for (const auto& scenario : button.scenarios) {
    Json commands = Json::array();
    for (const auto& command : scenario) {
      commands.push_back(
          {{"command", Text(command)}, {"description", Text(DescribeCommand(command, lookups))}});
    }
    scenarios.push_back(commands);
  }
  return {{"name", Text(button.name)},
          {"slot_text", Text(button.slot_text)},
          {"reserved",
           {{"text", Text(button.reserved_text)},
            {"number1", button.reserved1},
            {"number2", button.reserved2},
            {"byte", button.reserved_byte},
            {"number3", button.reserved3},
            {"number4", button.reserved4}}},
          {"scenarios", scenarios}};
}

// The name is not read here; DatabaseFromJson passes it to AppendButton. Without "reserved", the
// reserved fields stay as the slot already held them.
void ButtonFromJson(const Json& json, ButtonSlot& button) {
  button.slot_text = Wide(json, "slot_text", kUsedSlotText);
  if (json.contains("reserved")) {
    const Json& reserved = json["reserved"];
    button.reserved_text = Wide(reserved, "text");
    // These defaults apply only to keys missing inside a present "reserved" object.
    button.reserved1 = Number(reserved, "number1", 3);
    button.reserved2 = Number(reserved, "number2", 0);
    // The cast keeps the low 8 bits, so 300 is stored as 44.
    button.reserved_byte = static_cast<uint8_t>(Number(reserved, "byte", 0));
    button.reserved3 = Number(reserved, "number3", 0);
    button.reserved4 = Number(reserved, "number4", 0);
  }
  const Json& scenarios = Array(json, "scenarios");
  // button.scenarios is indexed by position s, so more lists than kScenarioCount are refused
  // before any is read.
  if (scenarios.size() > kScenarioCount) throw DataError("a button has three scenarios");
  for (size_t s = 0; s < scenarios.size(); ++s) {
    if (!scenarios[s].is_array()) throw DataError("a scenario must be a list of commands");
    // A command object without "command" adds an empty command through Wide's fallback.
    for (const Json& command : scenarios[s]) {
      // A command is an object with "command", or the command string itself.
      button.scenarios[s].push_back(command.is_string() ? FromUtf8(command.get<std::string>())
                                                        : Wide(command, "command"));
    }
  }
}

// Cells are written column by column, one JSON list per column, in the layout GridFromJson reads
// back.
Json GridToJson(const TextGrid& grid) {
  Json columns = Json::array();
  for (int c = 0; c < grid.ColCount(); ++c) {
    Json cells = Json::array();
    for (const auto& cell : grid.Column(c)) cells.push_back(Text(cell));
    columns.push_back(cells);
  }
  return {{"columns", grid.ColCount()}, {"rows", grid.RowCount()}, {"cells", columns}};
}

// A missing table, or missing "columns" and "rows", gives the same 2 by 1 grid. Sizes must lie in
// 0 to kMaxTableSize.
TextGrid GridFromJson(const Json& json, const char* key) {
  if (!json.contains(key)) return TextGrid(2, 1);
  const Json& table = json[key];
  const int32_t columns_count = Number(table, "columns", 2);
  const int32_t rows_count = Number(table, "rows", 1);
  if (columns_count < 0 || rows_count < 0 || columns_count > kMaxTableSize ||
      rows_count > kMaxTableSize) {
    throw DataError(std::string("\"") + key + "\": columns and rows from 0 to 65535");
  }
  TextGrid grid(columns_count, rows_count);
  const Json& columns = Array(table, "cells");
  // A column list shorter than the row count leaves its remaining cells as the TextGrid
  // constructor made them.
  for (size_t c = 0; c < columns.size(); ++c) {
    if (!columns[c].is_array()) throw DataError("\"cells\" holds one list per column");
    for (size_t r = 0; r < columns[c].size(); ++r) {
      if (!columns[c][r].is_string()) throw DataError("a cell must be a text");
      grid.SetCell(static_cast<int>(c), static_cast<int>(r),
                   FromUtf8(columns[c][r].get<std::string>()));
    }
  }
  return grid;
}

}  // namespace

// Roles are written in code order with their caption. DatabaseFromJson ignores "role" and takes
// each role's code from its position in the list.
Json DatabaseToJson(const RemoteDatabase& database, const DescriptionLookups& lookups) {
  Json roles = Json::array();
  for (int code = 0; code < kMenuRoleCount; ++code) {
    const MenuRoleEntry& entry = database.Roles().Entry(code);
    roles.push_back({{"role", Text(std::wstring(MenuRoleCaption(code)))},
                     {"remote", Text(entry.remote)},
                     {"button", Text(entry.button)}});
  }
  Json remotes = Json::array();
  for (int r = 0; r < database.RemoteCount(); ++r) {
    Json buttons = Json::array();
    for (int b = 0; b < database.ButtonCount(r); ++b) {
      buttons.push_back(ButtonToJson(database.Button(r, b), lookups));
    }
    remotes.push_back({{"name", Text(database.RemoteName(r))}, {"buttons", buttons}});
  }
  return {{"kind", kRemotesKind},
          {"selected_remote", database.SelectedRemote()},
          {"roles", roles},
          {"remotes", remotes}};
}

RemoteDatabase DatabaseFromJson(const Json& json) {
  if (!json.is_object() || json.value("kind", "") != kRemotesKind) {
    throw DataError("not a remote database: \"kind\" must be \"remotes\"");
  }
  RemoteDatabase database;
  const Json& roles = Array(json, "roles");
  if (roles.size() > kMenuRoleCount) throw DataError("there are 17 menu roles");
  // An absent "remote" or "button" in a role defaults to a single blank.
  for (size_t code = 0; code < roles.size(); ++code) {
    database.Roles().SetEntry(static_cast<int>(code), Wide(roles[code], "remote", L" "),
                              Wide(roles[code], "button", L" "));
  }
  const Json& remotes = Array(json, "remotes");
  // The remote count is checked before the first remote is appended. Each remote's button count is
  // checked after that remote is appended.
  if (remotes.size() > kMaxRemotes) throw DataError("at most 201 remotes");
  for (const Json& remote_json : remotes) {
    // AppendRemote and AppendButton return the indexes that MutableRemote and MutableSlot then use
    // to fill in the rest of the button.
    const int remote = database.AppendRemote(Wide(remote_json, "name"));
    const Json& buttons = Array(remote_json, "buttons");
    if (buttons.size() > kMaxButtons) throw DataError("at most 200 buttons a remote");
    for (const Json& button_json : buttons) {
      const int button = database.AppendButton(remote, Wide(button_json, "name"));
      ButtonFromJson(button_json, database.MutableRemote(remote).MutableSlot(button));
    }
  }
  // The selection is set last, after every remote exists. An absent key gives kNoRemote.
  database.SetSelectedRemote(Number(json, "selected_remote", kNoRemote));
  return database;
}

// The "kind" tag is what Build reads to choose between the lists file and the remote database.
Json ListsFileToJson(const ProgramAndDeviceLists& tables) {
  return {{"kind", kMenuProgramsKind},
          {"programs", GridToJson(tables.programs)},
          {"device_names", GridToJson(tables.device_names)}};
}

ProgramAndDeviceLists ListsFileFromJson(const Json& json) {
  if (!json.is_object() || json.value("kind", "") != kMenuProgramsKind) {
    throw DataError("not a menu program file: \"kind\" must be \"menu-programs\"");
  }
  ProgramAndDeviceLists tables;
  tables.programs = GridFromJson(json, "programs");
  tables.device_names = GridFromJson(json, "device_names");
  return tables;
}

}  // namespace zorvik
