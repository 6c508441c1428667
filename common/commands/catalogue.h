// The command catalogue: for child i of top-level node c of the command tree, the parameter
// dialog to ask with and the head of the command string it builds.
#pragma once

#include <array>
#include <string>

namespace zorvik {

// The kinds of new commands, each with its own parameter dialog and the values that dialog
// gives (authoring/command_values.h).
enum class CommandKind : int {
  kDevice = -1,  // device command
  kNone = 0,     // not available: the command is refused
  kDelayOnly = 1,
  kCountdown = 2,
  kMouseButton = 3,
  kWheel = 4,
  kVolumeStep = 5,
  kCursorMove = 6,
  kCursorPosition = 7,
  kKeyForeground = 8,
  kApplicationWindow = 9,
  kKeyApplication = 10,
  kWinamp = 11,  // no tree node leads to it
  kProgramPath = 12,
  kMediaPlayer = 13,  // no tree node leads to it
  kInformation = 14,
  kVolumeLevel = 15,
  kTimer = 16,
  kMonitor = 17,
};

// The texts of the command tree's sections, in section order; section 6 holds the installed
// command modules, section 8 the command to a device on the parallel port.
inline constexpr int kModuleSection = 6;
inline constexpr std::array<const wchar_t*, 9> kCommandSectionTexts = {
    L"Управление Zorvik / информационные команды",
    L"Управление Windows / компьютером",
    L"Управление активными окнами",
    L"Управление приложениями",
    L"Управление мышью",
    L"Аудио/мультимедиа",
    L"Команды для управления приложениями (внешние модули Zul)",
    L"Таймеры",
    L"Устройства (блоки на LPT порту)",
};

inline constexpr wchar_t kCommandNotAvailable[] =
    L"Извините, но данная команда не разработана. В ближайших версиях будет добавлена.";

// One catalogue entry: the kind of command it makes and its head.
struct CatalogueEntry {
  CommandKind kind = CommandKind::kNone;
  std::wstring head;
};

struct CatalogueRow {
  int section;
  int index;
  CommandKind kind;
  const wchar_t* head;
  const wchar_t* node_text;  // the command tree's text; nullptr where the tree has no node
};

class CommandCatalogue {
 public:
  static constexpr int kSize = 21;

  // Clears every entry and fills the 43 known ones.
  void BuildCatalogue();
  // Entry (section, index); outside the table an empty entry of kind 0.
  const CatalogueEntry& Entry(int section, int index) const;

  // The known rows in catalogue order, with the texts of their tree nodes.
  static const std::array<CatalogueRow, 43>& Rows();

 private:
  // Every entry starts empty through CatalogueEntry's own initializers. No "{}":
  // value-initializing this array of arrays crashes clang 14, which builds the tests and the
  // harnesses together.
  std::array<std::array<CatalogueEntry, kSize>, kSize> entries_;
};

}  // namespace zorvik
