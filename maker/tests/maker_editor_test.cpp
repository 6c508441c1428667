/*
 * Drives MakerEditor through its commands with a scripted host and recorded notices, then checks
 * what it writes to disk. Each test builds an editor over a fresh temporary program folder. The
 * host returns dialog results that the test sets in advance: chosen files, commands, fills and
 * module info. The notices object answers yes/no/cancel questions from its queued answers and
 * records every notice told and question asked. Results are checked in three places: the editor's
 * project, path and modified flag; what the host and notices recorded; and the project, module or
 * installer files read back with the common readers.
 */
#include "maker/core/maker_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/byte_stream.h"
#include "common/file_paths.h"
#include "common/module/module_file.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/testing/recording_notices.h"
#include "common/zip/zip_reader.h"
#include "maker/tests/project_samples.h"
#include "maker/tests/scripted_maker_host.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, host and notice recorder, so the scripted answers and recorded
// dialogs of one test never reach another.
class MakerEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    // The random seed and test name make the folder unique per run and per test. remove_all clears
    // what a run that stopped before TearDown left behind.
    folder_ = fs::temp_directory_path() /
              ("maker_editor_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // Only the folders are made here. The installer stub inside them is written by the one test
    // that needs it, so every other build finds it missing.
    fs::create_directories(folder_ / "SERVICE" / "installer");
    notices_.only_scripted = true;  // every question is scripted
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::wstring Path(const std::string& name) const { return WidePath(folder_ / name); }
  // The trailing slash matters because the installer stub path is appended directly to this
  // string, both here and in the expected notice text.
  std::wstring ProgramFolder() const { return WidePath(folder_) + L"/"; }
  // Returns an empty string when the file cannot be opened, so a missing output fails the byte
  // comparison instead of stopping the test.
  static std::string Read(const std::wstring& path) {
    FileStream file;
    if (!file.Open(path, FileStream::Mode::kRead)) return {};
    std::string bytes(file.Size(), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
  }
  // ASSERT_TRUE in a void helper only returns from the helper. The calling test then carries on
  // with the file unwritten.
  void WriteFile(const std::wstring& path, const std::string& bytes) {
    FileStream file;
    ASSERT_TRUE(file.Open(path, FileStream::Mode::kCreate));
    file.Write(bytes.data(), bytes.size());
  }
  // An editor holding `project`, saved at `name`.
  void OpenSaved(MakerEditor& editor, const ModuleProject& project, const std::string& name) {
    // Saving first and then opening through OpenStartProject leaves the editor holding this path
    // with an unmodified project.
    ASSERT_TRUE(SaveProjectFile(Path(name), project, {}, L"10:00"));
    editor.OpenStartProject(Path(name));
    ASSERT_TRUE(editor.has_project());
  }

  fs::path folder_;
  ScriptedMakerHost host_;
  RecordingNotices notices_;
};

// Without a project, each of the three commands tells a notice (three in all) and opens no dialog,
// so the host's dialog count stays 0.
TEST_F(MakerEditorTest, CommandsNeedingAProjectSayHowToMakeOne) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  editor.AddCommand();
  editor.FillUniform(MakerColumn::kWParam, std::nullopt);
  editor.EditModuleInfo();
  ASSERT_EQ(notices_.Told().size(), 3u);
  EXPECT_EQ(notices_.Told()[0].text, L"Cоздайте или откройте вначале проект через меню \"Файл\"");
  EXPECT_EQ(notices_.Told()[0].text[0], L'C');  // a Latin C
  EXPECT_EQ(notices_.Told()[0].caption, L"Нет проекта  ");
  EXPECT_EQ(host_.dialogs, 0);
}

// new_kind is the kind the new-project dialog returns. Cancel on the save question keeps the
// changed key project with its added row. No discards the changes and starts an empty, unmodified
// message project.
TEST_F(MakerEditorTest, NewProjectAsksToSaveChangesAndCancelKeepsTheOldOne) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  host_.new_kind = kKeyProject;
  editor.NewProject();
  ASSERT_TRUE(editor.has_project());
  EXPECT_EQ(editor.project().kind, kKeyProject);
  EXPECT_FALSE(editor.modified());
  host_.key_command = KeyCommand{L"Пауза", L"WMPlayerApp", L"SPACE", false, true, false};
  // AddCommand takes the host's scripted key_command as a new row, which marks the project
  // modified.
  editor.AddCommand();
  ASSERT_TRUE(editor.modified());

  host_.new_kind = kMessageProject;
  notices_.answers = {NoticeAnswer::kCancel};
  editor.NewProject();
  EXPECT_EQ(notices_.Asked().back().notice.text, L"Сохранить изменения [  ]");
  EXPECT_EQ(notices_.Asked().back().notice.caption, L"Сохранение");
  EXPECT_EQ(notices_.Asked().back().buttons, NoticeButtons::kYesNoCancel);
  EXPECT_EQ(editor.project().kind, kKeyProject);
  EXPECT_EQ(editor.project().table.Cell(kNameColumn, 0), L"Пауза");

  notices_.answers = {NoticeAnswer::kNo};
  editor.NewProject();
  EXPECT_EQ(editor.project().kind, kMessageProject);
  EXPECT_FALSE(editor.project().HasCommands());
  EXPECT_FALSE(editor.modified());
}

// Yes on the save question leads to a file dialog. The chosen name "old" gets the .MCA extension,
// so it collides with the file written just before.
TEST_F(MakerEditorTest, SavingChangesOfANewProjectAsksForAFileAndItsReplacement) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  editor.NewProject();
  host_.message_command = MessageCommand{L"Play", L"Winamp v1.x", L"WM_COMMAND", 40045, 0};
  editor.AddCommand();
  WriteFile(Path("old.MCA"), "old");

  // Yes, then the name of an existing file: the replace question's Cancel cancels all.
  notices_.answers = {NoticeAnswer::kYes, NoticeAnswer::kCancel};
  // The host hands out the listed files to its file dialogs in turn.
  host_.files = {Path("old")};
  EXPECT_FALSE(editor.MayClose());
  EXPECT_EQ(host_.filters.back(), L"Проект MCA|*.mca");
  EXPECT_EQ(notices_.Asked().back().notice.text, L"Файл с таким именем существует. Переписать?");
  EXPECT_EQ(notices_.Asked().back().notice.caption, L"Подтверждение  ");
  EXPECT_EQ(notices_.Asked().back().buttons, NoticeButtons::kOkCancel);
  // Cancel on the replace question stops the save, so the old bytes are untouched and MayClose
  // returns false.
  EXPECT_EQ(Read(Path("old.MCA")), "old");

  // This time both answers are Yes. The project is written to old.MCA, the path takes that name,
  // the modified flag clears, and the saved table reads back with the added command's WParam.
  notices_.answers = {NoticeAnswer::kYes, NoticeAnswer::kYes};
  host_.files = {Path("old")};
  EXPECT_TRUE(editor.MayClose());
  EXPECT_EQ(editor.path(), Path("old.MCA"));
  EXPECT_FALSE(editor.modified());
  ModuleProject read;
  ASSERT_EQ(OpenProjectFile(Path("old.MCA"), {}, read).outcome,
            ProjectOpenResult::Outcome::kLoaded);
  EXPECT_EQ(read.table.Cell(kWParamColumn, 0), L"40045");
}

// Two dropped files produce a single question. After No discards the changes, a.mca opens
// unmodified, so b.mca opens without asking and ends up as the current project.
TEST_F(MakerEditorTest, DroppedFilesOpenOneAfterTheOtherAskingBeforeEach) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  ModuleProject first = SampleMessageProject();
  ModuleProject second = SampleKeyProject();
  ASSERT_TRUE(SaveProjectFile(Path("a.mca"), first, {}, L"1"));
  ASSERT_TRUE(SaveProjectFile(Path("b.mca"), second, {}, L"1"));
  editor.NewProject();
  host_.message_command = MessageCommand{};
  editor.AddCommand();  // modified

  notices_.answers = {NoticeAnswer::kNo};  // only the first open finds changes
  editor.OpenDroppedFiles({Path("a.mca"), Path("b.mca")});
  EXPECT_EQ(notices_.questions.size(), 1u);
  EXPECT_EQ(editor.path(), Path("b.mca"));
  EXPECT_EQ(editor.project().kind, kKeyProject);

  // Changed again: Cancel at the first file stops before any is opened.
  editor.AddRows();
  host_.row_count = 2;
  editor.AddRows();
  notices_.answers = {NoticeAnswer::kCancel};
  editor.OpenDroppedFiles({Path("a.mca"), Path("b.mca")});
  EXPECT_EQ(editor.path(), Path("b.mca"));
  // Cancel leaves the changed b.mca project in place, with its rows plus those the two AddRows
  // calls added, four in all.
  EXPECT_EQ(editor.project().table.RowCount(), 4);
}

// Cancel on the save question returns before the file dialog, so no filter is recorded. No
// discards the changes and then reads the chosen k.mca.
TEST_F(MakerEditorTest, OpenAsksToSaveChangesThenReadsTheChosenProject) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  ASSERT_TRUE(SaveProjectFile(Path("k.mca"), SampleKeyProject(), {}, L"1"));
  editor.NewProject();
  host_.message_command = MessageCommand{};
  editor.AddCommand();
  notices_.answers = {NoticeAnswer::kCancel};
  editor.OpenProject();
  EXPECT_TRUE(host_.filters.empty()) << "Cancel asks for no file";
  notices_.answers = {NoticeAnswer::kNo};
  host_.files = {Path("k.mca")};
  editor.OpenProject();
  EXPECT_EQ(host_.filters.back(), L"Проект MCA|*.mca");
  EXPECT_EQ(editor.project().kind, kKeyProject);
  EXPECT_EQ(editor.project().table.Column(kNameColumn),
            SampleKeyProject().table.Column(kNameColumn));
  EXPECT_EQ(editor.path(), Path("k.mca"));
  EXPECT_FALSE(editor.modified());
}

// A module file dropped in place of a project is reported through the host's error list with a
// read-error caption. The current project and its path both stay.
TEST_F(MakerEditorTest, AFileThatIsNoProjectLeavesTheProjectAndItsFile) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  OpenSaved(editor, SampleMessageProject(), "p.mca");
  WriteFile(Path("m.zul"), "ZUL");
  notices_.answers = {};
  editor.OpenDroppedFiles({Path("m.zul")});
  ASSERT_EQ(host_.errors.size(), 1u);
  EXPECT_EQ(host_.errors[0].first, L"Ошибки в чтении данных");
  EXPECT_EQ(editor.path(), Path("p.mca"));  // a later save does not write over the module
  EXPECT_EQ(editor.project(), SampleMessageProject());

  // A file that is no project at all goes back to no project.
  WriteFile(Path("text.mca"), "hello\r\n");
  // Unlike a dropped file, an unreadable start project does not keep the earlier project.
  editor.OpenStartProject(Path("text.mca"));
  EXPECT_FALSE(editor.has_project());
  EXPECT_TRUE(editor.path().empty());
}

// Row 1's LParam is emptied before saving, yet the dialog shows it as 0. The message name is shown
// as stored, in lower case, and the WParam text "-5" as a number.
TEST_F(MakerEditorTest, EditingARowShowsItAndWritesTheDialogsValuesBack) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  ModuleProject project = SampleMessageProject();
  project.table.SetCell(kLParamColumn, 1, L"");
  OpenSaved(editor, project, "p.mca");

  // A nullopt command stands for a cancelled dialog. The row is still shown, but nothing is
  // written back.
  host_.message_command = std::nullopt;  // Отмена
  editor.EditRow(1);
  EXPECT_EQ(host_.last_row_shown, (MessageCommand{L"Стоп", L"Winamp v1.x", L"wm_command", -5, 0}));
  EXPECT_FALSE(editor.modified());

  host_.message_command = MessageCommand{L"Стоп!", L"K", L"WM_USER", 1, 2};
  editor.EditRow(1);
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(editor.project().table.Cell(kMessageColumn, 1), L"WM_USER");
  EXPECT_EQ(editor.project().table.Cell(kLParamColumn, 1), L"2");
  // The number column holds the one-based row number, so row index 1 reads "2".
  EXPECT_EQ(editor.project().table.Cell(kNumberColumn, 1), L"2");

  // A WParam cell that is not a whole number is reported with its text before any dialog opens, so
  // the dialog count does not change.
  ModuleProject bad = SampleMessageProject();
  bad.table.SetCell(kWParamColumn, 0, L"abc");
  OpenSaved(editor, bad, "bad.mca");
  const int shown = host_.dialogs;
  editor.EditRow(0);
  EXPECT_EQ(host_.dialogs, shown);
  ASSERT_FALSE(notices_.Told().empty());
  EXPECT_EQ(notices_.Told().back().text, L"\"abc\" не является целым числом");
}

// Rows 2..4 are added with numbers 3..5, giving five rows. Selection {1, 2} is shown one-based as
// "2 to 3". No keeps all five rows. Yes removes two and renumbers the rest 1, 2, 3.
TEST_F(MakerEditorTest, DeletingAsksWithTheRowNumbers) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  ModuleProject project = SampleMessageProject();
  for (int row = 2; row < 5; ++row) {
    SetRow(project, row, {std::to_wstring(row + 1), L"n", L"k", L"WM_USER", L"0", L"0"});
  }
  OpenSaved(editor, project, "p.mca");
  notices_.answers = {NoticeAnswer::kNo, NoticeAnswer::kYes};
  editor.DeleteSelected({1, 2});
  EXPECT_EQ(editor.project().table.RowCount(), 5);
  editor.DeleteSelected({1, 2});
  EXPECT_EQ(notices_.Asked()[0].notice.text, L"Удалить c 2 по 3 записи");
  EXPECT_EQ(notices_.Asked()[0].notice.text[8], L'c');  // a Latin c
  EXPECT_EQ(notices_.Asked()[0].notice.caption, L"Удаление");
  EXPECT_EQ(editor.project().table.Column(kNumberColumn),
            (std::vector<std::wstring>{L"1", L"2", L"3"}));
  EXPECT_TRUE(editor.modified());
}

// The fill dialog's title and label name the column, and the host records LParam under the text
// "iParam". The fill starts at 5 and steps up by 10. Over range {1, 1} only row 1 becomes 5 and
// row 0 keeps "0". With no range, every row is filled: 5, then 15.
TEST_F(MakerEditorTest, NumberFillsAreCaptionedForTheirColumnAndMessageOnlyItemsSkipKeyProjects) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  OpenSaved(editor, SampleMessageProject(), "p.mca");
  host_.number_fill = NumberFill{5, FillStep::kIncrease, 10, 1};
  editor.FillUniform(MakerColumn::kLParam, RowRange{1, 1});
  editor.FillUniform(MakerColumn::kWParam, std::nullopt);
  using Titles = std::pair<std::wstring, std::wstring>;
  EXPECT_EQ(host_.fill_titles[0], Titles(L"Заполнение iParam", L"iParam"));
  EXPECT_EQ(host_.fill_titles[1], Titles(L"Заполнение wParam", L"wParam"));
  EXPECT_EQ(editor.project().table.Column(kLParamColumn), (std::vector<std::wstring>{L"0", L"5"}));
  EXPECT_EQ(editor.project().table.Column(kWParamColumn),
            (std::vector<std::wstring>{L"5", L"15"}));

  // A key project has no message column, so the message fill and the WParam sort open no dialog
  // and leave the project unmodified.
  OpenSaved(editor, SampleKeyProject(), "k.mca");
  const int shown = host_.dialogs;
  editor.FillUniform(MakerColumn::kMessage, std::nullopt);
  editor.Sort(MakerColumn::kWParam);
  EXPECT_EQ(host_.dialogs, shown);
  EXPECT_FALSE(editor.modified());
  host_.text_value = L"NewClass";
  // A text fill over no range sets the class of every row to the same text.
  editor.FillUniform(MakerColumn::kClass, std::nullopt);
  EXPECT_EQ(editor.project().table.Column(kClassColumn),
            (std::vector<std::wstring>{L"NewClass", L"NewClass"}));
}

// A fill finds no rows in a new project's table: the first command added afterwards is row 1
// and the project compiles.
TEST_F(MakerEditorTest, FillsOfAnEmptyTableMakeNoRowBeforeTheFirstCommand) {
  // Fills of a new project's table find no rows, even with the empty row selected, so none of them
  // makes a command and the first added command is numbered 1.
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  editor.NewProject();
  host_.text_value = L"Winamp v1.x";
  host_.number_fill = NumberFill{5, FillStep::kIncrease, 1, 1};
  host_.lines = LinesFill{{L"a", L"b"}, LinesFit::kAsIs};
  editor.FillUniform(MakerColumn::kClass, std::nullopt);
  editor.FillUniform(MakerColumn::kMessage, RowRange{0, 0});  // the empty row selected
  editor.FillUniform(MakerColumn::kWParam, std::nullopt);
  editor.FillFromLines(MakerColumn::kName);
  EXPECT_FALSE(editor.project().HasCommands());

  host_.message_command = MessageCommand{L"Play", L"Winamp v1.x", L"WM_COMMAND", 40045, 0};
  editor.AddCommand();
  EXPECT_EQ(editor.project().table.Column(kNumberColumn), std::vector<std::wstring>{L"1"});
  host_.edited_info = ModuleInfo{L"Я", L"Winamp", 1, L"", TestBitmap(16, 16), false, 0};
  editor.EditModuleInfo();
  host_.files = {Path("Winamp")};
  // The streamed message is only evaluated when the expectation fails, so .at(0) runs only when
  // there is an error to print.
  editor.Compile();
  EXPECT_TRUE(host_.errors.empty()) << ToUtf8(host_.errors.at(0).second.at(0));
  MemoryStream stream(Read(Path("Winamp.ZUL")));
  CommandModule module;
  ASSERT_EQ(ReadCommandModule(stream, module), ModuleReadResult::kMessageModule);
  // The code list holds 273, the number WM_COMMAND maps to, once for the single command.
  EXPECT_EQ(module.lists[kCodeList], std::vector<std::wstring>{L"273"});
}

// With edited_info left unset, the dialog closes without a change and nothing is marked. A
// different ModuleInfo marks the project modified and copies its author, version and colour into
// the project.
TEST_F(MakerEditorTest, ModuleInformationChangesMarkTheProjectModified) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  OpenSaved(editor, SampleMessageProject(), "p.mca");
  editor.EditModuleInfo();  // closed without a change
  EXPECT_FALSE(editor.modified());
  host_.edited_info = ModuleInfo{L"Я", L"App", 3.5, L"m", TestBitmap(16, 16), false, 255};
  editor.EditModuleInfo();
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(editor.project().author, L"Я");
  EXPECT_EQ(editor.project().version, 3.5);
  EXPECT_EQ(editor.project().color, 255);
}

// A new, empty project fails validation. Compile and BuildInstaller each add one entry to the
// host's error list, Compile's with four problems, and neither opens a file dialog.
TEST_F(MakerEditorTest, CompilingAnInvalidProjectListsTheProblemsAndAsksForNoFile) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  editor.NewProject();
  editor.Compile();
  editor.BuildInstaller();
  ASSERT_EQ(host_.errors.size(), 2u);
  EXPECT_EQ(host_.errors[0].first, L"Причины отказа в конвертирование файла модуля команд Zul");
  EXPECT_EQ(host_.errors[0].second.size(), 4u);
  EXPECT_TRUE(host_.filters.empty());
}

TEST_F(MakerEditorTest, CompileAddsTheExtensionAndAsksBeforeReplacing) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  OpenSaved(editor, SampleMessageProject(), "p.mca");
  host_.files = {Path("Winamp")};
  editor.Compile();
  EXPECT_EQ(host_.filters.back(), L"Модуль команд для Zorvik (*.ZUL)|*.Zul");
  const std::string first = Read(Path("Winamp.ZUL"));
  ASSERT_FALSE(first.empty());
  MemoryStream stream(first);
  CommandModule module;
  ASSERT_EQ(ReadCommandModule(stream, module), ModuleReadResult::kMessageModule);
  EXPECT_EQ(module.lists[kCodeList], (std::vector<std::wstring>{L"273", L"273"}));

  host_.files = {Path("Winamp")};
  notices_.answers = {NoticeAnswer::kNo};
  editor.Compile();
  ASSERT_EQ(notices_.questions.size(), 1u);
  EXPECT_EQ(notices_.Asked().back().notice.text, L"Файл с таким именем существует. Переписать?");
  EXPECT_EQ(notices_.Asked().back().buttons, NoticeButtons::kYesNo);
  EXPECT_EQ(Read(Path("Winamp.ZUL")), first);
}

// Without the stub, BuildInstaller only tells where it looked: the program folder plus a backslash
// path.
TEST_F(MakerEditorTest, TheInstallerCarriesTheModuleNamedAfterIt) {
  MakerEditor editor(host_, notices_, {}, ProgramFolder());
  OpenSaved(editor, SampleMessageProject(), "p.mca");
  editor.BuildInstaller();
  ASSERT_EQ(notices_.Told().size(), 1u);
  EXPECT_EQ(notices_.Told()[0].text, L"Нет шаблона инсталяционки: " + ProgramFolder() +
                                     L"SERVICE\\installer\\Installer1.plu");
  EXPECT_EQ(notices_.Told()[0].caption, L"Уведомление  ");

  const std::string stub = "MZ stub bytes";
  WriteFile(ProgramFolder() + kInstallerStubPath, stub);
  // Whether the chosen name is "Winamp" or "Winamp.exe", the package goes to Winamp.exe. It starts
  // with the stub bytes, followed by a payload whose header carries the application, the author
  // and the version in display form ("1,20ver" for 1.2). The zip inside holds only Winamp.ZUL.
  for (const char* chosen : {"Winamp", "Winamp.exe"}) {
    // Removing the file from the pass before makes each pass write a new package.
    fs::remove(folder_ / "Winamp.exe");
    host_.files = {Path(chosen)};
    editor.BuildInstaller();
    EXPECT_EQ(host_.filters.back(), L"Инсталяция модуля ZUL (*.EXE)|*.EXE");
    const std::string package = Read(Path("Winamp.exe"));
    ASSERT_EQ(package.compare(0, stub.size(), stub), 0) << chosen;
    MemoryStream bytes(package);
    const std::optional<InstallerPayload> payload = ReadInstallerPayload(bytes);
    ASSERT_TRUE(payload) << chosen;
    EXPECT_EQ(payload->header.application, L"Winamp");
    EXPECT_EQ(payload->header.author, L"Автор");
    EXPECT_EQ(payload->header.version, L"1,20ver");
    MemoryStream archive(std::string(payload->archive.Data().begin(),
                                     payload->archive.Data().end()));
    ZipReader reader(archive);
    ASSERT_TRUE(reader.Open().ok());
    ASSERT_EQ(reader.entries().size(), 1u);
    EXPECT_EQ(reader.entries()[0].name, L"Winamp.ZUL");
  }
  // Neither a temporary zip nor a module copy is left in SERVICE after the builds.
  EXPECT_FALSE(fs::exists(folder_ / "SERVICE" / "temp.zip"));
  EXPECT_FALSE(fs::exists(folder_ / "SERVICE" / "Winamp.ZUL"));
  // The module dialog's filter comes back with the next compile.
  host_.files = {std::nullopt};
  editor.Compile();
  EXPECT_EQ(host_.filters.back(), L"Модуль команд для Zorvik (*.ZUL)|*.Zul");
}

}  // namespace
}  // namespace zorvik
