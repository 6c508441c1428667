/*
 * Converts a parsed command module and a module project into ordered JSON, so that their contents
 * can be read as text. ModuleToJson adds one entry per command through CommandToJson, which reads
 * the same index from each of the module's parallel lists and picks message fields or key fields
 * from the header's key-module flag. The header and the icon go through HeaderToJson and
 * IconToJson. ProjectToJson walks the project's table row by row, naming each cell from one of two
 * fixed column lists chosen by the project kind.
 */
#include "tools/zorvik_data/module_json.h"

#include <cmath>
#include <cstdio>

#include "common/command_fields.h"
#include "common/file_paths.h"
#include "common/key_names.h"
#include "common/module/bitmap_image.h"
#include "common/ole_date.h"

namespace zorvik {
namespace {

std::string Utf8(std::wstring_view text) { return ToUtf8(text); }

// NaN and infinities have no JSON form, so they are written as null.
Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

std::string Hex(const uint8_t* bytes, size_t count) {
  std::string text;
  char digits[4];
  for (size_t i = 0; i < count; ++i) {
    // Writes uppercase two-digit hex with one space between bytes, so {0x01, 0xAB} gives "01 AB".
    // The four-char buffer holds a space, two digits and the terminator.
    std::snprintf(digits, sizeof digits, i ? " %02X" : "%02X", bytes[i]);
    text += digits;
  }
  return text;
}

std::string ColourText(uint32_t colour) {
  char text[16];
  // Always eight digits: 255 gives "0x000000FF".
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
  return text;
}

Json HeaderToJson(const ModuleHeader& header) {
  // When the OLE date cannot be converted, date_create_text is null while date_create still
  // carries the raw number.
  const auto date = FromOleDate(header.date_create);
  return {
      {"ver_format", header.ver_format},
      {"format_stamp", header.format_stamp},
      {"ver_module", Number(header.ver_module.ToDouble())},
      {"ver_module_bytes", Hex(header.ver_module.bytes.data(), header.ver_module.bytes.size())},
      {"date_create", Number(header.date_create)},
      {"date_create_text", date ? Json(Utf8(DateTimeText(*date))) : Json(nullptr)},
      {"has_icon", header.has_icon},
      {"skip_color", header.skip_color},
      {"transparent_color", ColourText(header.transparent_color)},
  };
}

// Neither index is checked by operator[], so list must name one of module.lists and index must lie
// within that list.
const std::wstring& Item(const CommandModule& module, int list, int index) {
  return module.lists[static_cast<size_t>(list)][static_cast<size_t>(index)];
}

Json CommandToJson(const CommandModule& module, int i) {
  Json command = {{"name", Utf8(Item(module, kNameList, i))},
                  {"class", Utf8(Item(module, kClassList, i))}};
  // A message module reports message, wparam and lparam as text and returns here. Only a key
  // module falls through to the key fields.
  if (!module.header.IsKeyModule()) {
    command["message"] = Utf8(Item(module, kCodeList, i));
    command["wparam"] = Utf8(Item(module, kWParamList, i));
    command["lparam"] = Utf8(Item(module, kLParamList, i));
    return command;
  }
  const std::wstring& code = Item(module, kCodeList, i);
  command["key_code"] = Utf8(code);
  const auto number = ParseNumberField(code);
  // key_name is an empty string when the code field does not parse as a number.
  command["key_name"] = number ? Utf8(KeyName(*number)) : "";
  command["alt"] = IsTrueField(Item(module, kAltList, i));
  command["ziva"] = IsTrueField(Item(module, kZivaList, i));
  command["shift"] = IsTrueField(Item(module, kShiftList, i));
  return command;
}

}  // namespace

Json IconToJson(const std::string& icon) {
  // An empty icon string means there is no icon, and gives null rather than an object.
  if (icon.empty()) return nullptr;
  Json json = {{"bytes", icon.size()}};
  // When InspectBitmap cannot read the bytes, only the size is kept, together with "bitmap":
  // false.
  if (const auto info = InspectBitmap(icon)) {
    json["width"] = info->width;
    json["height"] = info->height;
    json["bits_per_pixel"] = info->bits_per_pixel;
  } else {
    json["bitmap"] = false;
  }
  return json;
}

Json ModuleToJson(const CommandModule& module, bool accepted) {
  Json commands = Json::array();
  // Produces one entry for each index from 0 to CommandCount() - 1. Only a header with has_icon
  // equal to exactly 1 gets its icon inspected.
  for (int i = 0; i < module.CommandCount(); ++i) commands.push_back(CommandToJson(module, i));
  Json json = {
      {"kind", kCommandModuleKind},
      {"module_kind", module.header.IsKeyModule() ? "key" : "message"},
      {"listed_by_scan", accepted},
      {"header", HeaderToJson(module.header)},
      {"application", Utf8(module.application)},
      {"author", Utf8(module.author)},
      {"icon", module.header.has_icon == 1 ? IconToJson(module.icon) : Json(nullptr)},
      {"mark", Utf8(module.mark)},
      {"compile_note", Utf8(module.compile_note)},
      {"commands", commands},
  };
  // A damaged module whose lists differ in length: say so rather than hide the extra items.
  Json counts = Json::array();
  // Each list's size is compared with the first list's size. For sizes 3, 3, 4, equal ends false
  // and list_lengths becomes [3, 3, 4]. When all sizes match, the field is left out.
  bool equal = true;
  for (const auto& list : module.lists) {
    counts.push_back(list.size());
    equal = equal && list.size() == module.lists.front().size();
  }
  if (!equal) json["list_lengths"] = counts;
  return json;
}

Json ProjectToJson(const ModuleProject& project) {
  // Indexed by column number, so ProjectColumnCount must stay within six for message projects and
  // seven for key projects.
  static const char* const kMessageColumns[] = {"number",  "name",   "class",
                                                "message", "wparam", "lparam"};
  static const char* const kKeyColumns[] = {"number", "name", "class", "key",
                                            "alt",    "ziva", "shift"};
  const bool keys = project.kind == kKeyProject;
  Json commands = Json::array();
  // Any other project kind leaves commands empty and reports project_kind "unknown".
  if (project.kind == kMessageProject || keys) {
    for (int row = 0; row < project.table.RowCount(); ++row) {
      Json command = Json::object();
      for (int column = 0; column < ProjectColumnCount(project.kind); ++column) {
        const char* name = keys ? kKeyColumns[column] : kMessageColumns[column];
        // Cell takes the column first, then the row.
        command[name] = Utf8(project.table.Cell(column, row));
      }
      commands.push_back(command);
    }
  }
  return {
      {"project_kind", keys                              ? "key"
                       : project.kind == kMessageProject ? "message"
                                                         : "unknown"},
      {"ver_format", project.kind},
      {"author", Utf8(project.author)},
      {"application", Utf8(project.application)},
      {"version", Number(project.version)},
      {"mark", Utf8(project.mark)},
      {"icon", IconToJson(project.icon)},
      {"skip_color", project.skip_color},
      {"color", project.color},
      {"has_commands", project.HasCommands()},
      {"commands", commands},
  };
}

}  // namespace zorvik
