// The receiver's report of one pulse of a remote button: a line "code repeat button remote",
// fields separated by single blanks, the code and the repeat count in hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

struct Report {
  std::wstring remote;
  std::wstring button;
  int repeat = 0;

  friend bool operator==(const Report&, const Report&) = default;
};

// Reads one line without its line feed. The code, the repeat count and the button are the texts
// before the first three blanks; a field whose blank is missing is empty. The remote is all the
// rest, every character kept (a carriage return too, so names match those stored before).
// No report: an empty code, a repeat field that is not a hexadecimal number up to INT_MAX, or an
// empty button or remote name. Names are Windows-1251 text.
std::optional<Report> ParseReportLine(std::string_view line);

}  // namespace zorvik
