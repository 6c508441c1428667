/*
 * Carries out the maker window's commands on one optional project. Each command asks the user
 * through the host's dialogs or the notices, changes the project's table or information through
 * the table functions, and sets modified_, which later decides whether saving is offered. New,
 * open, drop and close all pass through AskSaveChanges, and its Cancel stops them. Saving,
 * compiling and building the installer share AskTarget for the file name and the replace question.
 * The table commands check for a project before using table(), because table() dereferences
 * project_.
 */
#include "maker/core/maker_editor.h"

#include <filesystem>
#include <system_error>

#include "common/file_paths.h"
#include "maker/core/module_compiler.h"
#include "maker/core/module_installer.h"

namespace zorvik {
namespace {

constexpr wchar_t kProjectFilter[] = L"Проект MCA|*.mca";
constexpr wchar_t kModuleFilter[] = L"Модуль команд для Zorvik (*.ZUL)|*.Zul";
constexpr wchar_t kInstallerFilter[] = L"Инсталяция модуля ZUL (*.EXE)|*.EXE";

constexpr wchar_t kNoProjectText[] = L"Cоздайте или откройте вначале проект через меню \"Файл\"";
constexpr wchar_t kNoProjectCaption[] = L"Нет проекта  ";
constexpr wchar_t kSaveChangesText[] = L"Сохранить изменения [ ";
constexpr wchar_t kSaveChangesCaption[] = L"Сохранение";
constexpr wchar_t kReplaceText[] = L"Файл с таким именем существует. Переписать?";
constexpr wchar_t kReplaceCaption[] = L"Подтверждение  ";
constexpr wchar_t kDeleteCaption[] = L"Удаление";
constexpr wchar_t kNoStubText[] = L"Нет шаблона инсталяционки: ";
constexpr wchar_t kNoStubCaption[] = L"Уведомление  ";
constexpr wchar_t kErrorCaption[] = L"ERROR  ";
constexpr wchar_t kCannotWriteText[] = L"Не удалось записать файл ";
constexpr wchar_t kCannotReadText[] = L"Не удалось прочитать файл ";
constexpr wchar_t kNotANumberText[] = L" не является целым числом";

bool FileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::exists(NativePath(path), error);
}

// The chosen name without its last four characters (the extension it was given or that was
// added to it), with `extension` instead.
std::wstring ReplacedExtension(const std::wstring& name, const wchar_t* extension) {
  // A name shorter than four characters keeps none of its characters. "Tool.EXE" with ".ZUL"
  // becomes "Tool.ZUL".
  return name.substr(0, name.size() < 4 ? 0 : name.size() - 4) + extension;
}

// InfoOf and SetInfo copy the same seven fields in opposite directions, so a field added to
// ModuleInfo needs both of them.
ModuleInfo InfoOf(const ModuleProject& project) {
  return {project.author, project.application, project.version, project.mark,
          project.icon,   project.skip_color,  project.color};
}

void SetInfo(ModuleProject& project, const ModuleInfo& info) {
  project.author = info.author;
  project.application = info.application;
  project.version = info.version;
  project.mark = info.mark;
  project.icon = info.icon;
  project.skip_color = info.skip_color;
  project.color = info.color;
}

}  // namespace

SaveChoice MakerEditor::AskSaveChanges() {
  // With nothing modified, the result counts as saved and callers go on without a question.
  if (!modified_) return SaveChoice::kSaved;
  const NoticeAnswer answer =
      notices_.Present({kSaveChangesText + path_ + L" ]", kSaveChangesCaption, NoticeIcon::kQuestion},
                    NoticeButtons::kYesNoCancel);
  if (answer == NoticeAnswer::kCancel) return SaveChoice::kCancelled;
  if (answer == NoticeAnswer::kNo) return SaveChoice::kDiscarded;
  // A project never saved gets a name first. Cancel here, No to the replace question, or a failed
  // write all return kCancelled, so the caller keeps the project. path_ keeps the chosen name even
  // when the write then fails.
  if (path_.empty()) {
    const std::optional<std::wstring> target =
        AskTarget(kProjectFilter, L".MCA", NoticeButtons::kOkCancel);
    if (!target) return SaveChoice::kCancelled;
    path_ = *target;
  }
  return SaveTo(path_) ? SaveChoice::kSaved : SaveChoice::kCancelled;
}

void MakerEditor::NewProject() {
  if (AskSaveChanges() == SaveChoice::kCancelled) return;
  const std::optional<int> kind = host_.AskNewProjectKind();
  if (!kind) return;
  // The new project has no file yet, so Save does nothing until SaveAs gives it one.
  project_ = ModuleProject::Empty(*kind);
  path_.clear();
  modified_ = false;
}

void MakerEditor::OpenProject() {
  if (AskSaveChanges() == SaveChoice::kCancelled) return;
  if (const std::optional<std::wstring> path = host_.AskOpenFile(kProjectFilter)) {
    ReadProject(*path);
  }
}

void MakerEditor::OpenStartProject(const std::wstring& path) { ReadProject(path); }

void MakerEditor::OpenDroppedFiles(const std::vector<std::wstring>& paths) {
  for (const std::wstring& path : paths) {
    // ReadProject clears modified_ on most outcomes. A later question therefore appears only when
    // the project shown still has changes, for example after a refused read. Cancel stops the
    // remaining files.
    if (AskSaveChanges() == SaveChoice::kCancelled) return;
    ReadProject(path);
  }
}

void MakerEditor::ReadProject(const std::wstring& path) {
  ModuleProject read;
  const ProjectOpenResult result = OpenProjectFile(path, locale_, read);
  // An unreadable file returns at once. The other outcomes change what is shown, and messages are
  // still shown for them below.
  switch (result.outcome) {
    case ProjectOpenResult::Outcome::kUnreadable:
      notices_.ShowError(kCannotReadText + path, kErrorCaption);
      return;
    case ProjectOpenResult::Outcome::kRefused:
      break;  // the project shown stays, and so does its file
    case ProjectOpenResult::Outcome::kCleared:
      project_.reset();
      path_.clear();
      break;
    case ProjectOpenResult::Outcome::kLoaded:
      project_ = std::move(read);
      path_ = path;
      break;
  }
  // An unreadable or refused file leaves modified_ as it was. Clearing and loading both start from
  // an unchanged state.
  if (result.outcome != ProjectOpenResult::Outcome::kRefused) modified_ = false;
  if (!result.messages.empty()) host_.ShowErrors(kOpenErrorsCaption, result.messages);
}

bool MakerEditor::SaveTo(const std::wstring& path) {
  if (!SaveProjectFile(path, *project_, locale_, host_.TimeOfDay())) {
    TellWriteFailed(path);
    return false;
  }
  modified_ = false;
  return true;
}

void MakerEditor::TellWriteFailed(const std::wstring& path) {
  notices_.ShowError(kCannotWriteText + path, kErrorCaption);
}

void MakerEditor::Save() {
  // There is no dialog here. A project without a path is saved only through SaveAs or the save
  // question.
  if (project_ && !path_.empty()) SaveTo(path_);
}

void MakerEditor::SaveAs() {
  if (!project_) return;
  if (const std::optional<std::wstring> target =
          AskTarget(kProjectFilter, L".MCA", NoticeButtons::kYesNo)) {
    path_ = *target;
    SaveTo(path_);
  }
}

std::optional<std::wstring> MakerEditor::AskTarget(const std::wstring& filter,
                                                   const std::wstring& extension,
                                                   NoticeButtons replace_buttons) {
  const std::optional<std::wstring> chosen = host_.AskSaveFile(filter);
  if (!chosen) return std::nullopt;
  // The extension is added only when the name does not already end with it, ignoring case. So
  // "a.mca" stays as it is and "a" becomes "a.MCA".
  const std::wstring target = WithExtension(*chosen, extension);
  // The replace question appears only for an existing file, and any answer other than Yes gives
  // nothing.
  if (FileExists(target) &&
      notices_.Present({kReplaceText, kReplaceCaption, NoticeIcon::kInformation}, replace_buttons) !=
          NoticeAnswer::kYes) {
    return std::nullopt;
  }
  return target;
}

bool MakerEditor::Validate() {
  // ValidateProject is passed *project_, so every caller checks project_ first.
  const std::vector<std::wstring> problems = ValidateProject(*project_);
  if (!problems.empty()) host_.ShowErrors(kCompileErrorsCaption, problems);
  return problems.empty();
}

void MakerEditor::Compile() {
  // Validation comes before the file dialog, so an invalid project never asks for a name.
  if (!project_ || !Validate()) return;
  const std::optional<std::wstring> target =
      AskTarget(kModuleFilter, L".ZUL", NoticeButtons::kYesNo);
  if (target && !WriteModule(*target, *project_)) TellWriteFailed(*target);
}

void MakerEditor::BuildInstaller() {
  if (!project_ || !Validate()) return;
  const std::wstring stub = program_folder_ + kInstallerStubPath;
  // The stub is checked before the save dialog, so a missing stub costs the user no file choice.
  if (!FileExists(stub)) {
    notices_.ShowError(kNoStubText + stub, kNoStubCaption);
    return;
  }
  const std::optional<std::wstring> target =
      AskTarget(kInstallerFilter, L".EXE", NoticeButtons::kYesNo);
  if (!target) return;
  // Both names come from the chosen target. "C:\m\Tool.EXE" gives the installer "C:\m\Tool.exe"
  // and the module name "Tool.ZUL", the file name only.
  const std::wstring installer = ReplacedExtension(*target, L".exe");
  const std::wstring module_name =
      WidePath(NativePath(ReplacedExtension(*target, L".ZUL")).filename());
  if (!WriteProjectInstaller(installer, stub, module_name, *project_, locale_.decimal_separator)) {
    TellWriteFailed(installer);
  }
}

void MakerEditor::EditModuleInfo() {
  if (!RequireProject()) return;
  ModuleInfo info = InfoOf(*project_);
  // The host returns false when nothing changed, and then the project and modified_ stay as they
  // were.
  if (!host_.EditModuleInfo(info)) return;
  SetInfo(*project_, info);
  modified_ = true;
}

bool MakerEditor::RequireProject() {
  if (!project_) notices_.ShowMessage(kNoProjectText, kNoProjectCaption);
  return project_.has_value();
}

bool MakerEditor::RequireMessageProject() {
  // Short-circuit: the notice appears only without a project. A key project fails here without a
  // notice.
  return RequireProject() && project_->kind == kMessageProject;
}

int MakerEditor::Column(MakerColumn column) const {
  switch (column) {
    case MakerColumn::kName: return kNameColumn;
    case MakerColumn::kClass: return kClassColumn;
    case MakerColumn::kMessage: return kMessageColumn;
    case MakerColumn::kWParam: return kWParamColumn;
    case MakerColumn::kLParam: return kLParamColumn;
  }
  // Reached only by a value outside the enumerators.
  return kNameColumn;
}

void MakerEditor::AddCommand() {
  if (!RequireProject()) return;
  std::vector<std::wstring> cells;
  if (project_->kind == kKeyProject) {
    const std::optional<KeyCommand> command = host_.AskKeyCommand(nullptr);
    if (!command) return;
    cells = KeyRowCells(*command);
  } else {
    const std::optional<MessageCommand> command = host_.AskMessageCommand(nullptr);
    if (!command) return;
    cells = MessageRowCells(*command);
  }
  // In a table with no commands, the command takes the empty row instead of a new one.
  AppendCommandRow(table(), cells);
  modified_ = true;
}

void MakerEditor::EditRow(int current) {
  // HasCommands is checked first, so the single empty row of a table with no commands is never
  // edited.
  if (!RequireProject() || !project_->HasCommands()) return;
  if (current < 0 || current >= table().RowCount()) return;
  std::optional<std::vector<std::wstring>> cells;
  if (project_->kind == kKeyProject) {
    const KeyCommand row = KeyRow(table(), current);
    if (const std::optional<KeyCommand> edited = host_.AskKeyCommand(&row)) {
      cells = KeyRowCells(*edited);
    }
  } else {
    // Empty number cells are written as "0" before the dialog opens and stay so even if it is
    // cancelled. MessageRow then fails only on text that is not a whole number.
    ZeroEmptyNumbers(table(), current);
    std::wstring bad_number;
    const std::optional<MessageCommand> row = MessageRow(table(), current, &bad_number);
    if (!row) {
      notices_.ShowError(L"\"" + bad_number + L"\"" + kNotANumberText, kErrorCaption);
      return;
    }
    if (const std::optional<MessageCommand> edited = host_.AskMessageCommand(&*row)) {
      cells = MessageRowCells(*edited);
    }
  }
  if (!cells) return;
  ReplaceRowCells(table(), current, *cells);
  modified_ = true;
}

void MakerEditor::DeleteSelected(RowRange selected) {
  if (!RequireProject() || !project_->HasCommands()) return;
  // The question shows 1-based rows, so the range 0..2 asks about rows 1 to 3.
  const std::wstring question = L"Удалить c " + std::to_wstring(selected.first + 1) + L" по " +
                                std::to_wstring(selected.last + 1) + L" записи";
  if (!notices_.Ask(question, kDeleteCaption)) return;
  DeleteRows(table(), project_->kind, selected);
  modified_ = true;
}

void MakerEditor::AddRows() {
  if (!RequireProject()) return;
  if (const std::optional<int> count = host_.AskRowCount()) {
    zorvik::AddRows(table(), project_->kind, *count);
    modified_ = true;
  }
}

void MakerEditor::FillFromLines(MakerColumn column) {
  // The name column works in a project of either kind, while the wParam and lParam columns need a
  // message project. There is no HasCommands check, because kFitRows can give an empty table its
  // rows.
  if (column != MakerColumn::kName ? !RequireMessageProject() : !RequireProject()) return;
  if (const std::optional<LinesFill> fill = host_.AskLines()) {
    FillColumnFromLines(table(), project_->kind, Column(column), *fill);
    modified_ = true;
  }
}

void MakerEditor::FillUniform(MakerColumn column, std::optional<RowRange> selected) {
  const bool any_kind = column == MakerColumn::kClass || column == MakerColumn::kName;
  if (any_kind ? !RequireProject() : !RequireMessageProject()) return;
  // Without a selection, every row is filled.
  const RowRange rows = selected.value_or(AllRows(table()));
  if (column == MakerColumn::kWParam || column == MakerColumn::kLParam) {
    const bool wparam = column == MakerColumn::kWParam;
    const std::optional<NumberFill> fill =
        host_.AskNumberFill(wparam ? L"Заполнение wParam" : L"Заполнение iParam",
                            wparam ? L"wParam" : L"iParam");
    if (!fill) return;
    FillColumnNumbers(table(), Column(column), *fill, rows);
  } else {
    const std::optional<std::wstring> text = column == MakerColumn::kMessage
                                                 ? host_.AskMessageName()
                                                 : host_.AskWindowClass();
    if (!text) return;
    FillColumnText(table(), Column(column), *text, rows);
  }
  modified_ = true;
}

void MakerEditor::Sort(MakerColumn column) {
  const bool any_kind = column == MakerColumn::kClass || column == MakerColumn::kName;
  if (any_kind ? !RequireProject() : !RequireMessageProject()) return;
  // Without this return, sorting an empty table would still mark the project modified.
  if (!project_->HasCommands()) return;
  SortRows(table(), Column(column));
  modified_ = true;
}

}  // namespace zorvik
