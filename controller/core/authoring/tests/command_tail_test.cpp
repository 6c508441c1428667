/*
 * Checks BuildCommandTail, which turns a dialog kind number and filled-in DialogValues into the
 * dotted tail appended to a command head. Each case sets the fields its kind reads. The expected
 * strings show the field rules: numbers are zero-padded to seven characters, booleans are the
 * seven-character TRUE___ or FALSE__, and texts are preceded by their length. The second test
 * joins heads and tails into whole commands.
 */
#include "controller/core/authoring/command_tail.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Sets only the delay and repeat that end most tails; every other field keeps DialogValues' own
// defaults.
DialogValues Timing(int delay, bool repeat) {
  DialogValues values;
  values.delay = delay;
  values.repeat = repeat;
  return values;
}

struct TailCase {
  const char* name;
  int kind;
  DialogValues values;
  std::wstring tail;
};

// One variable `v` is reused across cases, so a case inherits every field set before it unless
// reassigned. For example, "wheel direction" and "monitor mode" keep delay 1, and "no key" keeps
// the shift modifier.
std::vector<TailCase> TailCases() {
  std::vector<TailCase> cases;
  auto add = [&](const char* name, int kind, DialogValues values, std::wstring tail) {
    cases.push_back({name, kind, std::move(values), std::move(tail)});
  };

  // Delay 3 is written as .0000003 and a true repeat as .TRUE___.
  add("delay only", 1, Timing(3, true), L".0000003.TRUE___");
  add("timer", 16, Timing(40, false), L".0000040.FALSE__");

  DialogValues v = Timing(0, false);
  v.choice = 30;
  // Choice-based kinds write the choice before the timing: choice 30 and delay 0 give
  // .0000030.0000000.
  add("countdown seconds", 2, v, L".0000030.0000000.FALSE__");
  v = Timing(1, false);
  v.choice = 2;
  add("mouse button", 3, v, L".0000002.0000001.FALSE__");
  v.choice = 1;
  add("wheel direction", 4, v, L".0000001.0000001.FALSE__");
  v.choice = 2;
  add("monitor mode", 17, v, L".0000002.0000001.FALSE__");

  v = Timing(0, true);
  v.mixer_destination = 1;
  v.mixer_control = 2;
  v.amount = 10;
  add("volume step", 5, v, L".0000001.0000002.0000010.0000000.TRUE___");
  v.amount = 255;
  add("volume level", 15, v, L".0000001.0000002.0000255.0000000.TRUE___");

  v = Timing(0, false);
  v.step = 150;
  v.choice = 3;
  v.wrap = false;
  add("cursor move without wrap", 6, v, L".0000150.0000003.FALSE__.0000000.FALSE__");
  v.wrap = true;
  add("cursor move with wrap", 6, v, L".0000150.0000003.TRUE___.0000000.FALSE__");

  v = Timing(0, false);
  v.x = 12345678;
  v.y = -1234567;
  // Seven digits is a minimum width, not a limit: 12345678 is written in full, and -1234567
  // already fills seven characters with its sign.
  add("numbers too long for a field stay whole", 7, v, L".12345678.-1234567.0000000.FALSE__");

  v = Timing(0, false);
  v.modifiers = {.alt = true};
  v.key_name = L"ZIVA";
  // The modifier booleans come out in the order alt, ziva, shift, followed by the code looked up
  // from the key name. "ZIVA" yields 17 and "ziva" yields 0, so the lookup is case-sensitive.
  add("key name ZIVA", 8, v, L".TRUE___.FALSE__.FALSE__.0000017.0000000.FALSE__");
  v.key_name = L"ziva";
  add("names compared exactly", 8, v, L".TRUE___.FALSE__.FALSE__.0000000.0000000.FALSE__");
  v.modifiers = {.shift = true};
  v.key_name = L"Play";
  add("key Play", 8, v, L".FALSE__.FALSE__.TRUE___.0000250.0000000.FALSE__");
  v.key_name = L"";
  add("no key", 8, v, L".FALSE__.FALSE__.TRUE___.0000000.0000000.FALSE__");

  v = Timing(2, false);
  v.window_class = L"Notepad";
  v.upper_text = L"Блокнот";
  // Counts are in characters, so the seven Cyrillic letters count 7. Here the timing sits between
  // the class and the upper text.
  add("application window", 9, v, L".0000007.Notepad.0000002.FALSE__.0000007.Блокнот");
  v.window_class.clear();
  v.upper_text.clear();
  // An empty text still gets its count and its dot, which leaves two dots in a row.
  add("empty counted texts", 9, v, L".0000000..0000002.FALSE__.0000000.");

  v = Timing(0, true);
  v.window_class = L"Winamp v1.x";
  v.modifiers = {.ziva = true, .alt = true};
  v.key_name = L"TAB";
  v.upper_text = L"Winamp";
  v.lower_text = L"Дальше";
  // Upper and lower text are joined by a bar into one counted field: 6 + 1 + 6 = 13. With both
  // empty, the field is the lone bar with count 1.
  add("key for an application", 10, v,
      L".0000011.Winamp v1.x.TRUE___.TRUE___.FALSE__.0000009.0000000.TRUE___.0000013."
      L"Winamp|Дальше");
  v.upper_text.clear();
  v.lower_text.clear();
  add("key for an application without display text", 10, v,
      L".0000011.Winamp v1.x.TRUE___.TRUE___.FALSE__.0000009.0000000.TRUE___.0000001.|");

  v = Timing(0, false);
  v.program_path = L"C:\\A.B\\x.exe";
  // Dots and backslashes inside a counted text are written as they are; the count, not a
  // delimiter, marks where the field ends.
  add("program path", 12, v, L".0000012.C:\\A.B\\x.exe.0000000.FALSE__");

  v = Timing(5, true);
  v.upper_text = L"Привет|мир";
  v.lower_text = L"";
  // Information keeps upper and lower as two separate counted texts, and a bar inside one is plain
  // data: Привет|мир counts 10.
  add("information texts", 14, v, L".0000010.Привет|мир.0000000..0000005.TRUE___");

  v = Timing(0, false);
  v.device_number = 7;
  v.device_type = L"10/1";
  v.device_command = 2;
  // Kind -1 writes the device number, the counted type text (4 for 10/1), the command number, then
  // the timing.
  add("device command", -1, v, L".0000007.0000004.10/1.0000002.0000000.FALSE__");

  // No tail: refused, unreachable from the tree, module commands, unknown kinds.
  for (int kind : {0, 11, 13, -2, 18, 99}) add("no tail", kind, v, L"");
  return cases;
}

TEST(CommandTail, EveryKindWritesItsFieldsInOrder) {
  for (const TailCase& c : TailCases()) {
    EXPECT_EQ(BuildCommandTail(c.kind, c.values), c.tail) << c.name << " (kind " << c.kind << ")";
  }
}

// A head is seven-character fields joined by a dot; the tail is appended directly because every
// tail starts with its own dot.
TEST(CommandTail, TheWorkedExamplesOfWholeCommands) {
  DialogValues off = Timing(0, false);
  off.choice = 30;
  EXPECT_EQ(L"WINDOWS.OFF____" + BuildCommandTail(2, off),
            L"WINDOWS.OFF____.0000030.0000000.FALSE__");

  DialogValues key = Timing(0, true);
  key.modifiers = {.ziva = true};
  key.key_name = L"C";
  EXPECT_EQ(L"WINDOWS.EMUL___" + BuildCommandTail(8, key),
            L"WINDOWS.EMUL___.FALSE__.TRUE___.FALSE__.0000067.0000000.TRUE___");

  DialogValues position = Timing(0, false);
  position.x = -5;
  position.y = 120;
  // A negative number keeps its sign in front and pads the rest, so -5 becomes -000005.
  EXPECT_EQ(L"MOUSE__.SETPOS_" + BuildCommandTail(7, position),
            L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__");
}

}  // namespace
}  // namespace zorvik
