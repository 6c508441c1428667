/*
 * Tests the module project file format: ProjectFileLines writes a project's lines,
 * ReadProjectLines and OpenProjectFile read them back, SaveProjectFile puts them on disk, and
 * ProjectLines answers lookups. Most tests write a sample project to lines, change single lines
 * with Edited, and read them into a fresh ModuleProject. They then check the outcome, the messages
 * in the order the reader emits them, and the resulting table. The locale sets the version's
 * decimal separator, so tests write and read with kComma or kPoint. Files on disk go to the
 * temporary folder and are removed at the end of the test body.
 */
#include "maker/core/module_project.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/byte_stream.h"
#include "common/cp1251.h"
#include "common/file_paths.h"
#include "maker/tests/project_samples.h"

namespace zorvik {
namespace {

using Lines = std::vector<std::wstring>;
using Outcome = ProjectOpenResult::Outcome;

// The two locales differ only in the decimal separator: version 1.2 is written "1,2" under kComma
// and "1.2" under kPoint.
const ProjectLocale kComma{L','};
const ProjectLocale kPoint{L'.'};

// Reads lines as if they came from a file, with kComma unless a test passes a locale.
ProjectOpenResult Read(const Lines& lines, ModuleProject& project,
                       const ProjectLocale& locale = kComma) {
  return ReadProjectLines(ProjectLines(lines), locale, project);
}

// The lines of a project with one edit: `key` is given `value`, or its line removed when
// `value` is nothing.
Lines Edited(Lines lines, const std::wstring& key, std::optional<std::wstring> value) {
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    // The keys passed carry their "=", so "[NAMEBEGIN]=" never matches "[NAMEEND]"; the value
    // replaces everything after the key.
    if (!it->starts_with(key)) continue;
    if (value) {
      *it = key + *value;
    } else {
      lines.erase(it);
    }
    // Only the first matching line is changed, and leaving the loop here means the erased iterator
    // is never advanced; with no match the lines come back unchanged.
    break;
  }
  return lines;
}

TEST(ProjectWriter, LinesInOrder) {
  ModuleProject project = SampleMessageProject();
  // The icon bytes are written as a count followed by one decimal per line, and the CR and LF in
  // the mark each become a space, as the expected [MARK] line shows.
  project.icon = "BM\x01";
  project.mark = L"две\r\nстроки";
  // A message project writes VERFORMAT 0, skip_color true as -1, and colour 0x00FF00FF as
  // 16711935; a blank line follows DATECREATE.
  const Lines expected = {L"[VERFORMAT]=0",
                          L"[DATECREATE]=9:05:00",
                          L"",
                          L"[AUTOR]=Автор",
                          L"[APPLICATION]=Winamp",
                          L"[VERMODULE]=1,2",
                          L"[MARK]=две  строки",
                          L"[SKIPCOLOR]=-1",
                          L"[COLOR]=16711935",
                          L"[BMPDATABEGIN]=3",
                          L"66",
                          L"77",
                          L"1",
                          L"[BMPDATAEND]",
                          L"[NAMEBEGIN]=2",
                          L"Play",
                          L"Стоп",
                          L"[NAMEEND]",
                          L"[CLASSBEGIN]=2",
                          L"Winamp v1.x",
                          L"Winamp v1.x",
                          L"[CLASSEND]",
                          L"[MSGBEGIN]=2",
                          L"WM_COMMAND",
                          L"wm_command",
                          L"[MSGEND]",
                          L"[WPARAMBEGIN]=2",
                          L"40045",
                          L"-5",
                          L"[WPARAMEND]",
                          L"[IPARAMBEGIN]=2",
                          L"0",
                          L"7",
                          L"[IPARAMEND]"};
  // The third argument is the text written after [DATECREATE]=.
  EXPECT_EQ(ProjectFileLines(project, kComma, L"9:05:00"), expected);
}

TEST(ProjectWriter, EmptyTableHasNoNameBeginLineAndOneEmptyItemPerBlock) {
  ModuleProject project = ModuleProject::Empty(kKeyProject);
  const Lines lines = ProjectFileLines(project, kPoint, L"");
  // Indexes 0 to 8 hold the nine information lines from VERFORMAT to COLOR; with no icon, no BMP
  // block follows, so the blocks start at index 9.
  const Lines blocks(lines.begin() + 9, lines.end());  // no icon
  // An empty table writes no [NAMEBEGIN] line but still writes one empty item before [NAMEEND];
  // every other block gets count 1 and one empty item, and the ZIVA block closes with [CTRLEND].
  EXPECT_EQ(blocks, (Lines{L"", L"[NAMEEND]", L"[CLASSBEGIN]=1", L"", L"[CLASSEND]", L"[KEYS]=1",
                           L"", L"[KEYSEND]", L"[ALT]=1", L"", L"[ALTEND]", L"[ZIVA]=1", L"",
                           L"[CTRLEND]", L"[SHIFT]=1", L"", L"[SHIFTEND]"}));
  EXPECT_EQ(lines[0], L"[VERFORMAT]=1");
  EXPECT_EQ(lines[5], L"[VERMODULE]=0");
  EXPECT_EQ(lines[7], L"[SKIPCOLOR]=0");

  // It reopens with one numbered row of empty cells.
  ModuleProject read;
  // The missing [NAMEBEGIN] line produces no message on reading.
  EXPECT_TRUE(Read(lines, read, kPoint).messages.empty());
  EXPECT_EQ(read.table.RowCount(), 1);
  // The number column is filled with row numbers counted from 1.
  EXPECT_EQ(read.table.Cell(kNumberColumn, 0), L"1");
  EXPECT_TRUE(read.HasCommands());
}

TEST(ProjectReader, BothKindsRoundTrip) {
  for (const ModuleProject& project : {SampleMessageProject(), SampleKeyProject()}) {
    for (const ProjectLocale& locale : {kComma, kPoint}) {
      ModuleProject read;
      // Each sample kind is written and read under each locale, always with the same locale on
      // both sides.
      const auto result = Read(ProjectFileLines(project, locale, L"12:00:00"), read, locale);
      EXPECT_EQ(result.outcome, Outcome::kLoaded);
      EXPECT_TRUE(result.messages.empty());
      ModuleProject expected = project;
      // The items of a block of several rows are trimmed: "+ " reads as "+".
      if (project.kind == kKeyProject) expected.table.SetCell(kAltColumn, 1, L"+");
      // Apart from that one trimmed cell, the project read equals the one written.
      EXPECT_EQ(read, expected);
    }
  }
}

TEST(ProjectReader, SavedFileIsWindows1251WithCrLf) {
  const auto path = std::filesystem::temp_directory_path() / "zorvik_project_test.mca";
  const std::wstring wide = FromUtf8(path.string());
  ModuleProject project = SampleKeyProject();
  ASSERT_TRUE(SaveProjectFile(wide, project, kComma, L"9:00:00"));
  FileStream file;
  ASSERT_TRUE(file.Open(wide, FileStream::Mode::kRead));
  // Raw bytes are checked, so the encoding and line ends are those on disk: Cyrillic in CP1251,
  // and every line ending in CR LF, the last one included.
  const std::string bytes = file.ReadBytes(file.Size());
  file.Close();
  EXPECT_TRUE(bytes.starts_with(
      "[VERFORMAT]=1\r\n[DATECREATE]=9:00:00\r\n\r\n[AUTOR]=" + ToCp1251(L"Автор") + "\r\n"));
  EXPECT_TRUE(bytes.ends_with("[SHIFTEND]\r\n"));

  ModuleProject read;
  const auto result = OpenProjectFile(wide, kComma, read);
  EXPECT_EQ(result.outcome, Outcome::kLoaded);
  // Reading back decodes CP1251, so the Cyrillic name in row 1 comes back intact.
  EXPECT_EQ(read.table.Cell(kNameColumn, 1), L"Вперёд");
  std::filesystem::remove(path);
}

TEST(ProjectReader, PathsThatAreRefusedBeforeReading) {
  const auto folder = std::filesystem::temp_directory_path() / "zorvik_folder.mca";
  std::filesystem::create_directories(folder);
  struct Case {
    std::wstring path;
    std::wstring message;
  } cases[] = {
      {FromUtf8(folder.string()), L"FATAL ERROR: Папку невозможно открыть как файл"},
      {L"C:\\modules\\winamp.zul", L"FATAL ERROR: Невозможно раскомпилить фаил команд Zorvik V 2+"},
      {L"project.txt", L"FATAL ERROR: Фаил с неверным расширением =  TXT  Должно быть MCA"},
      {L"x.Mc", L"FATAL ERROR: Фаил с неверным расширением =  .MC  Должно быть MCA"},
  };
  // Each path is refused for what it is (a folder, a .zul file, or a wrong extension), and the
  // project passed in keeps its earlier content.
  for (const auto& c : cases) {
    ModuleProject project = SampleKeyProject();
    const auto result = OpenProjectFile(c.path, kComma, project);
    EXPECT_EQ(result.outcome, Outcome::kRefused);
    EXPECT_EQ(result.messages, Lines{c.message});
    EXPECT_EQ(project, SampleKeyProject()) << "nothing is loaded";
  }
  std::filesystem::remove(folder);
  ModuleProject project;
  // A path with the right extension that cannot be opened gives kUnreadable, not kRefused.
  EXPECT_EQ(OpenProjectFile(L"/no/such/file.mca", kComma, project).outcome, Outcome::kUnreadable);
}

// A project file is read up to 4 MiB; a larger one is refused before it is read, as the other
// files that are no project are, and the project shown stays.
TEST(ProjectReader, AFileOverTheSizeCapIsRefused) {
  // 4 MiB is 4194304 bytes: a file of exactly that size loads, and one byte more is refused.
  constexpr size_t kCap = 4 * 1024 * 1024;
  const auto path = std::filesystem::temp_directory_path() / "zorvik_large_project.mca";
  const std::wstring wide = FromUtf8(path.string());
  ASSERT_TRUE(SaveProjectFile(wide, SampleKeyProject(), kComma, L"9:00:00"));
  ModuleProject saved;
  ASSERT_EQ(OpenProjectFile(wide, kComma, saved).outcome, Outcome::kLoaded);
  FileStream file;
  ASSERT_TRUE(file.Open(wide, FileStream::Mode::kRead));
  const std::string bytes = file.ReadBytes(file.Size());
  file.Close();

  // A last line of blanks, which the reader passes over, brings the file to the size wanted.
  const auto write = [&](size_t size) {
    FileStream out;
    ASSERT_TRUE(out.Open(wide, FileStream::Mode::kCreate));
    out.WriteBytes(bytes + std::string(size - bytes.size(), ' '));
    ASSERT_TRUE(out.Close());
  };
  write(kCap);
  ModuleProject read;
  const auto at_cap = OpenProjectFile(wide, kComma, read);
  EXPECT_EQ(at_cap.outcome, Outcome::kLoaded);
  EXPECT_TRUE(at_cap.messages.empty());
  // The padding blanks change nothing: the project equals the one read from the unpadded file.
  EXPECT_EQ(read, saved);

  write(kCap + 1);
  // read is preloaded with the other sample to show that a refusal leaves it untouched.
  read = SampleMessageProject();
  const auto over = OpenProjectFile(wide, kComma, read);
  EXPECT_EQ(over.outcome, Outcome::kRefused);
  EXPECT_EQ(over.messages, Lines{L"FATAL ERROR: Фаил слишком велик, это не проект модуля команд"});
  EXPECT_EQ(read, SampleMessageProject()) << "nothing is loaded";
  std::filesystem::remove(path);
}

TEST(ProjectReader, MissingOrBadFormatClearsTheProject) {
  const Lines lines = ProjectFileLines(SampleMessageProject(), kComma, L"");
  // Both a missing [VERFORMAT] line and a value "x" clear the project to a default ModuleProject,
  // though it held a key project before.
  for (const auto& value : {std::optional<std::wstring>(), std::optional<std::wstring>(L"x")}) {
    ModuleProject project = SampleKeyProject();
    const auto result = Read(Edited(lines, L"[VERFORMAT]=", value), project);
    EXPECT_EQ(result.outcome, Outcome::kCleared);
    EXPECT_EQ(result.messages,
              Lines{L"FATAL ERROR: Не правильные данные версии формата или нет данных о "
                    L"версии формата"});
    EXPECT_EQ(project, ModuleProject());
  }
  ModuleProject project;
  // No lines at all count as a missing format too.
  EXPECT_EQ(Read({}, project).outcome, Outcome::kCleared);
}

TEST(ProjectReader, InformationMessagesInOrder) {
  const Lines lines = ProjectFileLines(SampleMessageProject(), kComma, L"");
  struct Case {
    const char* what;
    Lines lines;
    Lines messages;
  } cases[] = {
      {"all three missing",
       Edited(Edited(Edited(lines, L"[COLOR]=", {}), L"[SKIPCOLOR]=", {}), L"[VERMODULE]=", {}),
       {L"WARNING: Нет данных версии модуля", L"WARNING: Нет данных о прозрачности цвета",
        L"WARNING: Нет данных цветопрозрачности"}},
      {"all three damaged",
       Edited(Edited(Edited(lines, L"[COLOR]=", L"1,5"), L"[SKIPCOLOR]=", L"yes"), L"[VERMODULE]=",
              L"1.2.3"),
       {L"ERROR: Нарушенные данные версии модуля", L"ERROR: Нарушенные данные прозрачности цвета",
        L"ERROR: Нарушенные данные цветопрозрачности"}},
      {"icon block damaged",
       Edited(lines, L"[BMPDATABEGIN]=", L"x"),
       {L"FATAL ERROR: Произошла сбивка и/или байтовая путаница вложенного BMP"}},
      {"icon not a bitmap",
       Edited(lines, L"[BMPDATABEGIN]=", L"2"),
       {L"ERROR: \"Битое\" или несоответствующее регламенту BMP вложение."}},
  };
  for (const auto& c : cases) {
    ModuleProject project;
    const auto result = Read(c.lines, project);
    // Even after a FATAL icon message the outcome is kLoaded and the command table is still read.
    EXPECT_EQ(result.outcome, Outcome::kLoaded) << c.what;
    EXPECT_EQ(result.messages, c.messages) << c.what;
    EXPECT_EQ(project.table.Cell(kNameColumn, 1), L"Стоп") << "the rest is still read";
  }
}

TEST(ProjectReader, VersionFollowsTheLocalesSeparator) {
  ModuleProject comma_project = SampleMessageProject();
  comma_project.version = 1.5;
  const Lines lines = ProjectFileLines(comma_project, kComma, L"");
  ModuleProject project;
  // "1,5" cannot be parsed with a point separator, so an error is reported and the fresh project's
  // version stays 0.
  EXPECT_EQ(Read(lines, project, kPoint).messages,
            Lines{L"ERROR: Нарушенные данные версии модуля"});
  EXPECT_EQ(project.version, 0.0);
  // The same project object is read again, this time with the matching separator, which sets 1.5
  // with no messages.
  EXPECT_TRUE(Read(lines, project, kComma).messages.empty());
  EXPECT_EQ(project.version, 1.5);
}

TEST(ProjectReader, SkipColorTakesNumbersAndWords) {
  const Lines lines = ProjectFileLines(SampleMessageProject(), kComma, L"");
  // The nonzero numbers -1 and 0,5 turn skip_color on and 0 turns it off; TRUE and FALSE are
  // accepted in any letter case.
  const std::pair<std::wstring, bool> cases[] = {
      {L"-1", true}, {L"0", false}, {L"TRUE", true}, {L"fAlSe", false}, {L"0,5", true}};
  for (const auto& [value, on] : cases) {
    ModuleProject project;
    EXPECT_TRUE(Read(Edited(lines, L"[SKIPCOLOR]=", value), project).messages.empty());
    EXPECT_EQ(project.skip_color, on);
  }
}

TEST(ProjectReader, ClassCountThatDiffersSetsTheRowCount) {
  Lines lines = ProjectFileLines(SampleMessageProject(), kComma, L"");
  // Three rows in every block but the names.
  for (const wchar_t* key :
       {L"[CLASSBEGIN]=", L"[MSGBEGIN]=", L"[WPARAMBEGIN]=", L"[IPARAMBEGIN]="}) {
    // Each of these blocks gets count 3 and an extra "1" inserted as its first item; `it` still
    // points at the begin line when the insert goes in after it.
    auto it = std::find_if(lines.begin(), lines.end(),
                           [key](const std::wstring& l) { return l.starts_with(key); });
    *it = key + std::wstring(L"3");
    lines.insert(it + 1, L"1");
  }
  ModuleProject project;
  // The message, wParam and lParam blocks also hold three rows, yet only the class block is named
  // against the two names.
  EXPECT_EQ(Read(lines, project).messages, Lines{L"ERROR: Сбивки в длинах столбцов [CLASSBEGIN]"});
  // The class count wins: the table grows to three rows, and the new row is numbered 3.
  EXPECT_EQ(project.table.RowCount(), 3);
  EXPECT_EQ(project.table.Cell(kNumberColumn, 2), L"3");
  // The inserted "1" is the first class item, so row 0's class is "1".
  EXPECT_EQ(project.table.Cell(kClassColumn, 0), L"1");
}

TEST(ProjectReader, BlockMessagesFollowTheReadingOrder) {
  // A key project whose name block has one row fewer than every other block.
  Lines lines = ProjectFileLines(SampleKeyProject(), kComma, L"");
  // Names now count 1 while every other block keeps 2, so the class block is the one that differs.
  lines = Edited(lines, L"[NAMEBEGIN]=", L"1");
  ModuleProject project;
  EXPECT_EQ(Read(lines, project).messages,
            (Lines{L"ERROR: Сбивки в длинах столбцов [CLASSBEGIN]"}));

  // Damaged counts: the column is left as it was; without the names the table still has the
  // one row of a new project, which the class block's count then differs from.
  Lines damaged = ProjectFileLines(SampleKeyProject(), kComma, L"");
  for (const wchar_t* key : {L"[KEYS]=", L"[ZIVA]=", L"[SHIFT]=", L"[ALT]=", L"[NAMEBEGIN]="}) {
    damaged = Edited(damaged, key, L"many");
  }
  // Messages follow the reading order (names, class, ALT, SHIFT, ZIVA, KEYS), not the order of the
  // edits.
  EXPECT_EQ(Read(damaged, project).messages,
            (Lines{L"ERROR: Нарушена целостность данных [NAMEBEGIN]",
                   L"ERROR: Сбивки в длинах столбцов [CLASSBEGIN]",
                   L"ERROR: Нарушена целостность данных [ALT]",
                   L"ERROR: Нарушена целостность данных [SHIFT]",
                   L"ERROR: Нарушена целостность данных [ZIVA]",
                   L"ERROR: Нарушена целостность данных [KEYS]"}));
  // The class count sets two rows, so row 1 exists and its class cell is read.
  EXPECT_EQ(project.table.Cell(kClassColumn, 1), L"WMPlayerApp");
  EXPECT_EQ(project.table.Cell(kKeyColumn, 0), L"");
  // Numbering happens while KEYS is read, so with KEYS damaged the number cell stays empty.
  EXPECT_EQ(project.table.Cell(kNumberColumn, 0), L"") << "renumbered only when KEYS is read";

  // Message projects read wParam, lParam, then the messages.
  Lines message = ProjectFileLines(SampleMessageProject(), kComma, L"");
  // Negative counts are damaged. Message projects read wParam, then lParam, then the messages,
  // unlike their order in the file.
  for (const wchar_t* key : {L"[MSGBEGIN]=", L"[IPARAMBEGIN]=", L"[WPARAMBEGIN]="}) {
    message = Edited(message, key, L"-1");
  }
  EXPECT_EQ(Read(message, project).messages,
            (Lines{L"ERROR: Нарушена целостность данных [WPARAMBEGIN]",
                   L"ERROR: Нарушена целостность данных [IPARAMBEGIN]",
                   L"ERROR: Нарушена целостность данных [MSGBEGIN]"}));
}

TEST(ProjectReader, KeyLinesStandAnywhereAndBlockItemsFollowTheirBeginLine) {
  Lines lines = ProjectFileLines(SampleMessageProject(), kComma, L"");
  Lines moved = lines;
  // rotate moves the six lines from AUTOR to COLOR ahead of VERFORMAT, DATECREATE and the blank
  // line; the swap then puts COLOR first and AUTOR sixth.
  std::rotate(moved.begin(), moved.begin() + 3, moved.begin() + 9);  // information lines first
  std::swap(moved[0], moved[5]);
  ModuleProject a, b;
  Read(lines, a);
  Read(moved, b);
  // Keyed lines may stand in any order, as long as each block's items directly follow its begin
  // line.
  EXPECT_EQ(a, b);

  // A single item is taken as it stands; several are trimmed.
  lines = Edited(lines, L"[NAMEBEGIN]=", L"1");
  // With key "Play" and value "  ", the only name item becomes "Play  ".
  lines = Edited(lines, L"Play", L"  ");
  for (auto& line : lines) {
    if (line == L"Winamp v1.x") line = L"  Winamp v1.x\t";
  }
  ModuleProject project;
  Read(lines, project);
  // A block of one item keeps its blanks, while the two-item class block is trimmed at both ends,
  // tab included.
  EXPECT_EQ(project.table.Cell(kNameColumn, 0), L"Play  ");
  EXPECT_EQ(project.table.Cell(kClassColumn, 0), L"Winamp v1.x");
}

TEST(ProjectReader, UnknownKindLoadsOnlyTheInformation) {
  Lines lines =
      Edited(ProjectFileLines(SampleMessageProject(), kComma, L""), L"[VERFORMAT]=", L"7");
  ModuleProject project;
  const auto result = Read(lines, project);
  EXPECT_EQ(result.outcome, Outcome::kLoaded);
  // Format 7 is stored as the kind; the information lines load but no commands do.
  EXPECT_EQ(project.kind, 7);
  EXPECT_EQ(project.application, L"Winamp");
  EXPECT_FALSE(project.HasCommands());
}

TEST(ProjectLookups, Results) {
  const ProjectLines lines(
      {L"[A]=1", L"[a]=2", L"[B]=2", L"x", L"y", L"[C]=3", L"z", L"[D]=-1", L"[ICON]=2"});
  std::wstring value;
  EXPECT_EQ(lines.FindValue(L"[a]=", value), ProjectLines::Lookup::kFound);
  EXPECT_EQ(value, L"2");
  EXPECT_EQ(lines.FindValue(L"[E]=", value), ProjectLines::Lookup::kNotFound);
  // An empty line set answers kNoLines rather than kNotFound.
  EXPECT_EQ(ProjectLines({}).FindValue(L"[A]=", value), ProjectLines::Lookup::kNoLines);
  Lines items;
  EXPECT_EQ(lines.FindBlock(L"[B]=", items), ProjectLines::Lookup::kFound);
  EXPECT_EQ(items, (Lines{L"x", L"y"}));
  // A block count takes that many following lines as they come, key lines included: [C]=3 covers
  // z, [D]=-1 and [ICON]=2.
  EXPECT_EQ(lines.FindBlock(L"[C]=", items), ProjectLines::Lookup::kFound);
  EXPECT_EQ(lines.FindBlock(L"[D]=", items), ProjectLines::Lookup::kDamaged) << "negative";
  // A count beyond the lines left is reported as damaged, not cut short.
  EXPECT_EQ(ProjectLines({L"[C]=2000000000", L"z"}).FindBlock(L"[C]=", items),
            ProjectLines::Lookup::kDamaged)
      << "more lines than there are";
  std::string icon;
  EXPECT_EQ(ProjectLines({L"[BMPDATABEGIN]=2", L"66", L"333"}).FindIcon(icon),
            ProjectLines::Lookup::kFound);
  // Each icon line is one decimal byte: 66 gives 'B', and 333 gives 0x4D, which is 333 minus 256.
  EXPECT_EQ(icon, "B\x4D");
  EXPECT_EQ(ProjectLines({L"[BMPDATABEGIN]=2", L"66", L"x"}).FindIcon(icon),
            ProjectLines::Lookup::kDamaged);
}

TEST(ProjectReader, EveryCutReadsSafely) {
  const Lines lines = ProjectFileLines(SampleKeyProject(), kComma, L"");
  // Every prefix of the file, from no lines to all of them, is read: only the empty one clears,
  // and no cut yields more than the sample's two rows.
  for (size_t size = 0; size <= lines.size(); ++size) {
    ModuleProject project;
    const auto result = Read(Lines(lines.begin(), lines.begin() + size), project);
    EXPECT_EQ(result.outcome, size == 0 ? Outcome::kCleared : Outcome::kLoaded);
    EXPECT_LE(project.table.RowCount(), 2);
  }
}

TEST(VersionText, FormatAndParse) {
  EXPECT_EQ(FormatVersion(1.2, kComma), L"1,2");
  EXPECT_EQ(FormatVersion(1.2, kPoint), L"1.2");
  // Whole values get no separator, and very large or very small ones use E notation with the
  // locale's separator in the mantissa.
  EXPECT_EQ(FormatVersion(3, kComma), L"3");
  EXPECT_EQ(FormatVersion(1e20, kComma), L"1E20");
  EXPECT_EQ(FormatVersion(-2.5e-5, kComma), L"-2,5E-5");
  // Accepted: surrounding blanks, a sign, a leading separator, an exponent. Rejected: the other
  // separator, empty or lone-separator text, a bare E, a double sign, overflow, inf, several
  // separators, hex.
  const std::pair<std::wstring, std::optional<double>> cases[] = {
      {L"1,2", 1.2},       {L" 2 ", 2.0},  {L"-0,5", -0.5}, {L",5", 0.5},   {L"1E3", 1000.0},
      {L"2,5E-5", 2.5e-5}, {L"1.2", {}},   {L"", {}},       {L",", {}},     {L"1E", {}},
      {L"--1", {}},        {L"1E999", {}}, {L"inf", {}},    {L"1,2,3", {}}, {L"0x10", {}}};
  for (const auto& [text, value] : cases) {
    // Only the comma locale is parsed here, and a failure prints the text's length.
    EXPECT_EQ(ParseLocaleNumber(text, kComma), value) << text.size();
  }
  // Each value must come back exactly equal after FormatVersion, so the formatting keeps enough
  // digits to round-trip.
  for (double v : {1.2, 0.1, 123456.789, 1e-7, 99.99}) {
    EXPECT_EQ(ParseLocaleNumber(FormatVersion(v, kComma), kComma), v);
  }
}

}  // namespace
}  // namespace zorvik
