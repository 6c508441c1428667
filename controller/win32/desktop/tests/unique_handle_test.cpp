/*
 * Checks UniqueHandle's ownership rules with a traits type whose handles are plain ints and whose
 * Close appends each closed value to a shared vector, so every test can compare the exact closes
 * made, in order. The fixture empties that vector before each test. The two kernel tests at the
 * end use the real event and file handle kinds instead, and ask the system whether a handle is
 * still open.
 */
#include "controller/win32/desktop/unique_handle.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

// Handles are small numbers; every close is recorded.
std::vector<int> closed;

// Invalid() is -1, so a default-constructed Counted holds -1 and is never closed; every Close
// appends to `closed` in call order.
struct CountingTraits {
  using Handle = int;
  static Handle Invalid() noexcept { return -1; }
  static void Close(Handle handle) noexcept { closed.push_back(handle); }
};
using Counted = UniqueHandle<CountingTraits>;

class UniqueHandleTest : public ::testing::Test {
 protected:
  void SetUp() override { closed.clear(); }
};

TEST_F(UniqueHandleTest, ClosesOnceAtScopeEndAndNeverWhenEmpty) {
  {
    Counted owner(5);
    Counted empty;
    EXPECT_TRUE(owner);
    EXPECT_FALSE(empty);
  }
  EXPECT_EQ(closed, std::vector<int>{5});
}

TEST_F(UniqueHandleTest, ReleaseGivesUpWithoutClosing) {
  {
    Counted owner(5);
    EXPECT_EQ(owner.Release(), 5);
    EXPECT_FALSE(owner);
  }
  EXPECT_TRUE(closed.empty());
}

TEST_F(UniqueHandleTest, ResetClosesTheOldHandleButNotTheSameOneAgain) {
  {
    Counted owner(5);
    owner.Reset(6);
    EXPECT_EQ(closed, std::vector<int>{5});
    owner.Reset(6);  // taking over what it already owns must not close it
    EXPECT_EQ(closed, std::vector<int>{5});
    EXPECT_EQ(owner.Get(), 6);
  }
  EXPECT_EQ(closed, (std::vector<int>{5, 6}));
}

// After third = std::move(second), the 7 that third held is closed at once, and third owns 5;
// first, moved from, closes nothing at scope end.
TEST_F(UniqueHandleTest, MovesTransferOwnershipAndCloseTheOverwrittenHandle) {
  {
    Counted first(5);
    Counted second(std::move(first));
    EXPECT_FALSE(first);
    Counted third(7);
    third = std::move(second);
    EXPECT_EQ(closed, std::vector<int>{7});
    EXPECT_EQ(third.Get(), 5);
    Counted& alias = third;
    third = std::move(alias);  // self-move keeps the handle open and owned
    EXPECT_EQ(third.Get(), 5);
  }
  EXPECT_EQ(closed, (std::vector<int>{7, 5}));
}

// Receive hands out a place to write a new handle: writing 9 through it closes 5 first, and 9 is
// then owned and closed at scope end.
TEST_F(UniqueHandleTest, ReceiveClosesTheOldHandleAndOwnsWhatIsWrittenThere) {
  {
    Counted owner(5);
    *owner.Receive() = 9;
    EXPECT_EQ(closed, std::vector<int>{5});
  }
  EXPECT_EQ(closed, (std::vector<int>{5, 9}));
}

TEST(KernelHandlesTest, EachKindKnowsItsOwnInvalidValue) {
  EXPECT_FALSE(UniqueKernelHandle(nullptr));
  EXPECT_FALSE(UniqueFileHandle(INVALID_HANDLE_VALUE));
  EXPECT_FALSE(UniqueFileHandle());
}

// GetHandleInformation fails on a handle that is no longer open, so its answer before and after
// Reset shows whether Reset really closed the event.
TEST(KernelHandlesTest, ResetReallyClosesTheKernelObject) {
  UniqueKernelHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  HANDLE raw = event.Get();
  DWORD flags = 0;
  EXPECT_TRUE(::GetHandleInformation(raw, &flags));
  event.Reset();
  EXPECT_FALSE(::GetHandleInformation(raw, &flags));
}

}  // namespace
}  // namespace zorvik
