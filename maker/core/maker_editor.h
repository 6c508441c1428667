// The module maker's editor: the project open in the main window, its file and whether it has
// unsaved changes, and every command of the window's menus and buttons. The window shows the
// editor's state and passes the user's choices on; what the commands ask of the user goes
// through MakerHost and Notices, so the whole editor runs in native tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/notices.h"
#include "maker/core/command_table.h"
#include "maker/core/editor_values.h"
#include "maker/core/module_project.h"

namespace zorvik {

// What the editor asks of the program: its dialogs.
class MakerHost {
 public:
  virtual ~MakerHost() = default;
  // The error window, with its caption and lines.
  virtual void ShowErrors(const std::wstring& caption, const std::vector<std::wstring>& lines) = 0;
  // The file dialogs; `filter` is "description|pattern". Nothing on Cancel.
  virtual std::optional<std::wstring> AskOpenFile(const std::wstring& filter) = 0;
  virtual std::optional<std::wstring> AskSaveFile(const std::wstring& filter) = 0;

  // The kind of a new project.
  virtual std::optional<int> AskNewProjectKind() = 0;
  // The command dialogs: `row` is the command of the row being edited; without one the dialog
  // shows what it kept from its last use.
  virtual std::optional<MessageCommand> AskMessageCommand(const MessageCommand* row) = 0;
  virtual std::optional<KeyCommand> AskKeyCommand(const KeyCommand* row) = 0;
  virtual std::optional<std::wstring> AskMessageName() = 0;
  virtual std::optional<std::wstring> AskWindowClass() = 0;
  // The number fill of the wParam or lParam column, with the dialog's caption and value label.
  virtual std::optional<NumberFill> AskNumberFill(const std::wstring& caption,
                                                  const std::wstring& label) = 0;
  virtual std::optional<int> AskRowCount() = 0;
  virtual std::optional<LinesFill> AskLines() = 0;
  // The information window edits `info`; true when the user changed anything.
  virtual bool EditModuleInfo(ModuleInfo& info) = 0;

  // The time of day in the user's format, for the project file.
  virtual std::wstring TimeOfDay() = 0;
};

// Where the maker finds its installer stub, under its program folder.
inline constexpr wchar_t kInstallerStubPath[] = L"SERVICE\\installer\\Installer1.plu";

// How the question about unsaved changes ended.
enum class SaveChoice { kSaved, kDiscarded, kCancelled };  // kSaved also with nothing to save

// The columns a uniform fill or a sort works on.
enum class MakerColumn { kName, kClass, kMessage, kWParam, kLParam };

class MakerEditor {
 public:
  // `program_folder` ends with a backslash.
  MakerEditor(MakerHost& host, Notices& notices, ProjectLocale locale, std::wstring program_folder)
      : host_(host),
        notices_(notices),
        locale_(locale),
        program_folder_(std::move(program_folder)) {}

  bool has_project() const { return project_.has_value(); }
  // The project; a message project with no commands while there is none.
  const ModuleProject& project() const { return project_ ? *project_ : kNoProject; }
  const std::wstring& path() const { return path_; }
  bool modified() const { return modified_; }

  // Offers to save unsaved changes.
  SaveChoice AskSaveChanges();

  void NewProject();
  void OpenProject();
  // The project named on the command line, opened without asking.
  void OpenStartProject(const std::wstring& path);
  // Files dropped on the window, opened one after the other.
  void OpenDroppedFiles(const std::vector<std::wstring>& paths);
  void Save();
  void SaveAs();
  // True with a project; without one, tells the user how to make one.
  bool RequireProject();
  // Closing the window: false keeps it open.
  bool MayClose() { return AskSaveChanges() != SaveChoice::kCancelled; }

  void EditModuleInfo();
  void Compile();
  void BuildInstaller();

  // The table operations; `selected` is the selected range of rows, `current` the current row.
  void AddCommand();
  void EditRow(int current);
  void DeleteSelected(RowRange selected);
  void AddRows();
  // The lines of text into the name (kName), wParam or lParam column.
  void FillFromLines(MakerColumn column);
  // One value into the class or message column, or a run of numbers into the wParam or lParam
  // column, of all rows or of `selected` only.
  void FillUniform(MakerColumn column, std::optional<RowRange> selected);
  void Sort(MakerColumn column);

 private:
  static inline const ModuleProject kNoProject = ModuleProject::Empty(kMessageProject);

  bool RequireMessageProject();
  void ReadProject(const std::wstring& path);
  bool SaveTo(const std::wstring& path);
  // The save dialog with `filter`; the name with `extension`, and the question before replacing
  // a file. Nothing on Cancel or No.
  std::optional<std::wstring> AskTarget(const std::wstring& filter, const std::wstring& extension,
                                        NoticeButtons replace_buttons);
  // Validates the project, showing the problems; true when there are none.
  bool Validate();
  int Column(MakerColumn column) const;
  TextGrid& table() { return project_->table; }
  void TellWriteFailed(const std::wstring& path);

  MakerHost& host_;
  Notices& notices_;
  ProjectLocale locale_;
  std::wstring program_folder_;
  std::optional<ModuleProject> project_;
  std::wstring path_;
  bool modified_ = false;
};

}  // namespace zorvik
