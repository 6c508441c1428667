/*
 * Checks the list builders against a folder tree and a process list held in memory. It covers
 * which entries ListFolder drops and the order it keeps the rest in, that the drive order passes
 * through unchanged, and how process names are filtered and then sorted. It also checks which
 * processes EndProcessesNamed ends when it is given IsHiddenProcess.
 */
#include "controller/core/menu/menu_lists.h"

#include <gtest/gtest.h>

#include "controller/core/platform/processes.h"
#include "controller/core/testing/fake_desktop.h"
#include "controller/core/testing/fake_menu_parts.h"

namespace zorvik {
namespace {

TEST(ListFolderTest, LeavesOutLabelsSystemEntriesDotsEmptyNamesAndThumbsDbInSearchOrder) {
  FakeMenuFiles files;
  files.folders[L"C:\\Photos\\*.*"] = {
      {L".", true},
      {L"..", true},
      {L"Zebra.jpg"},
      {L"Thumbs.db"},
      {L"Thumbs.db", true},  // a folder of that name too
      {L"thumbs.db"},        // another letter case is listed
      {L"DISK_LABEL", false, false, true},
      {L"pagefile.sys", false, true},
      {L"System Volume Information", true, true},
      {L""},
      {L"Альбом 2", true},
      {L".hidden"},  // hidden entries carry no flag here: they are listed
      {L"apple.png"},
  };
  // The stale line shows that ListFolder replaces the list rather than appending to it.
  MenuList list = {L"stale"};
  ListFolder(files, L"C:\\Photos\\*.*", list);
  // Kept in search order, unsorted. Only folders gain a backslash, and ".hidden" stays because
  // hidden entries carry no flag.
  EXPECT_EQ(list, (MenuList{L"Zebra.jpg", L"thumbs.db", L"Альбом 2\\", L".hidden", L"apple.png"}));

  // A mask with no folder behind it gives no entries, and the previous list is cleared as well.
  ListFolder(files, L"C:\\Gone\\*.*", list);  // unreadable: empty
  EXPECT_TRUE(list.empty());
}

TEST(ListDrivesTest, KeepsTheSystemsOrder) {
  FakeMenuFiles files;
  files.drives = {L"C:\\", L"A:\\", L"Z:\\"};
  MenuList list;
  ListDrives(files, list);
  EXPECT_EQ(list, (MenuList{L"C:\\", L"A:\\", L"Z:\\"}));
}

TEST(ProcessListTest, ListsFileNamesWithoutSystemProcessesAndSortsIgnoringCase) {
  FakeDesktop desktop;
  desktop.processes = {{0, L"[System Process]"},
                       {4, L"System"},
                       {8, L"svchost.exe"},
                       {9, L"lsass.exe"},
                       {10, L"SVCHOST.EXE"},
                       {12, L"notepad.exe"},
                       {16, L"C:\\WIN\\Explorer.exe"},
                       {20, L"Notepad.exe"},
                       {24, L"блокнот.exe"},
                       {28, L"Акт.exe"},
                       {32, L"winamp.exe"}};
  MenuList list;
  ListProcesses(desktop, list);
  // Only process 0, "svchost.exe" and "lsass.exe" drop out. The hidden check is case-sensitive, so
  // "SVCHOST.EXE" stays, and folder parts such as "C:\WIN\" are stripped.
  EXPECT_EQ(list, (MenuList{L"System", L"SVCHOST.EXE", L"notepad.exe", L"Explorer.exe",
                            L"Notepad.exe", L"блокнот.exe", L"Акт.exe", L"winamp.exe"}));
  SortProcessNames(list);
  // Upper-cased comparison puts Latin names before Cyrillic ones and leaves "notepad.exe" ahead of
  // "Notepad.exe", as they were listed.
  EXPECT_EQ(list, (MenuList{L"Explorer.exe", L"notepad.exe", L"Notepad.exe", L"SVCHOST.EXE",
                            L"System", L"winamp.exe", L"Акт.exe", L"блокнот.exe"}));
}

TEST(ProcessListTest, EndsEveryProcessOfTheNameIgnoringCaseButNeverTheHiddenOnes) {
  FakeDesktop desktop;
  desktop.processes = {{0, L"NOTEPAD.EXE"},      {8, L"svchost.exe"},
                       {12, L"notepad.exe"},     {16, L"C:\\Tools\\NotePad.EXE"},
                       {20, L"notepad.exe.bak"}, {24, L"Блокнот.exe"}};
  EndProcessesNamed(desktop, L"Notepad.exe", IsHiddenProcess);
  // Process 0 is skipped despite its matching name, and "notepad.exe.bak" does not count as the
  // same name.
  EXPECT_EQ(desktop.terminated, (std::vector<uint32_t>{12, 16}));

  EndProcessesNamed(desktop, L"БЛОКНОТ.EXE", IsHiddenProcess);
  EXPECT_EQ(desktop.terminated, (std::vector<uint32_t>{12, 16, 24}));
  EndProcessesNamed(desktop, L"SVCHOST.EXE", IsHiddenProcess);
  // An exact hidden name is never ended, whatever letter case it is asked for in.
  EXPECT_EQ(desktop.terminated.size(), 3u);
}

}  // namespace
}  // namespace zorvik
