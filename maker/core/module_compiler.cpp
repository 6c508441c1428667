/*
 * Checks a module project and turns it into a command module ready to write. ValidateProject
 * collects messages for missing module information and for each row cell the module could not use.
 * CompileProject copies the information into the header and module fields and turns each table row
 * into one entry per list, with key and message names replaced by their numbers. CompileProject
 * checks nothing itself and always marks an icon, so the editor validates first; WriteModule then
 * compiles and writes through SafeSave.
 */
#include "maker/core/module_compiler.h"

#include "common/command_fields.h"
#include "common/key_names.h"
#include "common/letter_case.h"
#include "common/safe_save.h"
#include "maker/core/message_names.h"

namespace zorvik {
namespace {

constexpr wchar_t kNoAuthor[] = L"ERROR: Не введен автор модуля команд";
constexpr wchar_t kNoApplication[] =
    L"ERROR: Не введено имя программы, которой будет управлять модуль";
constexpr wchar_t kNoIcon[] = L"ERROR: Нет пиктограммы, которая будет отображаться в Zorvik";
constexpr wchar_t kNoCommands[] = L"ERROR: Нет ни одной команды для управления приложением ";
constexpr wchar_t kRowPrefix[] = L"ERROR: В команде № ";
constexpr wchar_t kBadWParam[] = L" не числовые значения у WParam";
constexpr wchar_t kBadLParam[] = L" не числовые значения у IParam";
constexpr wchar_t kNoName[] = L" не заданно название команды";
constexpr wchar_t kNoClass[] = L" не задан класс окна программы";
constexpr wchar_t kNoMessage[] = L" не заданно посылаемое сообщение(Msg)";
constexpr wchar_t kUnknownMessageText[] = L" не существующее посылаемое сообщение(Msg)";
constexpr wchar_t kBadKey[] = L" не верное значение кнопки";

// A modifier counts as held only when its cell is exactly "+". Any other text, including "" or "
// +", compiles as not held.
constexpr wchar_t kHeldModifier[] = L"+";

// Empty or exactly one space.
bool IsBlankCell(const std::wstring& cell) { return cell.empty() || cell == L" "; }

void CheckMessageRow(const TextGrid& table, int row, std::vector<std::wstring>& messages) {
  // Row numbers in the messages are 1-based. One row can add several messages, in the order
  // wParam, lParam, name, class, message.
  const std::wstring prefix = kRowPrefix + std::to_wstring(row + 1);
  if (!ParseNumberField(table.Cell(kWParamColumn, row))) messages.push_back(prefix + kBadWParam);
  if (!ParseNumberField(table.Cell(kLParamColumn, row))) messages.push_back(prefix + kBadLParam);
  if (IsBlankCell(table.Cell(kNameColumn, row))) messages.push_back(prefix + kNoName);
  if (IsBlankCell(table.Cell(kClassColumn, row))) messages.push_back(prefix + kNoClass);
  const std::wstring& message = table.Cell(kMessageColumn, row);
  // An unknown name is checked only when the cell is not blank. MessageNumber ignores case but
  // trims nothing, so " WM_COMMAND" is reported as unknown.
  if (IsBlankCell(message)) {
    messages.push_back(prefix + kNoMessage);
  } else if (MessageNumber(message) == kUnknownMessage) {
    messages.push_back(prefix + kUnknownMessageText);
  }
}

void CheckKeyRow(const TextGrid& table, int row, std::vector<std::wstring>& messages) {
  const std::wstring prefix = kRowPrefix + std::to_wstring(row + 1);
  // Any key cell for which KeyCode gives 0 is reported as a bad key.
  if (KeyCode(table.Cell(kKeyColumn, row)) == 0) messages.push_back(prefix + kBadKey);
  if (IsBlankCell(table.Cell(kNameColumn, row))) messages.push_back(prefix + kNoName);
  if (IsBlankCell(table.Cell(kClassColumn, row))) messages.push_back(prefix + kNoClass);
}

std::wstring ModifierFlag(const std::wstring& cell) { return FlagField(cell == kHeldModifier); }

}  // namespace

std::vector<std::wstring> ValidateProject(const ModuleProject& project) {
  std::vector<std::wstring> messages;
  if (project.author.empty()) messages.push_back(kNoAuthor);
  if (project.application.empty()) messages.push_back(kNoApplication);
  if (project.icon.empty()) messages.push_back(kNoIcon);
  // An empty table gets one message with the application name appended. The rows are not checked.
  if (!project.HasCommands()) {
    messages.push_back(kNoCommands + project.application);
    return messages;
  }
  // Rows of a project whose kind is neither key nor message get no row checks.
  for (int row = 0; row < project.table.RowCount(); ++row) {
    if (project.kind == kKeyProject) {
      CheckKeyRow(project.table, row, messages);
    } else if (project.kind == kMessageProject) {
      CheckMessageRow(project.table, row, messages);
    }
  }
  return messages;
}

CommandModule CompileProject(const ModuleProject& project, double date_create) {
  CommandModule module;
  ModuleHeader& header = module.header;
  header.ver_format = project.kind;
  header.ver_module = Extended80::FromDouble(project.version);
  header.date_create = date_create;
  header.has_icon = 1;  // a project without an icon does not pass validation
  header.skip_color = project.skip_color ? 1 : 0;
  header.transparent_color = static_cast<uint32_t>(project.color);
  module.application = project.application;
  module.author = project.author;
  module.icon = project.icon;
  module.mark = project.mark;
  module.compile_note = CompileNote();

  const TextGrid& table = project.table;
  const bool keys = project.kind == kKeyProject;
  // The kind decides how many lists there are. Each row adds one entry to each list its kind uses,
  // so entry i of every list belongs to row i.
  module.lists.assign(ModuleListCount(header.ver_format), {});
  for (int row = 0; row < table.RowCount(); ++row) {
    auto& lists = module.lists;
    lists[kNameList].push_back(table.Cell(kNameColumn, row));
    lists[kClassList].push_back(table.Cell(kClassColumn, row));
    if (keys) {
      // Only the low byte of the key code is kept: 0x141 is written as "65".
      lists[kCodeList].push_back(std::to_wstring(KeyCode(table.Cell(kKeyColumn, row)) & 0xFF));
      lists[kAltList].push_back(ModifierFlag(table.Cell(kAltColumn, row)));
      lists[kZivaList].push_back(ModifierFlag(table.Cell(kZivaColumn, row)));
      lists[kShiftList].push_back(ModifierFlag(table.Cell(kShiftColumn, row)));
    } else {
      // The message is stored as its decimal number, while wParam and lParam are copied as the
      // cell text, unchanged.
      lists[kCodeList].push_back(std::to_wstring(MessageNumber(table.Cell(kMessageColumn, row))));
      lists[kWParamList].push_back(table.Cell(kWParamColumn, row));
      lists[kLParamList].push_back(table.Cell(kLParamColumn, row));
    }
  }
  return module;
}

bool WriteModule(const std::wstring& path, const ModuleProject& project, double date_create,
                 RandomSource& random) {
  const CommandModule module = CompileProject(project, date_create);
  // The lambda always reports success, so WriteModule's result is whatever SafeSave returns.
  return SafeSave(path, [&](ByteStream& stream) {
    WriteCommandModule(stream, module, random);
    return true;
  });
}

std::wstring WithExtension(const std::wstring& name, const std::wstring& extension) {
  // "Tool.zul" with ".ZUL" stays as it is, and "Tool" becomes "Tool.ZUL".
  return EndsWithIgnoringCase(name, extension) ? name : name + extension;
}

}  // namespace zorvik
