/*
 * Computes the volume bar's filled blocks and their gradient colours, and picks the way and the
 * text of a scenario announcement, all without a window. FilledBlocks gives the block positions.
 * BlockColour turns a block's middle into a fraction of the bar and passes it to BlendColour.
 */
#include "controller/core/indicators/indicator_logic.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

std::vector<BarBlock> FilledBlocks(int bar_width, int position, int block_width, int gap) {
  std::vector<BarBlock> blocks;
  if (bar_width <= 0) return blocks;
  const int width = std::max(block_width, 1);
  const int step = width + std::max(gap, 0);
  // The scale uses integer division: 100 pixels at position 128 give 12800 / 255 = 50 filled
  // pixels.
  const int filled = bar_width * std::clamp(position, 0, kBarMaximum) / kBarMaximum;
  // A block is added only while it ends inside the filled part. With width 5 and gap 5 in 50
  // pixels, blocks start at 0 to 40, since one at 50 would end at 55.
  for (int left = 0; left + width <= filled; left += step) blocks.push_back({left, width});
  return blocks;
}

uint32_t BlendColour(uint32_t start, uint32_t final, double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  double channels[3];
  double brightest = 0;
  for (int c = 0; c < 3; ++c) {
    const double from = (start >> (8 * c)) & 0xFF, to = (final >> (8 * c)) & 0xFF;
    channels[c] = from + (to - from) * fraction;
    brightest = std::max(brightest, channels[c]);
  }
  // A plain mix of two bright colours is dull in the middle (lime and red give olive): keep
  // the brightness running evenly from one end to the other instead.
  const auto max_channel = [](uint32_t colour) {
    return static_cast<double>(
        std::max({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}));
  };
  // Lime to red at 0.5 mixes to red and green of 127.5 each. Both ends have brightness 255, so the
  // gain is 2 and the result is 0x00FFFF.
  const double wanted = max_channel(start) + (max_channel(final) - max_channel(start)) * fraction;
  // An all-black mix keeps a gain of 1 instead of dividing by zero.
  const double gain = brightest > 0 ? wanted / brightest : 1.0;
  uint32_t colour = 0;
  for (int c = 0; c < 3; ++c) {
    // std::lround returns long, hence the long bounds.
    const auto value = static_cast<uint32_t>(std::clamp(std::lround(channels[c] * gain), 0L, 255L));
    colour |= value << (8 * c);
  }
  return colour;
}

uint32_t BlockColour(const BarBlock& block, int bar_width, uint32_t start, uint32_t final) {
  if (bar_width <= 0) return start;
  return BlendColour(start, final, (block.left + block.width / 2.0) / bar_width);
}

AnnouncementWay ChooseAnnouncement(const Settings& settings) {
  // The first flag that is set wins, in this order; the quiet setting is consulted only for the
  // last choice.
  if (settings.announce_never) return AnnouncementWay::kNone;
  if (settings.announce_in_info_window) return AnnouncementWay::kInfoWindow;
  if (settings.announce_by_balloon) return AnnouncementWay::kBalloon;
  if (settings.announce_by_quiet_setting) {
    return settings.quiet_indication ? AnnouncementWay::kBalloon : AnnouncementWay::kInfoWindow;
  }
  return AnnouncementWay::kNone;
}

std::wstring ScenarioAnnouncementText(int tab) {
  return L"Активирован " + std::to_wstring(tab + 1) + L" сценарий.";
}

}  // namespace zorvik
