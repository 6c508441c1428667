/*
 * Checks the sentences DescribeCommand builds for each command group and action, using FakeLookups
 * in place of the live mixer and device lists. Most sentences are a group title, an action phrase,
 * the action's parameters and the delay phrase made from the last two fields. Indexes are turned
 * into names from the dialog lists, the player tables or the lookups, and they fall back to the
 * bare number when a list lacks them. Unknown groups and some unknown actions repeat the whole
 * command in a "not recognised" sentence.
 */
#include "common/commands/descriptions.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Destination 0 has sources "Master Volume", an empty line and "CD Audio"; destination 1 has
// "Wave" and "Microphone". The empty name lets the tests see a source that has no name.
class FakeLookups : public DescriptionLookups {
 public:
  std::vector<std::wstring> destinations = {L"Master Volume", L"Wave"};
  // The volume controls of each destination line.
  std::vector<std::vector<std::wstring>> sources = {{L"Master Volume", L"", L"CD Audio"},
                                                    {L"Wave", L"Microphone"}};

  std::vector<std::wstring> MixerDestinations() const override { return destinations; }
  std::vector<std::wstring> MixerSources(int destination) const override {
    if (destination < 0 || destination >= static_cast<int>(sources.size())) return {};
    return sources[destination];
  }
  std::wstring DeviceName(std::wstring_view type, std::wstring_view number) const override {
    // Number 7 wins over the type, so a 10/1 device with id 7 is named as a lamp; this separates
    // the device name from the action list that the type selects.
    if (number == L"7") return L"Лампа";
    return type == L"10/1" ? L"Выключатель" : L"Уст-во не опознано";
  }
};

// The two delay phrases most cases end with: delay 0 without repeat, and delay 3 with repeat.
const std::wstring D0 = L"Задержка = 0 импульсам. без повтора";
const std::wstring D3R = L"Задержка = 3 импульсам. с повтором";

TEST(Descriptions, EveryGroupAndAction) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"", L" "},
      {L"VOLUME_.MUTE___.0000000.FALSE__", L"Упр. звуком. Выкл/вкл. " + D0},
      {L"VOLUME_.+______.0000000.0000002.0000010.0000003.TRUE___",
       L"Упр. звуком. Громче (шаг = 10 ). Master Volume CD Audio. " + D3R},
      {L"VOLUME_.-______.0000001.0000000.0000005.0000000.FALSE__",
       L"Упр. звуком. Тише (шаг = 5 ). Wave Wave. " + D0},
      {L"VOLUME_.SET_POS.0000000.0000001.0000128.0000000.FALSE__",
       L"Упр. звуком. Установить конкр. значение = 128. Master Volume . " + D0},
      {L"RULLER_.ROUND+_.0000003.TRUE___",
       L"Управление Zorvik. Круговое переключение сценариев. " + D3R},
      {L"RULLER_.0______.0000000.FALSE__", L"Управление Zorvik. Активац. 1 сценария. " + D0},
      {L"RULLER_.1______.0000000.FALSE__", L"Управление Zorvik. Активац. 2 сценария. " + D0},
      {L"RULLER_.2______.0000000.FALSE__", L"Управление Zorvik. Активац. 3 сценария. " + D0},
      {L"RULLER_.MENUGL_.0000000.FALSE__",
       L"Управление Zorvik.Вкл/выкл:\"Сохр. позиц. меню программы при открытие\". " + D0},
      {L"ACTWIND.CLOSE__.0000000.FALSE__", L"Управление активными окнами. Закрыть. " + D0},
      {L"ACTWIND.MINIMAZ.0000000.FALSE__",
       L"Управление активными окнами. Минимизировать. " + D0},
      {L"ACTWIND.MAX____.0000000.FALSE__",
       L"Управление активными окнами. Максимизировать. " + D0},
      {L"ACTWIND.SVERNUT.0000000.FALSE__", L"Управление активными окнами. Свернуть. " + D0},
      {L"ACTWIND.REZERV_.0000000.FALSE__", L"Управление активными окнами. Резервировано. " + D0},
      {L"ACTWIND.XXXXXXX.0000000.FALSE__", L"Управление активными окнами."},
      {L"WINDOWS.OFF____.0000030.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Выключение. С таймером = 30 " + D0},
      {L"WINDOWS.REB____.0000005.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Перезагрузка. С таймером = 5 " + D0},
      {L"WINDOWS.SPR____.0000005.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Спящий режим. С таймером = 5 " + D0},
      {L"WINDOWS.EXIT___.0000040.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Выход пользователя. С таймером = 40 " + D0},
      {L"WINDOWS.EMUL___.TRUE___.FALSE__.TRUE___.0000067.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Посыл клавиш Alt+Shift+ C " + D0},
      {L"WINDOWS.EMUL___.FALSE__.FALSE__.FALSE__.0000009.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Посыл клавиш  TAB " + D0},
      {L"WINDOWS.MONITOR.0000002.0000000.FALSE__",
       L"Упр-ие Windows/ком-ром. Выкл/выкл монитора. Полное выключение " + D0},
      {L"APPLICA.CL_OPEN.0000018.C:\\Prog\\player.exe.0000000.FALSE__",
       L"Приложение. Откр/закр \" player.exe \" " + D0},
      {L"APPLICA.OPEN___.0000012.C:\\A.B\\x.exe.0000000.FALSE__",
       L"Приложение. Открыть \" x.exe \" " + D0},
      {L"APPLICA.CLOSE__.0000005.a.exe.0000000.FALSE__", L"Приложение. Закрыть \" a.exe \" " + D0},
      {L"APPLICA.MINIMAZ.0000007.Notepad.0000000.FALSE__.0000004.Блок",
       L"Приложение. Минимиз. \" Notepad \" " + D0},
      {L"APPLICA.MAX____.0000007.Notepad.0000000.FALSE__.0000000.",
       L"Приложение. Максимиз. \" Notepad \" " + D0},
      {L"APPLICA.SVERNUT.0000007.Notepad.0000000.FALSE__.0000000.",
       L"Приложение. Свернуть \" Notepad \" " + D0},
      {L"APPLICA.RESTORE.0000007.Notepad.0000000.FALSE__.0000000.",
       L"Приложение. Восстановить \" Notepad \" " + D0},
      {L"APPLICA.CIRCAL_.0000000.FALSE__",
       L"Приложение. Переключ. м/у приложениями по типу [Alt+tab]. " + D0},
      {L"APPLICA.EMUL___.0000007.Notepad.FALSE__.TRUE___.FALSE__.0000013.0000000.FALSE__."
       L"0000001.|",
       L"Приложение.  Эмуляция клавиши Ziva+ ENTER в \" Notepad \". " + D0},
      {L"MOUSE__.1CL____.0000000.0000000.FALSE__",
       L"Мышь 1 клик. Кнопка мыши : Левая.  " + D0},
      {L"MOUSE__.2CL____.0000002.0000000.FALSE__",
       L"Мышь 2 клика. Кнопка мыши : Правая.  " + D0},
      {L"MOUSE__.SCROL__.0000001.0000000.FALSE__",
       L"Мышь Движение скрола. Направление : Вниз.  " + D0},
      {L"MOUSE__.MUVE___.0000010.0000002.TRUE___.0000000.FALSE__",
       L"Мышь Движение курсора Вверх.Шаг = 10 Переводить курсор. " + D0},
      {L"MOUSE__.MUVE___.0000010.0000000.FALSE__.0000000.FALSE__",
       L"Мышь Движение курсора Вправо.Шаг = 10 Не переводить курсор. " + D0},
      {L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__",
       L"Мышь Установка Х = -5  Y = 120. " + D0},
      {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__",
       L"Конкретное приложение. Winamp \" Воспроизведение \" " + D0},
      {L"APPCTRL.WMP____.0000083.0000000.FALSE__",
       L"Конкретное приложение. W. Media Player \" Выход \" " + D0},
      {L"MODULE_.CMD____.0000007.AIM.ZUL.0000003.AIM.0000005.|Send.0000005.AIMfr.0000273."
       L"0000004.0000000.0000000.FALSE__",
       L"Управление AIM. Команда \"Send\". " + D0},
      {L"MODULE_.CMD1___.0000005.AIMfr.FALSE__.TRUE___.FALSE__.0000065.0000003.TRUE___."
       L"0000008.AIM|Send",
       L"Управление AIM. Команда \"Send\". " + D3R},
      {L"MODULE_.CMD1___.0000005.AIMfr.FALSE__.TRUE___.FALSE__.0000065.0000000.FALSE__."
       L"0000009.|AIM|Send",
       L"Управление AIM. Команда \"Send\". " + D0},
      {L"INFORM_.SYSINFO.0000003.Top.0000006.Bottom.0000000.FALSE__",
       L"Информ.меню Верх=Top Низ=Bottom " + D0},
      {L"INFORM_.TIME___.0000000.FALSE__", L"Высвет даты и время. " + D0},
      {L"INFORM_.XXXXXXX.0000000.FALSE__", L"Команда INFORM_.XXXXXXX.0000000.FALSE__ не опознана"},
      {L"DEVICE_.SENDCMD.0000003.0000004.10/1.0000000.0000000.FALSE__",
       L"Упр. устр-ми. ID устр-ва-3 Тип-Выключатель. Команда- [вкл/выкл] " + D0},
      {L"DEVICE_.SENDCMD.0000007.0000004.10/1.0000002.0000000.FALSE__",
       L"Упр. устр-ми. ID устр-ва-7 Тип-Лампа. Команда- [выключить] " + D0},
      {L"DEVICE_.SENDCMD.0000004.0000004.12/0.0000001.0000000.FALSE__",
       L"Упр. устр-ми. ID устр-ва-4 Тип-Уст-во не опознано. Команда- [0000001] " + D0},
      {L"TIMER__.OFF_WNS.OFF____.0000000.FALSE__", L"Таймер. Выключение компьютера. " + D0},
      {L"TIMER__.OFF_WNS.MOFF___.0000000.FALSE__", L"Таймер. Выключение монитора. " + D0},
      {L"TIMER__.OFF_WNS.AOFF___.0000000.FALSE__", L"Таймер. Выключение звука. " + D0},
      {L"TIMER__.OFF_WNS.MAOFF__.0000000.FALSE__", L"Таймер. Выключение монитора + звука. " + D0},
      {L"TIMER__.OFF_WNS.XOFF___.0000000.FALSE__", L"Таймер. "},
      {L"ABCDEFG.0000000", L"Команда ABCDEFG.0000000 не опознана"},
  };
  FakeLookups lookups;
  for (const auto& [command, description] : cases) {
    EXPECT_EQ(DescribeCommand(command, lookups), description) << command;
  }
}

// An index outside its list shows as its number: button 7, Winamp index 54 (one past the last of
// 54), and destination 5, which has no sources, so source 0 prints as 0.
TEST(Descriptions, IndexesOutsideTheirListsShowTheIndex) {
  FakeLookups lookups;
  EXPECT_EQ(DescribeCommand(L"MOUSE__.1CL____.0000007.0000000.FALSE__", lookups),
            L"Мышь 1 клик. Кнопка мыши : 7.  " + D0);
  EXPECT_EQ(DescribeCommand(L"APPCTRL.WINAMP_.0000054.0000000.FALSE__", lookups),
            L"Конкретное приложение. Winamp \" 54 \" " + D0);
  EXPECT_EQ(DescribeCommand(L"VOLUME_.+______.0000005.0000000.0000010.0000000.FALSE__", lookups),
            L"Упр. звуком. Громче (шаг = 10 ). 5 0. " + D0);
}

TEST(Descriptions, MixerLinesAreReadFromTheCurrentLists) {
  FakeLookups lookups;
  const wchar_t* command = L"VOLUME_.+______.0000000.0000002.0000010.0000000.FALSE__";
  const std::wstring before = DescribeCommand(command, lookups);
  // The lookups are read on every call and not cached, so changing the fake's sources changes the
  // next description.
  lookups.sources[0] = {L"Master Volume", L"Line In", L"Microphone"};
  EXPECT_NE(DescribeCommand(command, lookups), before);
  EXPECT_EQ(DescribeCommand(command, lookups),
            L"Упр. звуком. Громче (шаг = 10 ). Master Volume Microphone. " + D0);
}

// The source index is resolved against the destination named in the same command, not against
// destination 0.
TEST(Descriptions, TheSourceIsNamedFromItsOwnDestinationLine) {
  FakeLookups lookups;
  // Source 1 is "Microphone" on destination 1 but a line without controls on destination 0.
  EXPECT_EQ(DescribeCommand(L"VOLUME_.SET_POS.0000001.0000001.0000200.0000000.FALSE__", lookups),
            L"Упр. звуком. Установить конкр. значение = 200. Wave Microphone. " + D0);
  EXPECT_EQ(DescribeCommand(L"VOLUME_.+______.0000000.0000001.0000010.0000000.FALSE__", lookups),
            L"Упр. звуком. Громче (шаг = 10 ). Master Volume . " + D0);
  // A destination field that is no number has no sources: both indexes are shown.
  EXPECT_EQ(DescribeCommand(L"VOLUME_.-______.00000x1.0000001.0000010.0000000.FALSE__", lookups),
            L"Упр. звуком. Тише (шаг = 10 ). 00000x1 1. " + D0);
}

TEST(Descriptions, DelayPhraseAndModifierPrefix) {
  // Leading zeros are dropped from the delay, and any repeat text other than TRUE___ or FALSE__
  // produces "повтор не опознан".
  EXPECT_EQ(DelayPhrase(L"0000012", L"TRUE___"), L"Задержка = 12 импульсам. с повтором");
  EXPECT_EQ(DelayPhrase(L"0000000", L"MAYBE__"), L"Задержка = 0 импульсам. повтор не опознан");
  // The prefix always comes out in the order Alt, Ziva, Shift, whatever order the flags are set
  // in.
  EXPECT_EQ(ModifierPrefix({.ziva = true, .shift = true, .alt = true}), L"Alt+Ziva+Shift+");
  EXPECT_EQ(ModifierPrefix({.ziva = true}), L"Ziva+");
  EXPECT_EQ(ModifierPrefix({}), L"");
}

}  // namespace
}  // namespace zorvik
