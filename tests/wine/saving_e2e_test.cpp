// The user's work outlives a crash: the real controller learns a button from the receiver, gets
// a command through the authoring dialog and a program in its menu list, is killed without
// closing, and starts again with all of them.
#include "common/data/lists_file.h"
#include "controller/core/menu_programs/program_list.h"
#include "controller/ui/menu_programs/menu_programs_res.h"
#include "tests/wine/authoring_fixture.h"

namespace zorvik {
namespace {

// When a file was last written, read without opening it: an open file could not be replaced by
// the program's save.
FILETIME WrittenAt(const fs::path& file) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  GetFileAttributesExW(file.wstring().c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// Waits until the program has written `file` anew since `before` with what `holds` looks for.
template <typename Holds>
::testing::AssertionResult SavedSince(const fs::path& file, FILETIME before, Holds holds) {
  const bool saved = PumpUntil(
      [&] {
        const FILETIME now = WrittenAt(file);
        if (CompareFileTime(&now, &before) == 0) return false;
        before = now;  // read each new version once
        return holds();
      },
      10000);
  if (saved) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ToUtf8(file.wstring()) << " was not saved with it";
}

const ProgramEntry kFar{L"C:\\Far\\Far.exe", L"Фар"};

TEST_F(AuthoringEndToEnd, WhatWasLearnedAndAddedOutlivesAKilledProgram) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  const fs::path database = DatabasePath();
  RemoteDatabase saved;
  const auto load = [&] { return LoadDatabaseFile(database.wstring(), saved); };

  // A remote never heard before: its button is learned and selected.
  FILETIME before = WrittenAt(database);
  Press("NEW", "LOOP");
  ASSERT_TRUE(SavedSince(database, before, [&] {
    return load() && saved.FindRemote(L"LOOP") == 1 && saved.FindButton(1, L"NEW") == 0;
  }));
  ASSERT_TRUE(Reads([&] { return ListRowText(FindControl(main_, kButtonList), 0); }, L"NEW"));

  // A command for it through the authoring dialog.
  before = WrittenAt(database);
  const HWND dialog = OpenDialogFor(L"Переключение м/у приложениями по типу Alt+Tab", L"TKV_ON");
  ASSERT_NE(dialog, nullptr);
  PressIn(dialog, L"Ок");
  const std::vector<std::wstring> added = {L"APPLICA.CIRCAL_.0000000.FALSE__"};
  ASSERT_TRUE(SavedSince(database, before, [&] {
    return load() && saved.Scenario(1, 0, 0) == added;
  }));

  // A program for the menu list: saved while the list's window stays open.
  const fs::path lists_file = folder_ / "SERVICE" / "PREPEAR.BKV";
  Command(main_, kFirstPageButton + 2);
  PostMessageW(FindControl(main_, kOpenMenuPrograms), BM_CLICK, 0, 0);
  const HWND programs = WaitForWindow(L"TKV_MENUPROGRAM");
  ASSERT_NE(programs, nullptr);
  PostMessageW(programs, WM_COMMAND, MAKEWPARAM(IDC_ADD_PROGRAM, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(programs, IDC_ADD_PROGRAM)));
  const HWND add = WaitForWindow(L"#32770", L"Добавление программы");
  ASSERT_NE(add, nullptr);
  SetWindowTextW(GetDlgItem(add, IDC_PROGRAM_PATH), kFar.path.c_str());
  SetWindowTextW(GetDlgItem(add, IDC_PROGRAM_NAME), kFar.name.c_str());
  PressIn(add, L"Ок");
  ProgramAndDeviceLists lists;
  EXPECT_TRUE(PumpUntil(
      [&] {
        return LoadListsFile(lists_file.wstring(), lists) && ProgramAt(lists.programs, 0) == kFar;
      },
      10000))
      << "PREPEAR.BKV was not saved with the program";
  EXPECT_TRUE(IsWindowVisible(programs));

  // Killed: no close, no end of the session.
  ASSERT_TRUE(TerminateProcess(process_.hProcess, 1));
  ASSERT_TRUE(Ended());
  Forget();
  Start();
  main_ = MainWindow();
  ASSERT_NE(main_, nullptr);
  const HWND remotes = FindControl(main_, kRemoteList);
  ASSERT_TRUE(Reads([&] { return ListRowCount(remotes); }, 2));
  EXPECT_EQ(ListRowText(remotes, 1), L"LOOP");
  ClickAt(Centre(ListRowOnScreen(remotes, 1)));
  const HWND buttons = FindControl(main_, kButtonList);
  EXPECT_TRUE(Reads([&] { return ListRowText(buttons, 0) + L"|" + ListRowText(buttons, 0, 1); },
                    std::wstring(L"NEW|1 сценарии ")));
  ChooseButton(0);
  EXPECT_TRUE(Reads([&] { return ListRowCount(ScenarioList(0)); }, 1));

  Command(main_, kFirstPageButton + 2);
  PostMessageW(FindControl(main_, kOpenMenuPrograms), BM_CLICK, 0, 0);
  const HWND reopened = WaitForWindow(L"TKV_MENUPROGRAM");
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(Reads([&] { return ListRowText(GetDlgItem(reopened, IDC_PROGRAM_GRID), 0, 1); },
                    kFar.name));
  Shoot(L"saving_after_a_kill");
}

}  // namespace
}  // namespace zorvik
