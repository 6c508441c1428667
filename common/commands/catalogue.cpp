/*
 * Holds the fixed list of known commands and copies it into a 21-by-21 lookup table on request.
 * Each listed command sits at a (section, index) place with its parameter dialog kind and command
 * head. Until BuildCatalogue runs, every place is empty. Because it clears every place first,
 * calling it again gives the same table. Places the list does not name, and any place asked for
 * outside the table, give kind kNone with an empty head. Rows hands out the list itself, tree
 * texts included, for callers that build the command tree.
 */
#include "common/commands/catalogue.h"

namespace zorvik {
namespace {

using enum CommandKind;

// Sections are the indices of kCommandSectionTexts, and every section and index here is below
// kSize, as the indexing in BuildCatalogue needs. A head is the group word, ".", and the action
// word; timer heads add the timed word as a third field. Sleep at (1, 2) has kind kNone and is
// refused like an unlisted place.
constexpr std::array<CatalogueRow, 43> kRows = {{
    {0, 0, kDelayOnly, L"RULLER_.ROUND+_", L"Переключение сценариев по кругу"},
    {0, 1, kDelayOnly, L"RULLER_.0______", L"Включить первый сценарий"},
    {0, 2, kDelayOnly, L"RULLER_.1______", L"Включить второй сценарий"},
    {0, 3, kDelayOnly, L"RULLER_.2______", L"Включить третий сценарий"},
    {0, 4, kInformation, L"INFORM_.SYSINFO", L"Показать нформационное меню"},
    {0, 5, kDelayOnly, L"INFORM_.TIME___", L"Показать дату / время"},
    {0, 6, kDelayOnly, L"RULLER_.MENUGL_",
     L"Вкл/выкл режима \"Сохр. позиц. меню программы при открытие\""},
    {1, 0, kCountdown, L"WINDOWS.OFF____", L"Выключение компьютера"},
    {1, 1, kCountdown, L"WINDOWS.REB____", L"Перезагрузка Windows"},
    {1, 2, kNone, L"WINDOWS.SPR____", L"Перевод в спящий режим"},
    {1, 3, kCountdown, L"WINDOWS.EXIT___", L"Выход пользователя"},
    {1, 4, kKeyForeground, L"WINDOWS.EMUL___", L"Эмуляция нажатия клавиши в Windows/Активном окне"},
    {1, 5, kMonitor, L"WINDOWS.MONITOR", L"Отключение/включение монитора"},
    {2, 0, kDelayOnly, L"ACTWIND.CLOSE__", L"Закрыть окно"},
    {2, 1, kDelayOnly, L"ACTWIND.MINIMAZ", L"Минимизировать окно"},
    {2, 2, kDelayOnly, L"ACTWIND.MAX____", L"Максимизировать окно"},
    {2, 3, kDelayOnly, L"ACTWIND.SVERNUT", L"Свернуть окно"},
    {2, 4, kDelayOnly, L"ACTWIND.REZERV_", nullptr},
    {3, 0, kProgramPath, L"APPLICA.CL_OPEN", L"Открыть/закрыть приложение"},
    {3, 1, kProgramPath, L"APPLICA.OPEN___", L"Открыть приложение"},
    {3, 2, kProgramPath, L"APPLICA.CLOSE__", L"Зарыть приложение"},
    {3, 3, kApplicationWindow, L"APPLICA.MINIMAZ", L"Минимизировать окно приложение"},
    {3, 4, kApplicationWindow, L"APPLICA.MAX____", L"Максимизировать окно приложение"},
    {3, 5, kApplicationWindow, L"APPLICA.SVERNUT", L"Свернуть окно приложение"},
    {3, 6, kApplicationWindow, L"APPLICA.RESTORE", L"Восстановить окно приложение"},
    {3, 7, kDelayOnly, L"APPLICA.CIRCAL_", L"Переключение м/у приложениями по типу Alt+Tab"},
    {3, 8, kKeyApplication, L"APPLICA.EMUL___", L"Эмулировать нажатие клавиши для приложения"},
    {4, 0, kMouseButton, L"MOUSE__.1CL____", L"Одинарное нажатие мыши"},
    {4, 1, kMouseButton, L"MOUSE__.2CL____", L"Двойное нажатие мыши"},
    {4, 2, kWheel, L"MOUSE__.SCROL__", L"Движение скрола"},
    {4, 3, kCursorMove, L"MOUSE__.MUVE___", L"Движение курсора"},
    {4, 4, kCursorPosition, L"MOUSE__.SETPOS_", L"Установка курсора в нужное положение"},
    {5, 0, kVolumeStep, L"VOLUME_.+______", L"Громче звук"},
    {5, 1, kVolumeStep, L"VOLUME_.-______", L"Тише звук"},
    {5, 2, kVolumeLevel, L"VOLUME_.SET_POS", L"Установить конкретное значение громкости звука"},
    {5, 3, kDelayOnly, L"VOLUME_.MUTE___", L"Выключить/включить звук"},
    {6, 0, kWinamp, L"APPCTRL.WINAMP_", nullptr},
    {6, 1, kMediaPlayer, L"APPCTRL.WMP____", nullptr},
    {7, 0, kTimer, L"TIMER__.OFF_WNS.OFF____", L"Выключение компьютера по таймеру"},
    {7, 1, kTimer, L"TIMER__.OFF_WNS.MOFF___", L"Выключение монитора по таймеру"},
    {7, 2, kTimer, L"TIMER__.OFF_WNS.AOFF___", L"Выключение звука по таймеру"},
    {7, 3, kTimer, L"TIMER__.OFF_WNS.MAOFF__", L"Выключение монитора + звука по таймеру"},
    {8, 0, kDevice, L"DEVICE_.SENDCMD", L"Команда устройству"},
}};

}  // namespace

void CommandCatalogue::BuildCatalogue() {
  for (auto& section : entries_) section.fill(CatalogueEntry{});
  for (const auto& row : kRows) {
    // Only the kind and head are kept; the tree text stays in kRows.
    entries_[row.section][row.index] = CatalogueEntry{row.kind, row.head};
  }
}

const CatalogueEntry& CommandCatalogue::Entry(int section, int index) const {
  // A function-local static, so the reference returned for an outside place stays valid for every
  // caller.
  static const CatalogueEntry empty;
  // (9, 0) lies inside the table but is unlisted and gives kNone; (-1, 0) or (21, 0) gets the
  // shared empty entry.
  if (section < 0 || section >= kSize || index < 0 || index >= kSize) return empty;
  return entries_[section][index];
}

const std::array<CatalogueRow, 43>& CommandCatalogue::Rows() { return kRows; }

}  // namespace zorvik
