/*
 * Loads a module file into ModuleDetails and turns one of its commands into a module command
 * string. LoadModuleDetails opens and reads the file, then maps the reader's outcome and the icon
 * check onto ModuleLoadCode. BuildModuleCommand takes the loaded details and the dialog's choice
 * and checks every number field of the chosen row before writing anything, so a refused command
 * never yields a partial string. A key module carries one number, the key code; a message module
 * carries three: message, wParam and lParam.
 */
#include "controller/core/authoring/module_command.h"

#include <algorithm>

#include "common/byte_stream.h"
#include "common/module/bitmap_image.h"
#include "controller/core/authoring/command_tail.h"

namespace zorvik {
namespace {

// Seven characters hold at most 9999999, or a minus sign and six digits down to -999999.
constexpr int32_t kSmallestField = -999999;
constexpr int32_t kLargestField = 9999999;

// The value of a module's number text when it fits a 7-character field.
std::optional<int32_t> FittingNumber(const std::wstring& text) {
  const std::optional<int32_t> value = ParseNumberField(text);
  // A text that parses but lies outside the field's range, such as 10000000 or -1000000, is
  // refused here.
  if (!value || *value < kSmallestField || *value > kLargestField) return std::nullopt;
  return value;
}

// The refusal names the command, the field (for example "wParam") and the field's text exactly as
// the module gave it.
std::wstring Refusal(const std::wstring& command, const wchar_t* what, const std::wstring& value) {
  return L"Команду \"" + command + L"\" назначить нельзя: " + what + L" \"" + value +
         L"\" не помещается в поле команды (допустимо целое число от -999999 до 9999999).";
}

// There is no bounds check here: callers pass a row already checked against CommandCount().
const std::wstring& Item(const CommandModule& module, int list, int row) {
  return module.lists[list][row];
}

}  // namespace

std::vector<std::wstring> ModuleDetails::CommandNames() const {
  const int count = module.CommandCount();
  if (count == 0) return {};
  // Only the first CommandCount() names are offered, even if the name list holds more rows.
  return {module.lists[kNameList].begin(), module.lists[kNameList].begin() + count};
}

int LoadModuleDetails(const std::wstring& folder, const std::wstring& file_name,
                      ModuleDetails& details) {
  // Resetting details first means a failed load leaves the file name and an empty module, never
  // data from a module read earlier.
  details = ModuleDetails{file_name, {}};
  FileStream file;
  // A module gone since the scan is no module.
  if (!file.Open(folder + file_name, FileStream::Mode::kRead)) return kNotZulModule;
  // A message or key module falls through, and the kind is then taken from the header rather than
  // from the reader's result.
  switch (ReadCommandModule(file, details.module)) {
    case ModuleReadResult::kNotModule:
      return kNotZulModule;
    case ModuleReadResult::kUnknownFormat:
      return kUnknownZulFormat;
    default:
      break;
  }
  // Only a has_icon value of exactly 1 has its icon checked, and a bad icon fails the whole load.
  if (details.module.header.has_icon == 1 && !InspectBitmap(details.module.icon)) {
    return kUndecodableIcon;
  }
  return details.IsKeyModule() ? kKeyModuleLoaded : kMessageModuleLoaded;
}

ModuleCommandResult BuildModuleCommand(const ModuleDetails& details, const ModuleChoice& choice) {
  const CommandModule& module = details.module;
  // An out-of-range row gives an empty command and an empty refusal, which MakeCommand treats as
  // nothing to add.
  if (choice.command < 0 || choice.command >= module.CommandCount()) return {};
  const int i = choice.command;
  const std::wstring& name = Item(module, kNameList, i);
  const std::wstring& window_class = Item(module, kClassList, i);

  // The number fields, each checked before anything is built.
  struct NumberItem {
    int list;
    const wchar_t* what;
  };
  // A key module checks one field, the key code. A message module replaces that list with three
  // fields, in the order they are later written.
  std::vector<NumberItem> number_items = {{kCodeList, L"код клавиши"}};
  if (!details.IsKeyModule()) {
    number_items = {{kCodeList, L"сообщение"}, {kWParamList, L"wParam"}, {kLParamList, L"lParam"}};
  }
  std::vector<int32_t> numbers;
  for (const NumberItem& item : number_items) {
    const std::wstring& text = Item(module, item.list, i);
    const std::optional<int32_t> value = FittingNumber(text);
    // The first field that does not fit stops the build, so the refusal names only that field.
    if (!value) return {{}, Refusal(name, item.what, text)};
    numbers.push_back(*value);
  }

  TailWriter fields;
  if (details.IsKeyModule()) {
    // The shown text is "application|name". With show_info off, a leading '|' is added, for
    // example "|Player|Play".
    const std::wstring shown = module.application + L"|" + name;
    fields.Field(L"CMD1___")
        .Text(window_class)
        .Flag(IsTrueField(Item(module, kAltList, i)))
        .Flag(IsTrueField(Item(module, kZivaList, i)))
        .Flag(IsTrueField(Item(module, kShiftList, i)))
        .Number(numbers[0])
        .Number(choice.delay)
        .Flag(choice.repeat)
        .Text(choice.show_info ? shown : L"|" + shown);
  } else {
    fields.Field(L"CMD____")
        .Text(details.file_name)
        .Text(module.application)
        .Text(choice.show_info ? name : L"|" + name)
        .Text(window_class)
        .Number(numbers[0])
        .Number(numbers[1])
        .Number(numbers[2])
        .Number(choice.delay)
        .Flag(choice.repeat);
  }
  // TailWriter's text starts with the separator, so prepending the group gives
  // "MODULE_.CMD____..." or "MODULE_.CMD1___...".
  return {L"MODULE_" + fields.text(), {}};
}

}  // namespace zorvik
