// Which window a tick of the window picker takes, decided from plain handle values.
#include "common/window_capture.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

constexpr std::uintptr_t kDialog = 0x1000, kApp = 0x2000, kOwner = 0x3000, kMain = 0x4000;

struct Case {
  const char* what;
  CaptureScene scene;
  std::uintptr_t taken;
};

TEST(CapturedWindowTest, FollowsTheForegroundWindowWithItsExceptions) {
  const Case cases[] = {
      {"no foreground window", {0, 0, kDialog, 0, false}, 0},
      {"the dialog itself", {kDialog, 0, kDialog, 0, false}, 0},
      {"another window", {kApp, 0, kDialog, 0, false}, kApp},
      {"its owner only counts in skin mode", {kApp, kOwner, kDialog, 0, false}, kApp},
      {"skin mode takes the owner", {kApp, kOwner, kDialog, 0, true}, kOwner},
      {"skin mode, no owner", {kApp, 0, kDialog, 0, true}, kApp},
      {"skin mode, owner value 31 is none", {kApp, 31, kDialog, 0, true}, kApp},
      {"skin mode, owner value 32 counts", {kApp, 32, kDialog, 0, true}, 32},
      {"the dialog in skin mode", {kDialog, kOwner, kDialog, 0, true}, 0},
      {"the program's own window is skipped", {kMain, 0, kDialog, kMain, false}, 0},
      {"unless none is skipped", {kMain, 0, kDialog, 0, false}, kMain},
      {"skin mode reaching the program's window", {kApp, kMain, kDialog, kMain, true}, 0},
      {"skin mode leaving the program's window", {kMain, kOwner, kDialog, kMain, true}, kOwner},
  };
  for (const Case& c : cases) EXPECT_EQ(CapturedWindow(c.scene), c.taken) << c.what;
}

}  // namespace
}  // namespace zorvik
