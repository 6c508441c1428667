/*
 * Drives a whole ControllerCore through its virtual remote alone: a click opens the menu, moves in
 * the menu start the shutdown countdown, and confirming the countdown shuts down and closes the
 * program.
 */
#include "controller/core/dispatcher/controller_core.h"

#include <gtest/gtest.h>

#include "common/data/remote_database.h"
#include "controller/core/testing/executor_rig.h"
#include "controller/core/testing/fake_menu_parts.h"
#include "controller/core/testing/quiet_dispatch_ui.h"

namespace zorvik {
namespace {

class ControllerCoreTest : public ::testing::Test {
 protected:
  ControllerCoreTest() {
    // Assigns menu roles to virtual remote buttons; without the open-menu entry, a POWER click
    // would open nothing.
    database.Roles().SetEntry(kRoleOpenMenu, kVirtualRemoteName, L"POWER");
    database.Roles().SetEntry(kRoleDown, kVirtualRemoteName, L"DOWN");
    database.Roles().SetEntry(kRoleRight, kVirtualRemoteName, L"RIGHT");
  }

  // A click on the virtual remote held for two pulses: reports 0 and 1.
  void Click(const wchar_t* button) {
    VirtualRemote& remote = core.virtual_remote();
    remote.MouseDown(VirtualButtonIndex(button));
    // Two ticks of a held button give reports 0 and 1, and only report 0 is routed to the menu or
    // countdown.
    remote.Tick();
    remote.Tick();
    remote.MouseUp(VirtualRemote::kNone);
  }

  RemoteDatabase database;
  QuietDispatchUi ui;
  ExecutorRig rig;
  FakeMenuFiles files;
  FakeMenuHost menu_host;
  FakeRepeatingTimer pulse_timer;
  int program_closes = 0;
  ControllerCore core{{database, ui, ui, rig.executor, rig.desktop, files, rig.bus, menu_host,
                       pulse_timer, L"", [this] { ++program_closes; }}};
};

TEST_F(ControllerCoreTest, VirtualPressesDriveTheMenuAndTheCountdownItStarts) {
  Click(L"POWER");
  EXPECT_TRUE(core.menu().visible());
  // The click added POWER as the first button of the virtual remote's entry in the database.
  EXPECT_EQ(database.FindButton(database.FindRemote(kVirtualRemoteName), L"POWER"), 0);

  for (int i = 0; i < 3; ++i) Click(L"DOWN");
  Click(L"RIGHT");  // "ВЫКЛЮЧИТЬ"
  EXPECT_FALSE(core.menu().visible());
  ASSERT_TRUE(core.countdown().visible());
  EXPECT_EQ(core.countdown().code(), L"OFF____");

  Click(L"RIGHT");  // the action line: performed at the next second
  // The countdown performs its action on its next tick, not on the confirming click.
  core.countdown().Tick();
  EXPECT_EQ(rig.desktop.power, std::vector{PowerAction::kShutdown});
  EXPECT_EQ(program_closes, 1);
}

}  // namespace
}  // namespace zorvik
