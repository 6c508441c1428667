// What the maker's dialogs gather and the editor acts on: one command of either kind, a number
// fill of the wParam or lParam column, the lines that fill a column, the module information.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik {

// A window-message command: PostMessage(class, message, wParam, lParam).
struct MessageCommand {
  std::wstring name;
  std::wstring window_class;
  std::wstring message = L"WM_COMMAND";
  int64_t wparam = 0;
  int64_t lparam = 0;
  bool operator==(const MessageCommand&) const = default;
};

// A key command: the key (by its name in the key-name table) with its modifiers, sent to a
// window of the class.
struct KeyCommand {
  std::wstring name;
  std::wstring window_class;
  std::wstring key;
  bool alt = false;
  bool ziva = false;
  bool shift = false;
  bool operator==(const KeyCommand&) const = default;
};

// How the rows after the first of a number fill go on from the start value.
enum class FillStep { kSame, kIncrease, kDecrease };

struct NumberFill {
  int64_t start = 0;
  FillStep step = FillStep::kSame;
  int64_t increase = 1;
  int64_t decrease = 1;
};

// What to do when there are more or fewer lines than rows.
enum class LinesFit {
  kAsIs,      // line i to row i where both exist
  kFitRows,   // first as many rows as lines, then line i to row i
};

struct LinesFill {
  std::vector<std::wstring> lines;
  LinesFit fit = LinesFit::kAsIs;
};

// The module information of a project, as the information window edits it.
struct ModuleInfo {
  std::wstring author;
  std::wstring application;
  double version = 0;
  std::wstring mark;  // notes on the file, shown only in the maker
  std::string icon;   // a 16 x 16 BMP file image; empty for none
  bool skip_color = false;
  int32_t color = 0;  // transparent colour, 0x00BBGGRR
  bool operator==(const ModuleInfo&) const = default;
};

}  // namespace zorvik
