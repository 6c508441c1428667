/*
 * Tests CoalescingSaver with a fake timer and a counter as its save. Changes before a tick share
 * one save, and Flush and Cancel act only on a waiting change.
 */
#include "controller/core/saving/coalescing_saver.h"

#include <gtest/gtest.h>

#include "controller/core/testing/fake_repeating_timer.h"

namespace zorvik {
namespace {

class CoalescingSaverTest : public ::testing::Test {
 protected:
  FakeRepeatingTimer timer;
  int saves = 0;
  // Declared after timer and saves, which it refers to, since members are built in order.
  CoalescingSaver saver{timer, [this] { ++saves; }};
};

TEST_F(CoalescingSaverTest, ChangesWithinTheDelayMakeOneSaveAndALaterChangeAnother) {
  saver.Changed();
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(saves, 0) << "a change waits for the timer";
  saver.Changed();
  saver.Changed();
  // starts counts timer starts: the later changes neither restart the timer nor delay the save.
  EXPECT_EQ(timer.starts, 1) << "later changes must not put the save off";
  saver.OnTick();
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(timer.running) << "one save for one run of changes";

  saver.Changed();
  EXPECT_EQ(timer.starts, 2);
  saver.OnTick();
  EXPECT_EQ(saves, 2);
}

TEST_F(CoalescingSaverTest, FlushSavesAWaitingChangeOnlyAndCancelForgetsIt) {
  saver.Flush();
  EXPECT_EQ(saves, 0) << "nothing waited";
  saver.Changed();
  saver.Flush();
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(saver.pending());
  // The first Flush stopped the timer, so a second one finds nothing waiting.
  saver.Flush();
  EXPECT_EQ(saves, 1) << "the flush took the waiting change";

  saver.Changed();
  saver.Cancel();
  EXPECT_FALSE(timer.running);
  // Cancel stopped the timer, so Flush saves nothing.
  saver.Flush();
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace zorvik
