// The command catalogue: for child i of top-level node c of the command tree, the parameter
// dialog to ask with and the head of the command string it builds.
#pragma once

#include <array>
#include <string>

namespace zorvik {

// Parameter dialogs of new commands.
enum DialogKind : int {
  kDialogDevice = -1,  // device command
  kDialogNone = 0,     // not available: the command is refused
  kDialogDelayOnly = 1,
  kDialogCountdown = 2,
  kDialogMouseButton = 3,
  kDialogWheel = 4,
  kDialogVolumeStep = 5,
  kDialogCursorMove = 6,
  kDialogCursorPosition = 7,
  kDialogKeyForeground = 8,
  kDialogApplicationWindow = 9,
  kDialogKeyApplication = 10,
  kDialogWinamp = 11,
  kDialogProgramPath = 12,
  kDialogMediaPlayer = 13,
  kDialogInformation = 14,
  kDialogVolumeLevel = 15,
  kDialogTimer = 16,
  kDialogMonitor = 17,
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

// One catalogue entry (`ZAD`).
struct ZAD {
  int kind = kDialogNone;
  std::wstring head;
};

struct CatalogueRow {
  int section;
  int index;
  int kind;
  const wchar_t* head;
  const wchar_t* node_text;  // the command tree's text; nullptr where the tree has no node
};

class CommandCatalogue {
 public:
  static constexpr int kSize = 21;

  // Clears every entry and fills the 43 known ones.
  void BuildCatalogue();
  // Entry (section, index); outside the table an empty entry of kind 0.
  const ZAD& Entry(int section, int index) const;

  // The known rows in catalogue order, with the texts of their tree nodes.
  static const std::array<CatalogueRow, 43>& Rows();

 private:
  // Every entry starts empty through ZAD's own initializers. No "{}": value-initializing this
  // array of arrays crashes clang 14, which builds the tests and the harnesses together.
  std::array<std::array<ZAD, kSize>, kSize> entries_;
};

}  // namespace zorvik
