/*
 * Turns a stored command string into a Russian sentence for display. DescribeCommand picks a
 * describer by the group word, and that describer matches the action word. It then reads the
 * command's fields in their stored order through one CommandReader, naming list indexes, key codes
 * and mixer lines through lists and lookups. A describer that does not know its action returns
 * empty, which leaves only the group's prefix. A known command with missing or corrupt fields is
 * still described, with empty or raw pieces. Most sentences end with the delay and repeat phrase,
 * read from the two fields after the command's own parameters.
 */
#include "common/commands/descriptions.h"

#include <span>

#include "common/command_fields.h"
#include "common/commands/command_reader.h"
#include "common/commands/command_words.h"
#include "common/commands/dialog_lists.h"
#include "common/commands/player_commands.h"
#include "common/data/device_names.h"
#include "common/file_paths.h"
#include "common/key_names.h"

namespace zorvik {
namespace {

using std::wstring;
using std::wstring_view;

// A number field without leading zeros; a field that is no number is shown as it stands.
wstring Plain(wstring_view field) {
  const auto value = ParseNumberField(field);
  return value ? std::to_wstring(*value) : wstring(field);
}

// The item of a list at the index held by a number field. A corrupted index has no item: the
// index itself is shown, so the user still sees which command it is.
template <typename List>
wstring Item(const List& list, wstring_view index_field) {
  const auto index = ParseNumberField(index_field);
  // The sign is checked before the size_t cast, so -1 cannot turn into a huge index.
  if (index && *index >= 0 && static_cast<size_t>(*index) < std::size(list)) {
    return wstring(list[*index]);
  }
  return Plain(index_field);
}

wstring PlayerItem(std::span<const PlayerCommand> commands, wstring_view index_field) {
  std::vector<wstring_view> texts;
  // Collects only the display texts, in command order, so the generic Item can index them.
  for (const auto& command : commands) texts.emplace_back(command.text);
  return Item(texts, index_field);
}

wstring KeyItem(wstring_view code_field) {
  const auto code = ParseNumberField(code_field);
  // Unlike Item, a code that does not parse gives an empty name rather than the raw field.
  return code ? KeyName(*code) : wstring();
}

// The pieces of a display text between "|", empty pieces skipped.
std::vector<wstring> Pieces(wstring_view text) {
  std::vector<wstring> pieces;
  size_t start = 0;
  // Runs until start passes the size, so a trailing piece is still taken: "a||b|" gives "a" and
  // "b".
  while (start <= text.size()) {
    const size_t bar = std::min(text.find(L'|', start), text.size());
    if (bar > start) pieces.emplace_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return pieces;
}

wstring Piece(wstring_view text, size_t n) {
  const auto pieces = Pieces(text);
  return n < pieces.size() ? pieces[n] : wstring();
}

// Reads the delay and repeat fields that end most commands and gives their phrase.
wstring Delay(CommandReader& reader) {
  // Read into a local first: the two Field calls must run in stored order, and the arguments of
  // one call have no fixed order.
  const wstring_view delay = reader.Field();
  return DelayPhrase(delay, reader.Field());
}

wstring Quoted(wstring_view text) { return L"\" " + wstring(text) + L" \" "; }

wstring DescribeVolume(wstring_view action, CommandReader& r, const DescriptionLookups& lookups) {
  if (action == words::kMute) return L"Выкл/вкл. " + Delay(r);
  const bool step = action == words::kLouder || action == words::kQuieter;
  if (!step && action != words::kSetLevel) return {};
  // The source is named from the sources of the command's own destination line.
  const wstring_view destination_field = r.Field();
  const auto destination_index = ParseNumberField(destination_field);
  const wstring destination = Item(lookups.MixerDestinations(), destination_field);
  // Without a readable destination index the source list is empty, so Item shows the raw source
  // index.
  const wstring source =
      Item(destination_index ? lookups.MixerSources(*destination_index) : std::vector<wstring>(),
           r.Field());
  // The step for louder and quieter, the level itself for setting a value.
  const wstring amount = Plain(r.Field());
  const wstring lines = destination + L" " + source + L". ";
  if (action == words::kLouder) return L"Громче (шаг = " + amount + L" ). " + lines + Delay(r);
  if (action == words::kQuieter) return L"Тише (шаг = " + amount + L" ). " + lines + Delay(r);
  return L"Установить конкр. значение = " + amount + L". " + lines + Delay(r);
}

wstring DescribeRuller(wstring_view action, CommandReader& r) {
  if (action == words::kRoundScenario) return L" Круговое переключение сценариев. " + Delay(r);
  if (action == words::kScenario1) return L" Активац. 1 сценария. " + Delay(r);
  if (action == words::kScenario2) return L" Активац. 2 сценария. " + Delay(r);
  if (action == words::kScenario3) return L" Активац. 3 сценария. " + Delay(r);
  if (action == words::kMenuPosition) {
    return L"Вкл/выкл:\"Сохр. позиц. меню программы при открытие\". " + Delay(r);
  }
  return {};
}

wstring DescribeActiveWindow(wstring_view action, CommandReader& r) {
  if (action == words::kClose) return L" Закрыть. " + Delay(r);
  if (action == words::kShowNormal) return L" Минимизировать. " + Delay(r);
  if (action == words::kMaximize) return L" Максимизировать. " + Delay(r);
  if (action == words::kMinimize) return L" Свернуть. " + Delay(r);
  if (action == words::kReserved) return L" Резервировано. " + Delay(r);
  return {};
}

wstring DescribeWindows(wstring_view action, CommandReader& r) {
  const std::pair<wstring_view, const wchar_t*> countdowns[] = {
      {words::kOff, L"Выключение. С таймером = "},
      {words::kReboot, L"Перезагрузка. С таймером = "},
      {words::kSleep, L"Спящий режим. С таймером = "},
      {words::kLogOff, L"Выход пользователя. С таймером = "},
  };
  for (const auto& [word, text] : countdowns) {
    if (action == word) {
      const wstring seconds = Plain(r.Field());
      return text + seconds + L" " + Delay(r);
    }
  }
  if (action == words::kEmulate) {
    // In this layout the three modifier flags come before the key code.
    const KeyModifiers modifiers = r.Modifiers();
    const wstring key = KeyItem(r.Field());
    return L"Посыл клавиш " + ModifierPrefix(modifiers) + L" " + key + L" " + Delay(r);
  }
  if (action == words::kMonitor) {
    const wstring power = Item(kMonitorPowerNames, r.Field());
    return L"Выкл/выкл монитора. " + power + L" " + Delay(r);
  }
  return {};
}

wstring DescribeApplication(wstring_view action, CommandReader& r) {
  const std::pair<wstring_view, const wchar_t*> programs[] = {
      {words::kCloseOrOpen, L"Откр/закр "},
      {words::kOpen, L"Открыть "},
      {words::kClose, L"Закрыть "},
  };
  for (const auto& [word, text] : programs) {
    if (action == word) {
      // The program path is a counted text, so its stored length decides where the delay fields
      // start.
      const wstring file = wstring(FileName(r.CountedText()));
      return text + Quoted(file) + Delay(r);
    }
  }
  const std::pair<wstring_view, const wchar_t*> windows[] = {
      {words::kShowNormal, L"Минимиз. "},
      {words::kMaximize, L"Максимиз. "},
      {words::kMinimize, L"Свернуть "},
      {words::kRestore, L"Восстановить "},
  };
  for (const auto& [word, text] : windows) {
    if (action == word) {
      const wstring window_class = wstring(FileName(r.CountedText()));
      return text + Quoted(window_class) + Delay(r);
    }
  }
  if (action == words::kCycle) return L"Переключ. м/у приложениями по типу [Alt+tab]. " + Delay(r);
  if (action == words::kEmulate) {
    // Here the counted window class comes first and the modifiers follow; WINDOWS.EMUL___ has no
    // class.
    const wstring window_class = wstring(FileName(r.CountedText()));
    const KeyModifiers modifiers = r.Modifiers();
    const wstring key = KeyItem(r.Field());
    return L" Эмуляция клавиши " + ModifierPrefix(modifiers) + L" " + key + L" в \" " +
           window_class + L" \". " + Delay(r);
  }
  return {};
}

wstring DescribeMouse(wstring_view action, CommandReader& r) {
  if (action == words::kClick || action == words::kDoubleClick) {
    const wstring button = Item(kMouseButtonNames, r.Field());
    const wchar_t* clicks = action == words::kClick ? L"1 клик" : L"2 клика";
    return wstring(clicks) + L". Кнопка мыши : " + button + L".  " + Delay(r);
  }
  if (action == words::kScroll) {
    const wstring direction = Item(kWheelDirectionNames, r.Field());
    return L"Движение скрола. Направление : " + direction + L".  " + Delay(r);
  }
  if (action == words::kMove) {
    const wstring step = Plain(r.Field());
    const wstring direction = Item(kCursorDirectionNames, r.Field());
    // The wrap flag is the third field of a move, after the step and the direction.
    const wchar_t* wrap = r.Flag() ? L"Переводить курсор." : L"Не переводить курсор.";
    return L"Движение курсора " + direction + L".Шаг = " + step + L" " + wrap + L" " + Delay(r);
  }
  if (action == words::kSetPosition) {
    const wstring x = Plain(r.Field());
    const wstring y = Plain(r.Field());
    return L"Установка Х = " + x + L"  Y = " + y + L". " + Delay(r);
  }
  return {};
}

wstring DescribeAppControl(wstring_view action, CommandReader& r) {
  // Fields are read into locals first: the operands of "+" have no fixed order.
  if (action == words::kWinamp) {
    const wstring command = PlayerItem(WinampCommands(), r.Field());
    return L"Winamp " + Quoted(command) + Delay(r);
  }
  if (action == words::kMediaPlayer) {
    const wstring command = PlayerItem(MediaPlayerCommands(), r.Field());
    return L"W. Media Player " + Quoted(command) + Delay(r);
  }
  return {};
}

wstring DescribeModule(wstring_view action, CommandReader& r) {
  if (action == words::kModuleMessage) {
    // Every counted text must be read even when unused, since its length moves the cursor to the
    // next field.
    r.CountedText();  // module file name
    const wstring application(r.CountedText());
    const wstring display(r.CountedText());
    r.CountedText();  // window class
    r.Field(), r.Field(), r.Field();  // message, wParam, lParam
    return application + L". Команда \"" + Piece(display, 0) + L"\". " + Delay(r);
  }
  if (action == words::kModuleKey) {
    r.CountedText();                            // window class
    r.Field(), r.Field(), r.Field(), r.Field();  // Alt, Ziva, Shift, key code
    // The delay is read before the display text, because this layout stores the display text after
    // the delay and repeat fields.
    const wstring delay = Delay(r);
    const wstring display(r.CountedText());
    // The display text holds the application and command name as "|"-separated pieces:
    // "Player|Play" gives "Player. Команда "Play"".
    return Piece(display, 0) + L". Команда \"" + Piece(display, 1) + L"\". " + delay;
  }
  return {};
}

wstring DescribeInform(wstring_view action, CommandReader& r) {
  if (action == words::kSysInfo) {
    const wstring top(r.CountedText());
    const wstring bottom(r.CountedText());
    return L"Информ.меню Верх=" + top + L" Низ=" + bottom + L" " + Delay(r);
  }
  if (action == words::kTime) return L"Высвет даты и время. " + Delay(r);
  return {};
}

wstring DescribeDevice(wstring_view action, CommandReader& r, const DescriptionLookups& lookups) {
  if (action != words::kSendCommand) return {};
  const wstring number = Plain(r.Field());
  // The device type is a counted text between the number and the command field.
  const wstring_view type = r.CountedText();
  const wstring_view command = r.Field();
  // Only switch devices have named actions; for any other type the command field is shown as
  // stored.
  const wstring command_text = type == kSwitchDeviceType ? Item(kSwitchActionNames, command)
                                                   : wstring(command);
  return L"ID устр-ва-" + number + L" Тип-" + lookups.DeviceName(type, number) +
         L". Команда- [" + command_text + L"] " + Delay(r);
}

wstring DescribeTimer(wstring_view action, CommandReader& r) {
  if (action != words::kTimerStep) return {};
  const std::pair<wstring_view, const wchar_t*> timed[] = {
      {words::kTimedOff, L"Выключение компьютера. "},
      {words::kTimedMonitorOff, L"Выключение монитора. "},
      {words::kTimedSoundOff, L"Выключение звука. "},
      {words::kTimedMonitorSoundOff, L"Выключение монитора + звука. "},
  };
  // The timed word is the first field after OFF_WNS; an unknown one gives an empty text, leaving
  // just the "Таймер. " prefix.
  const wstring_view word = r.Field();
  for (const auto& [timed_word, text] : timed) {
    if (word == timed_word) return text + Delay(r);
  }
  return {};
}

}  // namespace

wstring DelayPhrase(wstring_view delay, wstring_view repeat) {
  // Anything but the two exact flag words shows as not recognised instead of being read as false.
  const wchar_t* repeat_text = repeat == kTrueField    ? L"с повтором"
                               : repeat == kFalseField ? L"без повтора"
                                                       : L"повтор не опознан";
  // Plain drops the padding: "0000003" is shown as "3".
  return L"Задержка = " + Plain(delay) + L" импульсам. " + repeat_text;
}

wstring ModifierPrefix(const KeyModifiers& modifiers) {
  wstring prefix;
  if (modifiers.alt) prefix += L"Alt+";
  if (modifiers.ziva) prefix += L"Ziva+";
  if (modifiers.shift) prefix += L"Shift+";
  return prefix;
}

wstring DescribeCommand(wstring_view command, const DescriptionLookups& lookups) {
  // An empty string is described as one space, not reported as an unrecognised command.
  if (command.empty()) return L" ";
  CommandReader r(command);
  const wstring_view group = r.Group(), action = r.Action();
  wstring text;
  if (group == words::kVolume) {
    text = L"Упр. звуком. " + DescribeVolume(action, r, lookups);
  } else if (group == words::kRuller) {
    text = L"Управление Zorvik." + DescribeRuller(action, r);
  } else if (group == words::kActiveWindow) {
    text = L"Управление активными окнами." + DescribeActiveWindow(action, r);
  } else if (group == words::kWindows) {
    text = L"Упр-ие Windows/ком-ром. " + DescribeWindows(action, r);
  } else if (group == words::kApplication) {
    text = L"Приложение. " + DescribeApplication(action, r);
  } else if (group == words::kMouse) {
    text = L"Мышь " + DescribeMouse(action, r);
  } else if (group == words::kAppControl) {
    text = L"Конкретное приложение. " + DescribeAppControl(action, r);
  } else if (group == words::kModule) {
    text = L"Управление " + DescribeModule(action, r);
  } else if (group == words::kInform) {
    // INFORM_ adds no prefix, so an unknown action here leaves the text empty.
    text = DescribeInform(action, r);
  } else if (group == words::kDevice) {
    text = L"Упр. устр-ми. " + DescribeDevice(action, r, lookups);
  } else if (group == words::kTimer) {
    text = L"Таймер. " + DescribeTimer(action, r);
  }
  // Only an unknown group, or an unknown INFORM_ action, leaves the text empty.
  if (text.empty()) return L"Команда " + wstring(command) + L" не опознана";
  return text;
}

}  // namespace zorvik
