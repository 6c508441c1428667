// The skin of the borderless picture windows, on a real window: which messages it takes and
// how it draws its buttons.
#include "common/ui/skinned_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/ui/dpi.h"
#include "common/ui/testing/borderless_checks.h"
#include "common/win32/unique_handle.h"

namespace zorvik {
namespace {

// The hit tests probe at Scaled(kStrip - 1) and Scaled(kStrip), the last row of the drag strip and
// the first row below it.
constexpr int kStrip = 30;

// Messages are passed to skin_.OnMessage directly, not through the window's procedure, so each
// check sees only what the skin itself answers: nullopt means the skin leaves the message to the
// window.
class WindowSkinTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, Scaled(300),
                              Scaled(200), nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    font_.Reset(CreateScaledFont(13, FW_NORMAL, L"Tahoma"));
    bold_font_.Reset(CreateScaledFont(13, FW_BOLD, L"Tahoma"));
    skin_.SetFonts(font_.Get(), bold_font_.Get());
  }
  void TearDown() override { DestroyWindow(window_); }

  // The pixels of `button` as the skin draws it.
  std::vector<COLORREF> Drawn(HWND button) {
    RECT box;
    GetClientRect(button, &box);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = box;
    // itemState is left zero, so any difference between drawings comes from the skin's own state,
    // such as the active button.
    EXPECT_EQ(skin_.OnMessage(window_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)), TRUE);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < box.bottom; ++y) {
      for (int x = 0; x < box.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    // The bitmap is selected out before deletion, since a bitmap still selected into a DC cannot
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
  }

  HWND window_ = nullptr;
  WindowSkin skin_{kStrip};
  UniqueFont font_, bold_font_;
};

TEST_F(WindowSkinTest, DraggedByItsStripOnly) {
  // WM_NCHITTEST carries screen coordinates, so the client point is converted and packed with
  // MAKELPARAM.
  const auto hit = [&](int y) {
    POINT at = {Scaled(100), Scaled(y)};
    ClientToScreen(window_, &at);
    return skin_.OnMessage(window_, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  };
  EXPECT_EQ(hit(0), HTCAPTION);
  EXPECT_EQ(hit(kStrip - 1), HTCAPTION);
  EXPECT_EQ(hit(kStrip), HTCLIENT);
  EXPECT_EQ(skin_.OnMessage(window_, WM_NCLBUTTONDBLCLK, HTCAPTION, 0), 0)
      << "the strip is no caption to maximise by";
}

// The window's own timers and owner-drawn controls stay the window's.
TEST_F(WindowSkinTest, LeavesTheWindowsOwnMessages) {
  const HWND button = skin_.MakeButton(window_, L"Файл", 10, {10, 40, 130, 70});
  // The skin's own glow timer is handled with 0, while any other timer id is left to the window.
  EXPECT_EQ(skin_.OnMessage(window_, WM_TIMER, GlowingButtons::kTimerId, 0), 0);
  EXPECT_EQ(skin_.OnMessage(window_, WM_TIMER, 1, 0), std::nullopt);
  EXPECT_EQ(skin_.OnMessage(window_, WM_SETCURSOR, 0, 0), std::nullopt);
  // A draw request for a control the skin did not make is left alone.
  DRAWITEMSTRUCT other = {};
  other.hwndItem = window_;
  EXPECT_EQ(skin_.OnMessage(window_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&other)),
            std::nullopt);
  EXPECT_FALSE(Drawn(button).empty());
}

// Side by side, the buttons lie on the same background.
TEST_F(WindowSkinTest, DrawsTheActiveButtonAndThePicturesApart) {
  const HWND first = skin_.MakeButton(window_, L"Файл", 10, {10, 40, 90, 70});
  const HWND second = skin_.MakeButton(window_, L"Файл", 11, {100, 40, 180, 70});
  const HWND pictured =
      skin_.MakeButton(window_, L"Файл", 12, {190, 40, 270, 70}, ButtonPicture::kClose);
  // All three buttons are 80 by 30 with the same caption, so only the close picture and the active
  // state can make their pixels differ.
  const std::vector<COLORREF> resting = Drawn(first);
  EXPECT_EQ(Drawn(second), resting);
  EXPECT_NE(Drawn(pictured), resting);

  skin_.SetActiveButton(second);
  EXPECT_NE(Drawn(second), resting);
  EXPECT_EQ(Drawn(first), resting);
}

}  // namespace
}  // namespace zorvik
