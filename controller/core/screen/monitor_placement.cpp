#include "controller/core/screen/monitor_placement.h"

#include <algorithm>

namespace zorvik {
namespace {

long long Overlap(const ScreenRect& a, const ScreenRect& b) {
  const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// The square of the distance between the two rectangles (0 when they touch or overlap).
long long Distance(const ScreenRect& a, const ScreenRect& b) {
  const long long dx = std::max({0, a.left - b.right, b.left - a.right});
  const long long dy = std::max({0, a.top - b.bottom, b.top - a.bottom});
  return dx * dx + dy * dy;
}

// Moves [start, start + size) into [low, high) as far as it fits; a size larger than the range
// starts at its low end.
int Inside(int start, int size, int low, int high) {
  return std::max(low, std::min(start, high - size));
}

}  // namespace

ScreenRect MonitorOf(std::span<const ScreenRect> monitors,
                     const std::optional<ScreenRect>& window) {
  if (monitors.empty()) return {};
  if (!window) return monitors.front();
  // The first of equals wins, as the primary does in Windows.
  const auto most_overlap = std::max_element(
      monitors.begin(), monitors.end(),
      [&](const ScreenRect& a, const ScreenRect& b) { return Overlap(a, *window) < Overlap(b, *window); });
  if (Overlap(*most_overlap, *window) > 0) return *most_overlap;
  return *std::min_element(
      monitors.begin(), monitors.end(),
      [&](const ScreenRect& a, const ScreenRect& b) { return Distance(a, *window) < Distance(b, *window); });
}

ScreenRect CentredOn(const ScreenRect& monitor, int width, int height) {
  const int left = monitor.left + (monitor.width() - width) / 2;
  const int top = monitor.top + (monitor.height() - height) / 2;
  return {left, top, left + width, top + height};
}

ScreenRect AcrossTheTop(const ScreenRect& monitor, int height) {
  return {monitor.left, monitor.top, monitor.right, monitor.top + height};
}

ScreenRect NearTheBottom(const ScreenRect& monitor, int side_margin, int top_from_bottom,
                         int height) {
  const int top = monitor.bottom - top_from_bottom;
  return {monitor.left + side_margin, top, monitor.right - side_margin, top + height};
}

ScreenRect SameSpotOn(const ScreenRect& window, const ScreenRect& from, const ScreenRect& to) {
  const int left = Inside(window.left - from.left + to.left, window.width(), to.left, to.right);
  const int top = Inside(window.top - from.top + to.top, window.height(), to.top, to.bottom);
  return {left, top, left + window.width(), top + window.height()};
}

}  // namespace zorvik
