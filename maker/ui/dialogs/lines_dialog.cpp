/*
 * Collects lines in a multi-line edit, filled by typing, by pasting or from a Windows-1251 text
 * file, and cleaned by removing blank lines or trimming blanks. The edit's text is the only store
 * of the lines: Lines splits it and SetLines joins lines back into it, so each cleanup is a split,
 * a change and a rewrite of the whole text. Ask empties the text before showing and, on OK,
 * returns the lines with the fit read from the radio buttons.
 */
#include "maker/ui/dialogs/lines_dialog.h"

#include "common/byte_stream.h"
#include "common/cp1251.h"
#include "common/stored_fields.h"
#include "common/ui/file_dialogs.h"
#include "maker/core/text_lines.h"
#include "maker/ui/dialogs/fill_dialogs_res.h"

namespace zorvik {
namespace {

// The bytes of a file; nothing when it cannot be opened.
std::optional<std::string> FileBytes(const std::wstring& path) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return std::nullopt;
  // The whole file is read in one call sized by its length.
  return file.ReadBytes(static_cast<size_t>(file.Size()));
}

}  // namespace

LinesDialog::LinesDialog() : MakerDialog(IDD_LINES, kClassName) {}

bool LinesDialog::OnInit() {
  // The fit is ticked only when the dialog is made, so later Ask calls keep the last choice.
  SetChecked(IDC_FIT_AS_IS, true);
  // As much text as the user brings, not the edit's default 30,000 characters.
  SendMessageW(Item(IDC_LINES_TEXT), EM_LIMITTEXT, 0, 0);
  return true;
}

std::optional<LinesFill> LinesDialog::Ask() {
  if (!Ready()) return std::nullopt;
  // The text, unlike the fit, is emptied on every Ask.
  SetControlText(IDC_LINES_TEXT, L"");
  if (!ShowModally()) return std::nullopt;
  LinesFill fill;
  fill.lines = Lines();
  // Anything but the fit-rows button ticked counts as kAsIs.
  fill.fit = IsChecked(IDC_FIT_ROWS) ? LinesFit::kFitRows : LinesFit::kAsIs;
  return fill;
}

std::vector<std::wstring> LinesDialog::Lines() const {
  return SplitLines(WindowTextOf(Item(IDC_LINES_TEXT), 1 << 24));
}

void LinesDialog::SetLines(const std::vector<std::wstring>& lines) {
  SetControlText(IDC_LINES_TEXT, JoinLines(lines));
}

// The file's Windows-1251 text replaces the text, its line ends made those of the edit.
void LinesDialog::OpenFile() {
  const std::optional<std::wstring> path =
      AskForExistingFile(hwnd(), FileFilterFromBars(L"Текстовый файл|*.txt").c_str());
  // A cancelled file choice or a file that cannot be opened leaves the text as it was.
  if (!path) return;
  const std::optional<std::string> bytes = FileBytes(*path);
  if (bytes) SetLines(SplitLines(FromCp1251(*bytes)));
}

bool LinesDialog::OnCommand(int control, int notification) {
  // Only button clicks are handled; e.g. the edit's EN_CHANGE returns false.
  if (notification != BN_CLICKED) return false;
  // Declared before the switch because case labels cannot jump past an initialised declaration
  // inside it.
  std::vector<std::wstring> lines;
  switch (control) {
    case IDC_OPEN_FILE:
      OpenFile();
      return true;
    case IDC_PASTE:
      // WM_PASTE inserts the clipboard text at the edit's caret, replacing any selection, rather
      // than replacing the whole text.
      SendMessageW(Item(IDC_LINES_TEXT), WM_PASTE, 0, 0);
      return true;
    case IDC_REMOVE_EMPTY:
      lines = Lines();
      RemoveBlankLines(lines);
      SetLines(lines);
      return true;
    case IDC_TRIM_BLANKS:
      lines = Lines();
      TrimLines(lines);
      SetLines(lines);
      return true;
  }
  return false;
}

}  // namespace zorvik
