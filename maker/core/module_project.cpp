/*
 * Reads and writes module project files. Saving builds the file as lines in ProjectFileLines, and
 * SaveProjectFile writes them. Opening goes through OpenProjectFile, which refuses folders, wrong
 * names and oversized files, decodes the bytes and passes the lines to ReadProjectLines. The
 * reader works only through ProjectLines lookups: single values by key, then the icon block, then
 * the table blocks in the read order of the project kind, each block filling one column and
 * resizing the table. Problems become message lines in the result rather than stopping the read,
 * except a missing or non-numeric format kind.
 */
#include "maker/core/module_project.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <span>
#include <system_error>

#include "common/command_fields.h"
#include "common/cp1251.h"
#include "common/file_paths.h"
#include "common/float_text.h"
#include "common/letter_case.h"
#include "common/module/bitmap_image.h"
#include "common/safe_save.h"
#include "common/stored_fields.h"
#include "maker/core/command_table.h"

namespace zorvik {
namespace {

// Each key includes its "=", so a prefix lookup never matches a longer key that starts the same
// way, such as "[AUTOR]=" against a line "[AUTORS]=".
constexpr wchar_t kVerFormatKey[] = L"[VERFORMAT]=";
constexpr wchar_t kDateCreateKey[] = L"[DATECREATE]=";
constexpr wchar_t kAuthorKey[] = L"[AUTOR]=";
constexpr wchar_t kApplicationKey[] = L"[APPLICATION]=";
constexpr wchar_t kVerModuleKey[] = L"[VERMODULE]=";
constexpr wchar_t kMarkKey[] = L"[MARK]=";
constexpr wchar_t kSkipColorKey[] = L"[SKIPCOLOR]=";
constexpr wchar_t kColorKey[] = L"[COLOR]=";
// The icon's begin key carries the byte count; the end key is only written after the bytes, and
// the reader never looks for it.
constexpr wchar_t kIconBeginKey[] = L"[BMPDATABEGIN]=";
constexpr wchar_t kIconEnd[] = L"[BMPDATAEND]";

// One table column as the file stores it; `end` is used only by the writer, since the reader takes
// the item count from the begin line.
struct Block {
  const wchar_t* begin;  // the key of the begin line
  const wchar_t* end;
  const wchar_t* label;  // how messages name the block
  int column;
};

constexpr Block kNameBlock{L"[NAMEBEGIN]=", L"[NAMEEND]", L"NAMEBEGIN", kNameColumn};
constexpr Block kClassBlock{L"[CLASSBEGIN]=", L"[CLASSEND]", L"CLASSBEGIN", kClassColumn};
constexpr Block kMessageBlock{L"[MSGBEGIN]=", L"[MSGEND]", L"MSGBEGIN", kMessageColumn};
constexpr Block kWParamBlock{L"[WPARAMBEGIN]=", L"[WPARAMEND]", L"WPARAMBEGIN", kWParamColumn};
constexpr Block kLParamBlock{L"[IPARAMBEGIN]=", L"[IPARAMEND]", L"IPARAMBEGIN", kLParamColumn};
constexpr Block kKeyBlock{L"[KEYS]=", L"[KEYSEND]", L"KEYS", kKeyColumn};
constexpr Block kAltBlock{L"[ALT]=", L"[ALTEND]", L"ALT", kAltColumn};
// The ZIVA block ends with "[CTRLEND]"; as with every block, only the writer uses the end key.
constexpr Block kZivaBlock{L"[ZIVA]=", L"[CTRLEND]", L"ZIVA", kZivaColumn};
constexpr Block kShiftBlock{L"[SHIFT]=", L"[SHIFTEND]", L"SHIFT", kShiftColumn};

// Written in the column order of the table; read in an order of their own, which decides the
// order of the messages and which block's presence renumbers the rows (the last one read).
constexpr Block kMessageWriteOrder[] = {kNameBlock, kClassBlock, kMessageBlock, kWParamBlock,
                                        kLParamBlock};
// The number column has no block in either order: it is never stored, and ReadTable rebuilds it.
constexpr Block kKeyWriteOrder[] = {kNameBlock, kClassBlock, kKeyBlock,
                                    kAltBlock,  kZivaBlock,  kShiftBlock};
// Each block resizes the table to its own count, so the block read last also fixes the final row
// count: 3 names and 4 messages leave 4 rows.
constexpr Block kMessageReadOrder[] = {kNameBlock, kClassBlock, kWParamBlock, kLParamBlock,
                                       kMessageBlock};
// For key projects the key block is read last, so its count and presence decide the rows and the
// renumbering.
constexpr Block kKeyReadOrder[] = {kNameBlock,  kClassBlock, kAltBlock,
                                   kShiftBlock, kZivaBlock,  kKeyBlock};

// Open-step messages.
constexpr wchar_t kFolderMessage[] = L"FATAL ERROR: Папку невозможно открыть как файл";
// A .ZUL file gets its own message; any other ending is shown between kExtensionMessage and
// kExtensionMessageEnd.
constexpr wchar_t kModuleFileMessage[] =
    L"FATAL ERROR: Невозможно раскомпилить фаил команд Zorvik V 2+";
constexpr wchar_t kExtensionMessage[] = L"FATAL ERROR: Фаил с неверным расширением =  ";
constexpr wchar_t kExtensionMessageEnd[] = L"  Должно быть MCA";
constexpr wchar_t kTooLargeMessage[] =
    L"FATAL ERROR: Фаил слишком велик, это не проект модуля команд";
constexpr wchar_t kVerFormatMessage[] =
    L"FATAL ERROR: Не правильные данные версии формата или нет данных о версии формата";
constexpr wchar_t kNoVersionMessage[] = L"WARNING: Нет данных версии модуля";
constexpr wchar_t kBadVersionMessage[] = L"ERROR: Нарушенные данные версии модуля";
constexpr wchar_t kNoSkipColorMessage[] = L"WARNING: Нет данных о прозрачности цвета";
constexpr wchar_t kBadSkipColorMessage[] = L"ERROR: Нарушенные данные прозрачности цвета";
constexpr wchar_t kNoColorMessage[] = L"WARNING: Нет данных цветопрозрачности";
constexpr wchar_t kBadColorMessage[] = L"ERROR: Нарушенные данные цветопрозрачности";
constexpr wchar_t kEmptyFileMessage[] = L"ERROR: Открываемый файл нулевой длинны";
constexpr wchar_t kDamagedIconMessage[] =
    L"FATAL ERROR: Произошла сбивка и/или байтовая путаница вложенного BMP";
constexpr wchar_t kBadIconMessage[] =
    L"ERROR: \"Битое\" или несоответствующее регламенту BMP вложение.";
constexpr wchar_t kLengthMismatchMessage[] = L"ERROR: Сбивки в длинах столбцов [";
constexpr wchar_t kDamagedBlockMessage[] = L"ERROR: Нарушена целостность данных [";

// Every character up to and including the space counts as blank, so tabs, CR, LF and other control
// characters are trimmed alike.
bool IsBlank(wchar_t c) { return c <= L' '; }

std::wstring Trimmed(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::wstring(text);
}

// A line holds one value: line breaks inside it would split it and shift every line after.
std::wstring OneLine(std::wstring text) {
  // Break characters are replaced by spaces, not removed, so "a\r\nb" is written as "a  b" with
  // two spaces.
  for (auto& c : text) {
    if (c == L'\r' || c == L'\n') c = L' ';
  }
  return text;
}

// Accepts "True" and "False" in any letter case, else any locale number with nonzero meaning true:
// "-1", as the writer stores true, reads as true and "0" as false.
std::optional<bool> ParseBoolean(std::wstring_view text, const ProjectLocale& locale) {
  if (EqualIgnoringCase(text, L"True")) return true;
  if (EqualIgnoringCase(text, L"False")) return false;
  if (const auto number = ParseLocaleNumber(text, locale)) return *number != 0;
  return std::nullopt;
}

// Any kind other than kKeyProject gets the message order; ReadTable is only reached for the two
// known kinds.
const Block* ReadOrder(int kind, size_t& count) {
  if (kind == kKeyProject) {
    count = std::size(kKeyReadOrder);
    return kKeyReadOrder;
  }
  count = std::size(kMessageReadOrder);
  return kMessageReadOrder;
}

void ReadIcon(const ProjectLines& lines, ModuleProject& project,
              std::vector<std::wstring>& messages) {
  std::string bytes;
  switch (lines.FindIcon(bytes)) {
    // A project may have no icon, so a missing icon block is no problem.
    case ProjectLines::Lookup::kNotFound:
      return;
    case ProjectLines::Lookup::kNoLines:
      messages.push_back(kEmptyFileMessage);
      return;
    case ProjectLines::Lookup::kDamaged:
      messages.push_back(kDamagedIconMessage);
      return;
    case ProjectLines::Lookup::kFound:
      // The bytes become the icon only when InspectBitmap accepts them; otherwise the project
      // keeps no icon and reading goes on.
      if (InspectBitmap(bytes)) {
        project.icon = std::move(bytes);
      } else {
        messages.push_back(kBadIconMessage);
      }
      return;
  }
}

// Returns whether the block was found.
bool ReadBlock(const ProjectLines& lines, const Block& block, ModuleProject& project,
               std::vector<std::wstring>& messages) {
  std::vector<std::wstring> items;
  const auto lookup = lines.FindBlock(block.begin, items);
  // A damaged block is reported and then treated like a missing one: its column keeps what it had.
  if (lookup == ProjectLines::Lookup::kDamaged) {
    messages.push_back(kDamagedBlockMessage + std::wstring(block.label) + L"]");
  }
  if (lookup != ProjectLines::Lookup::kFound) return false;

  TextGrid& table = project.table;
  const int count = static_cast<int>(items.size());
  // The name block is read first and sets the row count unchecked; each later block is compared
  // with the count left by the blocks before it. Names 3 and classes 2 report a mismatch and leave
  // 2 rows.
  if (block.column != kNameColumn && count != table.RowCount()) {
    messages.push_back(kLengthMismatchMessage + std::wstring(block.label) + L"]");
  }
  // A table always keeps one row, the empty row of a table without commands.
  table.SetSize(table.ColCount(), std::max(count, 1));
  // Items are trimmed only when there are at least two, so a single item keeps its blanks exactly
  // as stored.
  const bool trim = count > 1;
  for (int row = 0; row < count; ++row) {
    // With a count of 0 no cell is set, and the one row kept is left as it was.
    table.SetCell(block.column, row, trim ? Trimmed(items[row]) : std::move(items[row]));
  }
  return true;
}

void ReadTable(const ProjectLines& lines, ModuleProject& project,
               std::vector<std::wstring>& messages) {
  size_t count = 0;
  const Block* blocks = ReadOrder(project.kind, count);
  // Only the result of the last block read counts: if it is missing or damaged, the number column
  // is not written even when the other blocks were read.
  bool last_found = false;
  for (size_t i = 0; i < count; ++i) last_found = ReadBlock(lines, blocks[i], project, messages);
  if (!last_found) return;
  for (int row = 0; row < project.table.RowCount(); ++row) {
    // Numbers are 1-based text, "1" to "n"; since HasCommands tests the first number cell, this
    // also makes the table count as holding commands.
    project.table.SetCell(kNumberColumn, row, std::to_wstring(row + 1));
  }
}

bool IsFolder(const std::wstring& path) {
  // The error_code overload does not throw; a path whose status cannot be read counts as no folder
  // and goes on to the name checks.
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}

}  // namespace

int ProjectColumnCount(int kind) { return kind == kKeyProject ? 7 : 6; }

ModuleProject ModuleProject::Empty(int kind) {
  ModuleProject project;
  project.kind = kind;
  project.table = EmptyTable(kind);
  return project;
}

bool ModuleProject::HasCommands() const { return TableHasCommands(table); }

std::wstring FormatVersion(double version, const ProjectLocale& locale) {
  return FloatText(version, locale.decimal_separator);
}

// Builds an ASCII copy of the number with "." for the locale separator and hands it to
// std::from_chars, which must consume the whole copy. Under ",", " -1,5E+2 " trims to "-1,5E+2",
// becomes "-1.5e+2" and gives -150; under "." the same text stops at "," and is refused.
std::optional<double> ParseLocaleNumber(std::wstring_view text, const ProjectLocale& locale) {
  const std::wstring trimmed = Trimmed(text);
  std::string plain;  // the number with a point for the separator
  size_t i = 0;
  auto digits = [&]() {
    size_t count = 0;
    for (; i < trimmed.size() && trimmed[i] >= L'0' && trimmed[i] <= L'9'; ++i, ++count) {
      plain += static_cast<char>(trimmed[i]);
    }
    return count;
  };
  // A leading "+" is dropped rather than copied, since std::from_chars does not accept one; "-" is
  // kept.
  if (i < trimmed.size() && (trimmed[i] == L'+' || trimmed[i] == L'-')) {
    if (trimmed[i++] == L'-') plain += '-';
  }
  // `mantissa` counts digits on both sides of the separator, so ",5" and "5," are numbers but ","
  // alone and "E5" are not.
  size_t mantissa = digits();
  if (i < trimmed.size() && trimmed[i] == locale.decimal_separator) {
    ++i;
    plain += '.';
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < trimmed.size() && (trimmed[i] == L'E' || trimmed[i] == L'e')) {
    ++i;
    plain += 'e';
    if (i < trimmed.size() && (trimmed[i] == L'+' || trimmed[i] == L'-')) {
      plain += static_cast<char>(trimmed[i++]);
    }
    // The exponent letter needs at least one digit after its optional sign: "1E" and "1E+" are
    // refused.
    if (digits() == 0) return std::nullopt;
  }
  if (i != trimmed.size()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // Values out of the double range, such as "1E999", make from_chars report an error and give
  // nothing.
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::wstring> ProjectFileLines(const ModuleProject& project,
                                           const ProjectLocale& locale,
                                           std::wstring_view saved_time) {
  // The fixed lines keep this order and the third stays empty, though the reader finds each value
  // by key wherever it stands. A true skip colour is stored as -1, false as 0, and the colour as
  // signed decimal.
  std::vector<std::wstring> lines = {
      kVerFormatKey + std::to_wstring(project.kind),
      kDateCreateKey + OneLine(std::wstring(saved_time)),
      L"",
      kAuthorKey + OneLine(project.author),
      kApplicationKey + OneLine(project.application),
      kVerModuleKey + FormatVersion(project.version, locale),
      kMarkKey + OneLine(project.mark),
      kSkipColorKey + std::wstring(project.skip_color ? L"-1" : L"0"),
      kColorKey + std::to_wstring(project.color),
  };
  if (!project.icon.empty()) {
    lines.push_back(kIconBeginKey + std::to_wstring(project.icon.size()));
    // Each byte goes through uint8_t, so it is written as 0 to 255 even where char is signed: byte
    // 0xFF writes "255", not "-1".
    for (const char byte : project.icon) lines.push_back(std::to_wstring(uint8_t(byte)));
    lines.push_back(kIconEnd);
  }

  std::span<const Block> blocks;
  // Any other kind leaves the span empty, and no table is written.
  if (project.kind == kMessageProject) blocks = kMessageWriteOrder;
  if (project.kind == kKeyProject) blocks = kKeyWriteOrder;
  // Every block states the table's own row count, so a saved file never holds a length mismatch.
  const int rows = project.table.RowCount();
  for (const Block& block : blocks) {
    // The name block's begin line only when there are commands; its items and end line always.
    if (block.column != kNameColumn || project.HasCommands()) {
      // Without this line the reader finds no name block in a table without commands, and the name
      // items written below it are never matched.
      lines.push_back(block.begin + std::to_wstring(rows));
    }
    for (int row = 0; row < rows; ++row) {
      // Only the block's own column is written; the number column never is.
      lines.push_back(OneLine(project.table.Cell(block.column, row)));
    }
    lines.push_back(block.end);
  }
  return lines;
}

bool SaveProjectFile(const std::wstring& path, const ModuleProject& project,
                     const ProjectLocale& locale, std::wstring_view saved_time) {
  // Each line is converted to Windows-1251 on its own, and every line, the last included, ends
  // with CR LF.
  std::string text;
  for (const auto& line : ProjectFileLines(project, locale, saved_time)) {
    text += ToCp1251(line);
    text += "\r\n";
  }
  // The callback always reports success, so only SafeSave's own result decides the return value.
  return SafeSave(path, [&text](ByteStream& stream) {
    stream.WriteBytes(text);
    return true;
  });
}

// Lines are searched from the top and the first match wins, so a repeated key gives its first
// value; the value is returned untrimmed.
ProjectLines::Lookup ProjectLines::FindValue(std::wstring_view key, std::wstring& value) const {
  if (lines_.empty()) return Lookup::kNoLines;
  for (const auto& line : lines_) {
    if (line.starts_with(key)) {
      value = line.substr(key.size());
      return Lookup::kFound;
    }
  }
  return Lookup::kNotFound;
}

ProjectLines::Lookup ProjectLines::FindBlock(std::wstring_view key,
                                             std::vector<std::wstring>& items) const {
  // Items are cleared first, so they are empty on every outcome but kFound.
  items.clear();
  if (lines_.empty()) return Lookup::kNoLines;
  for (size_t at = 0; at < lines_.size(); ++at) {
    // Only the first begin line is used; if its count is damaged, later lines with the same key
    // are not tried.
    if (!lines_[at].starts_with(key)) continue;
    const auto count = ParseNumberField(std::wstring_view(lines_[at]).substr(key.size()));
    // The count is never trusted beyond the lines that are there.
    if (!count || *count < 0 || static_cast<size_t>(*count) > lines_.size() - at - 1) {
      return Lookup::kDamaged;
    }
    // A count of 0 yields no items and is still kFound.
    items.assign(lines_.begin() + at + 1, lines_.begin() + at + 1 + *count);
    return Lookup::kFound;
  }
  return Lookup::kNotFound;
}

ProjectLines::Lookup ProjectLines::FindIcon(std::string& bytes) const {
  bytes.clear();
  std::vector<std::wstring> items;
  const Lookup lookup = FindBlock(kIconBeginKey, items);
  if (lookup != Lookup::kFound) return lookup;
  bytes.reserve(items.size());
  for (const auto& item : items) {
    const auto value = ParseNumberField(item);
    if (!value) {
      bytes.clear();
      return Lookup::kDamaged;
    }
    // Only the low 8 bits are kept: "256" becomes byte 0 and "-1" byte 255, so any whole number is
    // a valid item.
    bytes += static_cast<char>(static_cast<uint8_t>(*value));
  }
  return Lookup::kFound;
}

ProjectOpenResult ReadProjectLines(const ProjectLines& lines, const ProjectLocale& locale,
                                   ModuleProject& project) {
  ProjectOpenResult result;
  auto& messages = result.messages;
  std::wstring value;
  // Any whole number is taken as the kind; a kind other than the two known ones loads its
  // information and icon but no table.
  std::optional<int32_t> kind;
  if (lines.FindValue(kVerFormatKey, value) == ProjectLines::Lookup::kFound) {
    kind = ParseNumberField(value);
  }
  if (!kind) {
    messages.push_back(kVerFormatMessage);
    // The one fatal case while reading: the project is reset to ModuleProject() and nothing else
    // is read.
    project = ModuleProject();
    result.outcome = ProjectOpenResult::Outcome::kCleared;
    return result;
  }
  project = ModuleProject::Empty(*kind);

  // Author, application and mark are optional; a missing one is left empty without a message.
  if (lines.FindValue(kAuthorKey, value) == ProjectLines::Lookup::kFound) project.author = value;
  if (lines.FindValue(kApplicationKey, value) == ProjectLines::Lookup::kFound) {
    project.application = value;
  }
  if (lines.FindValue(kMarkKey, value) == ProjectLines::Lookup::kFound) project.mark = value;

  // A missing version is only a warning and a malformed one an error; either leaves the 0 of the
  // empty project. Messages come in fixed order: version, skip colour, colour, icon, then the
  // blocks.
  if (lines.FindValue(kVerModuleKey, value) != ProjectLines::Lookup::kFound) {
    messages.push_back(kNoVersionMessage);
  } else if (const auto version = ParseLocaleNumber(value, locale)) {
    project.version = *version;
  } else {
    messages.push_back(kBadVersionMessage);
  }

  if (lines.FindValue(kSkipColorKey, value) != ProjectLines::Lookup::kFound) {
    messages.push_back(kNoSkipColorMessage);
  } else if (const auto skip = ParseBoolean(value, locale)) {
    project.skip_color = *skip;
  } else {
    messages.push_back(kBadSkipColorMessage);
  }

  if (lines.FindValue(kColorKey, value) != ProjectLines::Lookup::kFound) {
    messages.push_back(kNoColorMessage);
  } else if (const auto color = ParseNumberField(value)) {
    project.color = *color;
  } else {
    messages.push_back(kBadColorMessage);
  }

  ReadIcon(lines, project, messages);
  if (project.kind == kMessageProject || project.kind == kKeyProject) {
    ReadTable(lines, project, messages);
  }
  // The outcome stays kLoaded whatever messages were collected.
  return result;
}

ProjectOpenResult OpenProjectFile(const std::wstring& path, const ProjectLocale& locale,
                                  ModuleProject& project) {
  ProjectOpenResult refused;
  refused.outcome = ProjectOpenResult::Outcome::kRefused;
  // Folder, name, opening and size are checked in that order, each refusing before any content is
  // read.
  if (IsFolder(path)) {
    refused.messages.push_back(kFolderMessage);
    return refused;
  }
  // Only the last three characters are compared, upper-cased, so "a.mca" and "A.MCA" both pass; a
  // path shorter than three characters is compared whole.
  const std::wstring extension = UpperCase(path.substr(path.size() < 3 ? 0 : path.size() - 3));
  if (extension == L"ZUL") {
    refused.messages.push_back(kModuleFileMessage);
    return refused;
  }
  if (extension != L"MCA") {
    refused.messages.push_back(kExtensionMessage + extension + kExtensionMessageEnd);
    return refused;
  }

  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) {
    // An unreadable file returns no messages, because the platform reports the failure.
    return {ProjectOpenResult::Outcome::kUnreadable, {}};
  }
  // The size is checked before reading, so an oversized file is never loaded into memory.
  if (file.Size() > kMaxProjectFileSize) {
    refused.messages.push_back(kTooLargeMessage);
    return refused;
  }
  const std::string bytes = file.ReadBytes(file.Size());
  // A short read counts as unreadable, not as a damaged project.
  if (bytes.size() != file.Size()) return {ProjectOpenResult::Outcome::kUnreadable, {}};
  return ReadProjectLines(ProjectLines(SplitLines(FromCp1251(bytes))), locale, project);
}

}  // namespace zorvik
