/*
 * Parses and performs one remote command per call: ExecuteCommand builds a Run, and its Perform
 * picks a handler by the command's group and then by its action word. Each handler reads its
 * fields from the CommandReader in the order the command stores them, delay and repeat included.
 * It acts only if every read succeeded and ActsAt accepts this report number. Acting goes through
 * the executor's parts: notices, host, desktop, input, volume, timer and bus. The only executor
 * state a Run changes is monitor_state_.
 */
#include "controller/core/executor/executor.h"

#include <algorithm>
#include <tuple>

#include "common/commands/command_reader.h"
#include "common/commands/command_words.h"
#include "common/commands/dialog_lists.h"
#include "common/commands/player_commands.h"
#include "common/file_paths.h"
#include "controller/core/devices/device_commands.h"
#include "controller/core/input/input_emulator.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/platform/clock.h"
#include "controller/core/platform/processes.h"
#include "controller/core/timer/command_timer.h"

namespace zorvik {

using std::wstring;
using std::wstring_view;

// One call of ExecuteCommand: the parsed fields of one command and what it does with them.
class CommandExecutor::Run {
 public:
  // A Run lasts for one call; r_ reads the command and pulse_ is the report number the condition
  // is tested against.
  Run(CommandExecutor& executor, wstring_view command, int pulse)
      : e_(executor), p_(executor.parts_), r_(command), pulse_(pulse) {}

  // An unknown group, or an unknown action within a group, does nothing.
  void Perform() {
    const wstring_view group = r_.Group();
    if (group == words::kRuller) return Ruller();
    if (group == words::kInform) return Inform();
    if (group == words::kWindows) return Windows();
    if (group == words::kActiveWindow) return ActiveWindow();
    if (group == words::kApplication) return Application();
    if (group == words::kMouse) return Mouse();
    if (group == words::kVolume) return Volume();
    if (group == words::kAppControl) return AppControl();
    if (group == words::kModule) return Module();
    if (group == words::kTimer) return Timer();
    if (group == words::kDevice) return Device();
  }

 private:
  bool Is(wstring_view word) const { return r_.Action() == word; }

  // Reads the delay and repeat fields.
  void ReadCondition() {
    // Must be called where the delay and repeat fields sit in the command, because fields are read
    // in order; Application reads a text after them.
    delay_ = r_.Number();
    repeat_ = r_.Field();
  }
  // True when every field read was sound and this report is one at which the command acts.
  bool Acts() { return r_.ok() && ActsAt(delay_, repeat_, pulse_); }
  // For the commands whose last fields are the delay and repeat.
  bool ReadConditionAndActs() {
    ReadCondition();
    // Acts also fails when any earlier read failed, so a malformed command never acts whatever its
    // condition says.
    return Acts();
  }

  void Info(const wstring& title, const wstring& text, bool unless_quiet, int seconds) {
    p_.notices.ShowInfo(title, text, unless_quiet, seconds);
  }

  void SetScenario(int index) {
    p_.host.SetCurrentScenario(index);
    p_.host.AnnounceScenario();
  }

  void Ruller() {
    const wstring_view scenarios[] = {words::kScenario1, words::kScenario2, words::kScenario3};
    // The scenario words map to indexes 0 to 2; a matching word returns here whether or not the
    // report acts.
    for (int i = 0; i < 3; ++i) {
      if (Is(scenarios[i])) {
        if (ReadConditionAndActs()) SetScenario(i);
        return;
      }
    }
    if (Is(words::kRoundScenario) && ReadConditionAndActs()) {
      // Cycles through three scenarios: from 2 the next index is 3, which wraps to 0, and from 0
      // it gives 1.
      const int next = p_.host.CurrentScenario() + 1;
      SetScenario(next < 3 ? next : 0);
    } else if (Is(words::kMenuPosition) && ReadConditionAndActs()) {
      // Toggles the stored flag and shows its new state.
      const bool on = !p_.host.KeepMenuPosition();
      p_.host.StoreKeepMenuPosition(on);
      Info(L"Сохранение позиции меню программы", on ? L"Включено" : L"Выключено", true, 2);
    }
  }

  void Inform() {
    if (Is(words::kSysInfo)) {
      // Both texts come before the condition in the command, so they are read first even when the
      // report does not act.
      const wstring top(r_.CountedText());
      const wstring bottom(r_.CountedText());
      if (ReadConditionAndActs()) Info(top, bottom, true, 4);
    } else if (Is(words::kTime) && ReadConditionAndActs()) {
      const DateTime now = p_.clock.Now();
      // Built from the clock each time it acts; for example, day 5 at 9:07 shows as 05 and 09:07.
      Info(L"Дата: " + TwoDigits(now.day) + L" " + p_.clock.LongMonthName(now.month) + L" " +
               std::to_wstring(now.year) + L" г",
           L"Время: " + TwoDigits(now.hour) + L":" + TwoDigits(now.minute) + L" ", false, 2);
    }
  }

  static wstring TwoDigits(int value) {
    // Pads values below 10 with a leading zero: 7 gives 07, and 23 stays 23.
    return (value < 10 ? L"0" : L"") + std::to_wstring(value);
  }

  void Windows() {
    for (wstring_view word : {words::kOff, words::kReboot, words::kSleep, words::kLogOff}) {
      if (Is(word)) {
        // The countdown's seconds come before the condition; the action word itself is passed on
        // as the countdown's code.
        const int32_t seconds = r_.Number();
        if (ReadConditionAndActs()) p_.notices.StartCountdown(seconds, word);
        return;
      }
    }
    if (Is(words::kEmulate)) {
      const KeyModifiers modifiers = r_.Modifiers();
      const int32_t key = r_.Number();
      if (ReadConditionAndActs()) p_.input.PressKey(key, modifiers, true);
    } else if (Is(words::kMonitor)) {
      const int32_t power = r_.Number();
      if (!ReadConditionAndActs()) return;
      // The state follows the commands, not the monitor: the next command turns it back on.
      const int32_t lparam = e_.monitor_state_ == -1 ? power : -1;
      p_.desktop.SendMessage(p_.host.MainWindow(), kWmSysCommand, kScMonitorPower, lparam);
      e_.monitor_state_ = lparam;
    }
  }

  void ActiveWindow() {
    // kReserved maps to the same state as kMinimize.
    const std::pair<wstring_view, ShowState> states[] = {
        {words::kClose, ShowState::kHide},          {words::kShowNormal, ShowState::kNormal},
        {words::kMaximize, ShowState::kMaximized},  {words::kMinimize, ShowState::kMinimized},
        {words::kReserved, ShowState::kMinimized},
    };
    for (const auto& [word, state] : states) {
      if (!Is(word)) continue;
      if (!ReadConditionAndActs()) return;
      const WindowId window = p_.desktop.ForegroundWindow();
      const wstring window_class = p_.desktop.WindowClass(window);
      // Never hide or shrink the taskbar or the desktop.
      if (window == 0 || window_class == L"Shell_TrayWnd" || window_class == L"Progman") return;
      p_.desktop.ShowWindow(window, state);
      return;
    }
  }

  void Application() {
    // Open, close and close-or-open take a path and are handled by Program.
    if (Is(words::kOpen) || Is(words::kClose) || Is(words::kCloseOrOpen)) return Program();
    const std::tuple<wstring_view, ShowState, const wchar_t*> windows[] = {
        {words::kShowNormal, ShowState::kNormal, L"Минимизация"},
        {words::kMaximize, ShowState::kMaximized, L"Максимизация"},
        {words::kMinimize, ShowState::kMinimized, L"Сворачивание"},
        {words::kRestore, ShowState::kRestore, L"Восстановление"},
    };
    for (const auto& [word, state, title] : windows) {
      if (!Is(word)) continue;
      // The field order here is class, then delay and repeat, then the name that is shown.
      const wstring window_class(r_.CountedText());
      ReadCondition();
      const wstring name(r_.CountedText());
      if (!Acts()) return;
      if (const WindowId window = p_.desktop.FindWindowByClass(window_class)) {
        p_.desktop.ShowWindow(window, state);
      }
      // The information is shown even when no window of the class exists.
      Info(title, name, true, 1);
      return;
    }
    if (Is(words::kCycle)) {
      if (ReadConditionAndActs()) p_.input.CycleApplications();
    } else if (Is(words::kEmulate)) {
      // A display text of exactly "|" shows nothing.
      KeyForWindow([](const wstring& display) { return display != L"|"; });
    }
  }

  void Program() {
    const wstring path(r_.CountedText());
    if (!ReadConditionAndActs()) return;
    // Open starts the path through the shell; the two close words end the processes named by the
    // path's file name.
    if (Is(words::kOpen)) return p_.desktop.ShellOpen(path);
    const bool found = EndProcessesNamed(p_.desktop, FileName(path));
    // Close-or-open opens the program only when no process of that name was found.
    if (Is(words::kCloseOrOpen) && !found) p_.desktop.ShellOpen(path);
  }

  // A key for the window of a class: class, Alt, Ziva, Shift, key code, delay, repeat, then
  // the display text, shown when `shows` says so.
  template <typename ShowsDisplay>
  void KeyForWindow(ShowsDisplay shows) {
    const wstring window_class(r_.CountedText());
    const KeyModifiers modifiers = r_.Modifiers();
    const int32_t key = r_.Number();
    ReadCondition();
    const wstring display(r_.CountedText());
    if (!Acts()) return;
    const WindowId window = p_.desktop.FindWindowByClass(window_class);
    p_.input.SendKeyToWindow(window, key, modifiers);
    // The caller's predicate decides whether the display text is shown; the two callers differ on
    // which texts count as hidden.
    if (shows(display)) ShowPieces(display);
  }

  // Shows the "|"-separated pieces of a display text (empty pieces skipped) as the two lines
  // of the information window.
  void ShowPieces(wstring_view display) {
    wstring pieces[2];
    int count = 0;
    size_t start = 0;
    // Trace for A||B: the first bar gives A, the empty piece between the bars is skipped, and the
    // rest gives B; at most two pieces are kept, so any third piece is dropped.
    while (start <= display.size() && count < 2) {
      // find returns npos when no bar remains, and min turns that into the end of the text.
      const size_t bar = std::min(display.find(L'|', start), display.size());
      if (bar > start) pieces[count++] = wstring(display.substr(start, bar - start));
      start = bar + 1;
    }
    Info(pieces[0], pieces[1], true, 2);
  }

  void Mouse() {
    if (Is(words::kClick) || Is(words::kDoubleClick)) {
      // Click and double click share the same fields; the action word picks the kind.
      const int32_t button = r_.Number();
      if (ReadConditionAndActs()) p_.input.ClickMouse(button, Is(words::kDoubleClick));
    } else if (Is(words::kScroll)) {
      const int32_t direction = r_.Number();
      if (ReadConditionAndActs()) p_.input.Wheel(direction);
    } else if (Is(words::kMove)) {
      const int32_t step = r_.Number();
      // The command stores step before direction, but MoveCursor takes direction first.
      const int32_t direction = r_.Number();
      const bool wrap = r_.Flag();
      if (ReadConditionAndActs()) p_.input.MoveCursor(direction, step, wrap);
    } else if (Is(words::kSetPosition)) {
      const int32_t x = r_.Number();
      const int32_t y = r_.Number();
      if (ReadConditionAndActs()) p_.input.SetCursor(x, y);
    }
  }

  void Volume() {
    if (Is(words::kMute)) {
      // Mute reads no fields of its own, only the condition.
      if (ReadConditionAndActs()) p_.volume.SetMute(0, 0, true, true);
      return;
    }
    if (!Is(words::kLouder) && !Is(words::kQuieter) && !Is(words::kSetLevel)) return;
    const int32_t destination = r_.Number();
    const int32_t source = r_.Number();
    const int32_t amount = r_.Number();
    if (!ReadConditionAndActs()) return;
    // Set-level is absolute, while louder and quieter are relative; the last argument is true only
    // for louder.
    const bool relative = !Is(words::kSetLevel);
    p_.volume.ChangeVolume(destination, source, amount, relative, Is(words::kLouder));
  }

  void AppControl() {
    const bool winamp = Is(words::kWinamp);
    if (!winamp && !Is(words::kMediaPlayer)) return;
    const int32_t index = r_.Number();
    if (!ReadConditionAndActs()) return;
    const auto commands = winamp ? WinampCommands() : MediaPlayerCommands();
    // An index outside the player's table does nothing, and it is checked only after the
    // condition.
    if (index < 0 || static_cast<size_t>(index) >= commands.size()) return;
    // The notice is shown before the player is looked for, so it appears even when no player
    // window exists.
    Info(winamp ? L"GUI Winamp " : L"GUI WMP ", commands[index].text, true, 2);
    if (const WindowId player =
            p_.desktop.FindWindowByClass(winamp ? kWinampClass : kMediaPlayerClass)) {
      p_.desktop.PostMessage(player, kWmCommand, static_cast<uintptr_t>(commands[index].id), 0);
    }
  }

  void Module() {
    if (Is(words::kModuleMessage)) {
      // Read only to move past this field; its value is not used.
      r_.CountedText();  // the module's file name
      const wstring application(r_.CountedText());
      const wstring display(r_.CountedText());
      const wstring window_class(r_.CountedText());
      const int32_t message = r_.Number();
      const int32_t wparam = r_.Number();
      const int32_t lparam = r_.Number();
      if (!ReadConditionAndActs()) return;
      // An empty display text still shows the application name, while a text starting with a bar
      // shows nothing.
      if (display.empty() || display.front() != L'|') Info(application, display, true, 2);
      if (const WindowId window = p_.desktop.FindWindowByClass(window_class)) {
        // wparam goes through uint32_t, so a negative value is zero-extended: -1 becomes
        // 0xFFFFFFFF, not a 64-bit value with every bit set.
        p_.desktop.PostMessage(window, static_cast<uint32_t>(message),
                               static_cast<uintptr_t>(static_cast<uint32_t>(wparam)), lparam);
      }
    } else if (Is(words::kModuleKey)) {
      // A display text that begins with "|" shows nothing.
      KeyForWindow([](const wstring& display) { return display.empty() || display[0] != L'|'; });
    }
  }

  void Timer() {
    if (!Is(words::kTimerStep)) return;
    const wstring action(r_.Field());
    if (!ReadConditionAndActs()) return;
    // The timer steps first, so the notice shows its state after the step: the chosen minutes
    // while running, OFF once stopped.
    p_.timer.StepCommandTimer(action);
    const wstring name = TimedActionName(action);
    if (p_.timer.IsRunning()) {
      Info(name, std::to_wstring(p_.timer.ChosenMinutes()) + L"  минут", false, 2);
    } else {
      Info(name, L"OFF", false, 3);
    }
  }

  void Device() {
    if (!Is(words::kSendCommand)) return;
    const int32_t device = r_.Number();
    const wstring type(r_.CountedText());
    const int32_t action = r_.Number();
    if (!ReadConditionAndActs()) return;
    const wstring number = std::to_wstring(device);
    const bool is_switch = type == kSwitchDeviceType;
    // Only switch devices get a state name, and only for actions 0 to 2; otherwise the name is
    // empty.
    const wstring state = is_switch && action >= 0 && action < 3
                              ? wstring(kSwitchActionNames[action])
                              : wstring();
    Info(L"УПРАВЛЕНИЕ УСТРОЙСТВАМИ ",
         L"ID " + number + L" " + p_.host.DeviceName(type, number) + L" " + state, true, 2);
    // The notice shows for any type, but the bus command goes out only for switch devices numbered
    // 1 to 255.
    if (is_switch && device >= 1 && device <= 255) RunDeviceCommand(p_.bus, device, action, type);
  }

  CommandExecutor& e_;
  const ExecutorParts& p_;
  CommandReader r_;
  const int pulse_;
  // Filled by ReadCondition and read by Acts; they are 0 and empty until then.
  int32_t delay_ = 0;
  wstring_view repeat_;
};

void CommandExecutor::ExecuteCommand(std::wstring_view command, int pulse) {
  // A fresh Run is made for each call, so no parsed field carries over to the next command.
  Run(*this, command, pulse).Perform();
}

}  // namespace zorvik
