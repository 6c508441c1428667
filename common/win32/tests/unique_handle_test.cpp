/*
 * Tests UniqueHandle's ownership rules with traits whose handles are plain ints and whose Close
 * records each handle in a global list, then checks the real Windows handle kinds: their invalid
 * values, and that dropping them frees the kernel, GDI, icon and registry objects. Each test
 * compares the recorded closes with exactly the handles that should have gone, in order.
 */
#include "common/win32/unique_handle.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

// Handles are small numbers; every close is recorded.
std::vector<int> closed;

struct CountingTraits {
  using Handle = int;
  static Handle Invalid() noexcept { return -1; }
  static void Close(Handle handle) noexcept { closed.push_back(handle); }
};
using Counted = UniqueHandle<CountingTraits>;

class UniqueHandleTest : public ::testing::Test {
 protected:
  // closed is shared by every test, so it starts empty in each.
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
    // Release hands back the handle and leaves the owner empty, so scope end closes nothing.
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

TEST_F(UniqueHandleTest, ReceiveClosesTheOldHandleAndOwnsWhatIsWrittenThere) {
  {
    // Receive closes 5 before giving the address, and then owns the 9 written through it.
    Counted owner(5);
    *owner.Receive() = 9;
    EXPECT_EQ(closed, std::vector<int>{5});
  }
  EXPECT_EQ(closed, (std::vector<int>{5, 9}));
}

// Whether made from its invalid value or by default, each kind converts to false.
TEST(Win32HandlesTest, EachKindKnowsItsOwnInvalidValue) {
  EXPECT_FALSE(UniqueKernelHandle(nullptr));
  EXPECT_FALSE(UniqueFileHandle(INVALID_HANDLE_VALUE));
  EXPECT_FALSE(UniqueFileHandle());
  EXPECT_FALSE(UniqueFindHandle());
  EXPECT_FALSE(UniqueRegistryKey());
  EXPECT_FALSE(UniqueFont());
}

TEST(Win32HandlesTest, ResetReallyClosesTheKernelObject) {
  UniqueKernelHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  HANDLE raw = event.Get();
  DWORD flags = 0;
  // GetHandleInformation fails on a handle that is no longer open, so it tells whether Reset
  // really closed it.
  EXPECT_TRUE(::GetHandleInformation(raw, &flags));
  event.Reset();
  EXPECT_FALSE(::GetHandleInformation(raw, &flags));
}

TEST(Win32HandlesTest, ScopeEndReallyFreesGdiObjectsIconsAndKeys) {
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
  HICON icon = nullptr;
  HKEY key = nullptr;
  {
    UniqueFont owned_font(
        ::CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
    UniqueBrush owned_brush(::CreateSolidBrush(RGB(1, 2, 3)));
    const BYTE and_mask[4 * 4] = {}, xor_mask[4 * 4] = {};
    UniqueIcon owned_icon(::CreateIcon(nullptr, 4, 4, 1, 1, and_mask, xor_mask));
    UniqueRegistryKey owned_key;
    // Receive gives the address RegOpenKeyExW writes the key into, so the key is owned from then
    // on.
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, owned_key.Receive()),
              ERROR_SUCCESS);
    font = owned_font.Get();
    brush = owned_brush.Get();
    icon = owned_icon.Get();
    key = owned_key.Get();
    EXPECT_EQ(::GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(::GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    ICONINFO info = {};
    // GetIconInfo makes bitmaps of the icon for the caller, which the caller deletes.
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
    EXPECT_EQ(::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
  }
  // After scope end GetObjectType gives 0 for the deleted GDI objects, and the icon and key calls
  // fail.
  EXPECT_EQ(::GetObjectType(font), 0u);
  EXPECT_EQ(::GetObjectType(brush), 0u);
  ICONINFO info = {};
  EXPECT_FALSE(::GetIconInfo(icon, &info));
  EXPECT_NE(::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
}

}  // namespace
}  // namespace zorvik
