// Where the on-screen windows (menu, countdown, indicators) appear when there is more than one
// monitor: on the monitor of the foreground window, which is the TV while a player runs full
// screen there. Screen coordinates: the primary monitor's top-left corner is 0, 0, and other
// monitors may lie at negative coordinates.
#pragma once

#include <optional>
#include <span>

namespace zorvik {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The monitor that `window` overlaps most; when it overlaps none, the nearest (the rules of
// Windows' MonitorFromWindow). The first monitor, the primary, without a window; an empty
// rectangle without monitors.
ScreenRect MonitorOf(std::span<const ScreenRect> monitors, const std::optional<ScreenRect>& window);

// A window of this size in the middle of the monitor.
ScreenRect CentredOn(const ScreenRect& monitor, int width, int height);
// A band of this height across the whole top of the monitor.
ScreenRect AcrossTheTop(const ScreenRect& monitor, int height);
// A band `side_margin` in from both sides whose top is `top_from_bottom` above the bottom.
ScreenRect NearTheBottom(const ScreenRect& monitor, int side_margin, int top_from_bottom,
                         int height);
// The window at the same place relative to `to` as it has relative to `from` (where the user
// dragged it), moved back inside `to` as far as it fits.
ScreenRect SameSpotOn(const ScreenRect& window, const ScreenRect& from, const ScreenRect& to);

}  // namespace zorvik
