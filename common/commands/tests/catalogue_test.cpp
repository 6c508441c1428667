/*
 * Checks that BuildCatalogue fills exactly 43 cells of the kSize by kSize command grid, that
 * sample cells hold the expected kind and command head, and that the player command tables keep
 * their fixed sizes and end entries.
 */
#include "common/commands/catalogue.h"

#include <gtest/gtest.h>

#include "common/commands/player_commands.h"

namespace zorvik {
namespace {

TEST(Catalogue, BuildFillsTheKnownEntriesAndClearsTheRest) {
  CommandCatalogue catalogue;
  catalogue.BuildCatalogue();
  int filled = 0;
  for (int c = 0; c < CommandCatalogue::kSize; ++c) {
    for (int i = 0; i < CommandCatalogue::kSize; ++i) {
      // A cell counts as filled when its head is non-empty, because cells such as (1, 2) have kind
      // kNone yet still carry a head, so counting by kind would miss them.
      if (!catalogue.Entry(c, i).head.empty()) ++filled;
    }
  }
  EXPECT_EQ(filled, 43);
  using enum CommandKind;
  const std::tuple<int, int, CommandKind, std::wstring> samples[] = {
      {0, 0, kDelayOnly, L"RULLER_.ROUND+_"},
      {0, 4, kInformation, L"INFORM_.SYSINFO"},
      {1, 2, kNone, L"WINDOWS.SPR____"},
      {1, 5, kMonitor, L"WINDOWS.MONITOR"},
      {3, 8, kKeyApplication, L"APPLICA.EMUL___"},
      {5, 2, kVolumeLevel, L"VOLUME_.SET_POS"},
      {6, 1, kMediaPlayer, L"APPCTRL.WMP____"},
      {7, 3, kTimer, L"TIMER__.OFF_WNS.MAOFF__"},
      {8, 0, kDevice, L"DEVICE_.SENDCMD"},
      {9, 0, kNone, L""},
      {20, 20, kNone, L""},
  };
  for (const auto& [c, i, kind, head] : samples) {
    EXPECT_EQ(catalogue.Entry(c, i).kind, kind) << c << "," << i;
    EXPECT_EQ(catalogue.Entry(c, i).head, head) << c << "," << i;
  }
  // Entry still answers for indexes such as -1 and 21, giving kNone and an empty head.
  EXPECT_EQ(catalogue.Entry(-1, 0).kind, kNone);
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
