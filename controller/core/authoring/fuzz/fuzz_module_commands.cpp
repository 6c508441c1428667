// Command modules from arbitrary bytes, read in full; each command is built into a module
// command string under a choice drawn from its row and read back field by field in the order the
// executor reads it. Every field must come back as the module and the choice gave it and the
// string must end with its last field, or the build must refuse the command, which it may do
// only for a number that does not fit its 7-character field.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/byte_stream.h"
#include "common/commands/command_reader.h"
#include "common/module/module_file.h"
#include "controller/core/authoring/module_command.h"

namespace {

using namespace zorvik;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// A module's number text as a field carries it: an optional sign, then decimal digits, between
// -999999 and 9999999.
std::optional<int32_t> FieldValue(const std::wstring& text) {
  size_t at = !text.empty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
  if (at == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < L'0' || text[at] > L'9') return std::nullopt;
    value = value * 10 + (text[at] - L'0');
    if (value > 9999999) return std::nullopt;
  }
  if (text[0] == L'-') value = -value;
  if (value < -999999) return std::nullopt;
  return static_cast<int32_t>(value);
}

const wchar_t* RepeatField(bool repeat) { return repeat ? L"TRUE___" : L"FALSE__"; }

void CheckCommand(const ModuleDetails& details, int row) {
  const CommandModule& module = details.module;
  const auto item = [&](int list) -> const std::wstring& {
    return module.lists[static_cast<size_t>(list)][static_cast<size_t>(row)];
  };
  const bool keys = details.IsKeyModule();
  const ModuleChoice choice{row, row % 41, row % 2 == 0, row % 3 != 0};
  const ModuleCommandResult built = BuildModuleCommand(details, choice);

  std::optional<int32_t> numbers[3] = {FieldValue(item(kCodeList))};
  if (!keys) {
    numbers[1] = FieldValue(item(kWParamList));
    numbers[2] = FieldValue(item(kLParamList));
  }
  const bool fits = numbers[0] && (keys || (numbers[1] && numbers[2]));
  Check(built.command.empty() == !fits && built.refusal.empty() == fits);
  if (!fits) return;

  const std::wstring name = item(kNameList);
  CommandReader r(built.command);
  Check(r.Group() == L"MODULE_");
  if (keys) {
    Check(r.Action() == L"CMD1___");
    Check(r.CountedText() == item(kClassList));
    const KeyModifiers modifiers = r.Modifiers();
    Check(modifiers.alt == (item(kAltList) == L"TRUE___"));
    Check(modifiers.ziva == (item(kZivaList) == L"TRUE___"));
    Check(modifiers.shift == (item(kShiftList) == L"TRUE___"));
    Check(r.Number() == *numbers[0]);
    Check(r.Number() == choice.delay);
    Check(r.Field() == RepeatField(choice.repeat));
    const std::wstring shown = module.application + L"|" + name;
    Check(r.CountedText() == (choice.show_info ? shown : L"|" + shown));
  } else {
    Check(r.Action() == L"CMD____");
    Check(r.CountedText() == details.file_name);
    Check(r.CountedText() == module.application);
    Check(r.CountedText() == (choice.show_info ? name : L"|" + name));
    Check(r.CountedText() == item(kClassList));
    for (const std::optional<int32_t>& number : numbers) Check(r.Number() == *number);
    Check(r.Number() == choice.delay);
    Check(r.Field() == RepeatField(choice.repeat));
  }
  Check(r.ok());
  r.Field();
  Check(!r.ok());  // nothing follows the last field
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
  ModuleDetails details{L"Module.ZUL", {}};
  const ModuleReadResult read = ReadCommandModule(stream, details.module);
  if (read != ModuleReadResult::kMessageModule && read != ModuleReadResult::kKeyModule) return 0;
  const int count = details.module.CommandCount();
  for (int row = 0; row < count && row < 200; ++row) CheckCommand(details, row);
  Check(BuildModuleCommand(details, {count}).command.empty());  // no such command
  return 0;
}
