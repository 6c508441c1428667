/*
 * Checks CommandTail on typed per-kind value structs, which hold only the fields each kind writes,
 * against the same expected tails as the BuildCommandTail tests. Nested braces follow each
 * struct's field order, with a CommandTiming of delay and repeat last. The second test builds
 * whole commands with designated initializers.
 */
#include "controller/core/authoring/command_values.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Each case pairs a display name with one CommandValues alternative, so a single loop covers every
// kind.
struct TailCase {
  const char* name;
  CommandValues values;
  std::wstring tail;
};

std::vector<TailCase> TailCases() {
  // A timing is {delay, repeat}; `none` and `repeated` differ only in repeat.
  const CommandTiming none = {0, false};
  const CommandTiming repeated = {0, true};
  const std::wstring window_class = L"Winamp v1.x";
  // A key combination is the modifiers first, then the key name. Alt plus ziva with TAB is written
  // as TRUE___.TRUE___.FALSE__ followed by code 9.
  const KeyCombination tab = {{.ziva = true, .alt = true}, L"TAB"};
  return {
      {"delay only", DelayOnlyValues{{3, true}}, L".0000003.TRUE___"},
      {"timer", TimerValues{{40, false}}, L".0000040.FALSE__"},

      {"countdown seconds", CountdownValues{30, none}, L".0000030.0000000.FALSE__"},
      {"mouse button", MouseButtonValues{2, {1, false}}, L".0000002.0000001.FALSE__"},
      {"wheel direction", WheelValues{1, {1, false}}, L".0000001.0000001.FALSE__"},
      {"monitor mode", MonitorValues{2, {1, false}}, L".0000002.0000001.FALSE__"},

      {"volume step", VolumeStepValues{1, 2, 10, repeated},
       L".0000001.0000002.0000010.0000000.TRUE___"},
      {"volume level", VolumeLevelValues{1, 2, 255, repeated},
       L".0000001.0000002.0000255.0000000.TRUE___"},

      {"cursor move without wrap", CursorMoveValues{150, 3, false, none},
       L".0000150.0000003.FALSE__.0000000.FALSE__"},
      {"cursor move with wrap", CursorMoveValues{150, 3, true, none},
       L".0000150.0000003.TRUE___.0000000.FALSE__"},

      {"numbers too long for a field stay whole", CursorPositionValues{12345678, -1234567, none},
       L".12345678.-1234567.0000000.FALSE__"},

      {"key name ZIVA", KeyForegroundValues{{{.alt = true}, L"ZIVA"}, none},
       L".TRUE___.FALSE__.FALSE__.0000017.0000000.FALSE__"},
      {"names compared exactly", KeyForegroundValues{{{.alt = true}, L"ziva"}, none},
       L".TRUE___.FALSE__.FALSE__.0000000.0000000.FALSE__"},
      {"key Play", KeyForegroundValues{{{.shift = true}, L"Play"}, none},
       L".FALSE__.FALSE__.TRUE___.0000250.0000000.FALSE__"},
      {"no key", KeyForegroundValues{{{.shift = true}, L""}, none},
       L".FALSE__.FALSE__.TRUE___.0000000.0000000.FALSE__"},

      {"application window", ApplicationWindowValues{L"Notepad", L"Блокнот", {2, false}},
       L".0000007.Notepad.0000002.FALSE__.0000007.Блокнот"},
      {"empty counted texts", ApplicationWindowValues{L"", L"", {2, false}},
       L".0000000..0000002.FALSE__.0000000."},

      {"key for an application",
       KeyApplicationValues{window_class, tab, L"Winamp", L"Дальше", repeated},
       L".0000011.Winamp v1.x.TRUE___.TRUE___.FALSE__.0000009.0000000.TRUE___.0000013."
       L"Winamp|Дальше"},
      {"key for an application without display text",
       KeyApplicationValues{window_class, tab, L"", L"", repeated},
       L".0000011.Winamp v1.x.TRUE___.TRUE___.FALSE__.0000009.0000000.TRUE___.0000001.|"},

      {"program path", ProgramPathValues{L"C:\\A.B\\x.exe", none},
       L".0000012.C:\\A.B\\x.exe.0000000.FALSE__"},

      {"information texts", InformationValues{L"Привет|мир", L"", {5, true}},
       L".0000010.Привет|мир.0000000..0000005.TRUE___"},

      {"device command", DeviceValues{7, L"10/1", 2, none},
       L".0000007.0000004.10/1.0000002.0000000.FALSE__"},
  };
}

// Only the values are passed, with no kind number, so the layout follows from which struct the
// values hold.
TEST(CommandValues, EveryKindWritesItsFieldsInOrder) {
  for (const TailCase& c : TailCases()) {
    EXPECT_EQ(CommandTail(c.values), c.tail) << c.name;
  }
}

TEST(CommandValues, TheWorkedExamplesOfWholeCommands) {
  // Empty timing braces give delay 0 and repeat false, written as .0000000.FALSE__.
  EXPECT_EQ(L"WINDOWS.OFF____" + CommandTail(CountdownValues{.seconds = 30, .timing = {}}),
            L"WINDOWS.OFF____.0000030.0000000.FALSE__");
  // Setting only ziva makes the middle boolean true; key C is written as code 67.
  EXPECT_EQ(L"WINDOWS.EMUL___" + CommandTail(KeyForegroundValues{.key = {{.ziva = true}, L"C"},
                                                                 .timing = {0, true}}),
            L"WINDOWS.EMUL___.FALSE__.TRUE___.FALSE__.0000067.0000000.TRUE___");
  // -5 is padded after its sign to seven characters.
  EXPECT_EQ(L"MOUSE__.SETPOS_" + CommandTail(CursorPositionValues{.x = -5, .y = 120, .timing = {}}),
            L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__");
}

}  // namespace
}  // namespace zorvik
