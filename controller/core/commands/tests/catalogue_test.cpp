/*
 * Checks the command catalogue after BuildCatalogue, and the two player command tables. For the
 * catalogue it counts how many cells carry a head and checks sample cells for their kind and head.
 * For the tables it checks their sizes and a few chosen entries.
 */
#include "controller/core/commands/catalogue.h"

#include <gtest/gtest.h>

#include "controller/core/commands/player_commands.h"

namespace zorvik {
namespace {

TEST(Catalogue, BuildFillsTheKnownEntriesAndClearsTheRest) {
  CommandCatalogue catalogue;
  catalogue.BuildCatalogue();
  // A cell counts as filled when its head is non-empty; its kind is not looked at here.
  int filled = 0;
  for (int c = 0; c < CommandCatalogue::kSize; ++c) {
    for (int i = 0; i < CommandCatalogue::kSize; ++i) {
      if (!catalogue.Entry(c, i).head.empty()) ++filled;
    }
  }
  EXPECT_EQ(filled, 43);
  // Each sample is column, index, kind and head; the last two samples are blank cells, with kind 0
  // and an empty head.
  const std::tuple<int, int, int, std::wstring> samples[] = {
      {0, 0, 1, L"RULLER_.ROUND+_"},        {0, 4, 14, L"INFORM_.SYSINFO"},
      {1, 2, 0, L"WINDOWS.SPR____"},        {1, 5, 17, L"WINDOWS.MONITOR"},
      {3, 8, 10, L"APPLICA.EMUL___"},       {5, 2, 15, L"VOLUME_.SET_POS"},
      {6, 1, 13, L"APPCTRL.WMP____"},       {7, 3, 16, L"TIMER__.OFF_WNS.MAOFF__"},
      {8, 0, -1, L"DEVICE_.SENDCMD"},       {9, 0, 0, L""},
      {20, 20, 0, L""},
  };
  for (const auto& [c, i, kind, head] : samples) {
    EXPECT_EQ(catalogue.Entry(c, i).kind, kind) << c << "," << i;
    EXPECT_EQ(catalogue.Entry(c, i).head, head) << c << "," << i;
  }
  // Entry is asked with indexes such as -1 and answers with a blank cell instead of failing.
  EXPECT_EQ(catalogue.Entry(-1, 0).kind, 0);
  EXPECT_EQ(catalogue.Entry(0, 21).head, L"");
}

TEST(PlayerCommands, Tables) {
  ASSERT_EQ(WinampCommands().size(), 54u);
  ASSERT_EQ(MediaPlayerCommands().size(), 84u);
  EXPECT_EQ(WinampCommands()[2].id, 40045);
  EXPECT_EQ(std::wstring(WinampCommands()[3].text), L"Пауза ");
  EXPECT_EQ(WinampCommands()[53].id, 40180);
  EXPECT_EQ(MediaPlayerCommands()[0].id, 16000);
  EXPECT_EQ(MediaPlayerCommands()[83].id, 57665);
  EXPECT_EQ(std::wstring(MediaPlayerCommands()[83].text), L"Выход");
}

}  // namespace
}  // namespace zorvik
