/*
 * Runs EndProcessesNamed against a fake desktop with a fixed snapshot, then checks the return
 * value and the ids the fake recorded as terminated, in snapshot order.
 */
#include "controller/core/platform/processes.h"

#include <gtest/gtest.h>

#include "controller/core/testing/fake_desktop.h"

namespace zorvik {
namespace {

TEST(EndProcessesNamedTest, EndsEveryProcessOfTheFileNameOrWholeTextIgnoringCase) {
  struct Case {
    const wchar_t* name;
    std::vector<uint32_t> ended;
  };
  // "notepad" ends nothing because only the whole file name counts, and "notepad.exe.bak" never
  // matches; the Cyrillic row shows Russian letters folded like Latin ones.
  const Case cases[] = {
      {L"notepad.exe", {12, 16, 28}},
      {L"БЛОКНОТ.EXE", {24}},
      {L"C:\\TOOLS\\NOTEPAD.EXE", {16}},  // the whole text of an older system's snapshot
      {L"notepad", {}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    // The trace names the case by its index in the table.
    SCOPED_TRACE(testing::Message() << "name " << (&c - cases));
    // A fresh fake for each case keeps its terminated list from carrying ids over from an earlier
    // case.
    FakeDesktop desktop;
    desktop.processes = {
        {8, L"svchost.exe"},      {12, L"notepad.exe"}, {16, L"C:\\Tools\\NotePad.EXE"},
        {20, L"notepad.exe.bak"}, {24, L"Блокнот.exe"}, {28, L"NOTEPAD.EXE"}};
    EXPECT_EQ(EndProcessesNamed(desktop, c.name), !c.ended.empty());
    EXPECT_EQ(desktop.terminated, c.ended);
  }
}

TEST(EndProcessesNamedTest, LeavesTheSparedProcessesRunning) {
  FakeDesktop desktop;
  desktop.processes = {{0, L"a.exe"}, {4, L"A.EXE"}, {8, L"b.exe"}};
  // `spare` is consulted before the name test, so id 0 stays running although "a.exe" matches it.
  const auto spare_id_0 = [](const ProcessEntry& process) { return process.id == 0; };
  EXPECT_TRUE(EndProcessesNamed(desktop, L"a.exe", spare_id_0));
  EXPECT_EQ(desktop.terminated, (std::vector<uint32_t>{4}));
  EXPECT_FALSE(EndProcessesNamed(desktop, L"a.exe", spare_id_0));
}

}  // namespace
}  // namespace zorvik
