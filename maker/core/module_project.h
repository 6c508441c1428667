// Module projects (.mca): the editable source of a command module, a text file in Windows-1251
// with CR LF line ends. Single values stand on lines "KEY=value"; the command table is stored
// column by column in blocks of a begin line "KEY=n", n item lines and an end line. The reader
// looks keys up from the top wherever they stand and collects every problem as a message line
// for the maker's error window. docs/formats.md gives the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_grid.h"

namespace zorvik {

// Project kinds (`[VERFORMAT]=`).
inline constexpr int kMessageProject = 0;  // window-message commands
inline constexpr int kKeyProject = 1;      // key commands

// Columns of the command table; the row number comes first.
inline constexpr int kNumberColumn = 0;
inline constexpr int kNameColumn = 1;
inline constexpr int kClassColumn = 2;
inline constexpr int kMessageColumn = 3;  // message projects
inline constexpr int kWParamColumn = 4;
inline constexpr int kLParamColumn = 5;
inline constexpr int kKeyColumn = 3;  // key projects; each modifier cell is "+" or empty
inline constexpr int kAltColumn = 4;
inline constexpr int kZivaColumn = 5;
inline constexpr int kShiftColumn = 6;

// 7 columns for a key project, 6 otherwise.
int ProjectColumnCount(int kind);

struct ModuleProject {
  int kind = kMessageProject;
  std::wstring author;
  std::wstring application;
  double version = 0;
  std::wstring mark;  // free notes on the file, shown only in the maker
  std::string icon;   // the BMP file image; empty when the project has none
  bool skip_color = false;
  int32_t color = 0;  // transparent colour, 0x00BBGGRR
  TextGrid table;     // (column, row)

  // A project of `kind` with nothing in it: one empty row, as a new project starts.
  static ModuleProject Empty(int kind);
  // A table has commands when the number cell of its first row is not empty.
  bool HasCommands() const;
  bool operator==(const ModuleProject&) const = default;
};

// What the user's locale decides in a project file. The version is written and read with the
// locale's decimal separator, so a project saved as "1,5" does not read under a point.
struct ProjectLocale {
  wchar_t decimal_separator = L',';
};

// A version as the file stores it: up to 15 significant digits, the locale's separator
// ("1,2"; "1E20" for large values).
std::wstring FormatVersion(double version, const ProjectLocale& locale);
// A number in the locale's format: blanks around it, a sign, digits with one decimal
// separator, an exponent "E" with its sign; nothing for any other text or a value beyond the
// double range.
std::optional<double> ParseLocaleNumber(std::wstring_view text, const ProjectLocale& locale);

// The file's lines (text, without line ends) in the order the maker writes them.
// `saved_time` is the time of day in the user's format; it is never read back.
std::vector<std::wstring> ProjectFileLines(const ModuleProject& project,
                                           const ProjectLocale& locale,
                                           std::wstring_view saved_time);
// Writes the lines in Windows-1251 with CR LF through a temporary file, so that a failed save
// keeps the old project. False when the file could not be written.
bool SaveProjectFile(const std::wstring& path, const ModuleProject& project,
                     const ProjectLocale& locale, std::wstring_view saved_time);

// The three lookups of the reader over the lines of a file.
class ProjectLines {
 public:
  enum class Lookup { kFound, kNotFound, kNoLines, kDamaged };

  explicit ProjectLines(std::vector<std::wstring> lines) : lines_(std::move(lines)) {}

  // The first line that begins with `key` (letter case counts); the value is the rest of it.
  Lookup FindValue(std::wstring_view key, std::wstring& value) const;
  // The begin line found the same way, its value the count n, and the n lines after it as the
  // items (the end line is not consulted). Damaged when n is not a whole number, is negative,
  // or fewer than n lines follow.
  Lookup FindBlock(std::wstring_view key, std::vector<std::wstring>& items) const;
  // The icon block: each item a whole number stored as one byte (its low 8 bits).
  Lookup FindIcon(std::string& bytes) const;

 private:
  std::vector<std::wstring> lines_;
};

inline constexpr wchar_t kOpenErrorsCaption[] = L"Ошибки в чтении данных";

// A project is some kilobytes, a few hundred with a large icon (a line for each of its bytes);
// a larger file is no project and is not read.
inline constexpr uint64_t kMaxProjectFileSize = 4 * 1024 * 1024;

struct ProjectOpenResult {
  enum class Outcome {
    kLoaded,      // the project was read; `messages` may still hold problems
    kRefused,     // a fatal problem before reading: the caller's project is left as it was
    kCleared,     // a fatal problem while reading: the caller goes back to no project
    kUnreadable,  // the file could not be read (the platform reports it)
  };
  Outcome outcome = Outcome::kLoaded;
  std::vector<std::wstring> messages;  // the error window's lines, in order
};

// Reads a project from the lines of a file into `project` (replaced unless the result is
// kRefused or kUnreadable; kCleared leaves ModuleProject()).
ProjectOpenResult ReadProjectLines(const ProjectLines& lines, const ProjectLocale& locale,
                                   ModuleProject& project);
// The same from a file, after refusing a folder, a name that does not end in "MCA" and a file
// larger than kMaxProjectFileSize.
ProjectOpenResult OpenProjectFile(const std::wstring& path, const ProjectLocale& locale,
                                  ModuleProject& project);

}  // namespace zorvik
