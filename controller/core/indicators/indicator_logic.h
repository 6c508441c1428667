// The decisions of the indicator windows that need no window: which blocks of the volume bar a
// position fills and in what colour, and how a scenario switch is announced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controller/core/settings/settings.h"

namespace zorvik {

// The volume bar's scale: positions run 0..kBarMaximum.
inline constexpr int kBarMaximum = 255;

// One block of the segmented bar, in pixels from the bar's left edge.
struct BarBlock {
  int left = 0;
  int width = 0;
  bool operator==(const BarBlock&) const = default;
};

// The blocks that `position` (0..kBarMaximum, clamped) fills in a bar `bar_width` pixels wide:
// only whole blocks are drawn, `block_width` wide with `gap` pixels between them. A block
// width below 1 counts as 1 so that every setting the track bars allow draws a bar.
std::vector<BarBlock> FilledBlocks(int bar_width, int position, int block_width, int gap);

// The colour (0x00BBGGRR) `fraction` (0..1) of the way from `start` to `final`, its
// brightness (the strongest channel) running evenly between theirs: lime to red passes yellow.
uint32_t BlendColour(uint32_t start, uint32_t final, double fraction);

// The colour of a block: the bar's gradient taken at the block's middle.
uint32_t BlockColour(const BarBlock& block, int bar_width, uint32_t start, uint32_t final);

enum class AnnouncementWay { kNone, kInfoWindow, kBalloon };

// How the radio group of the settings wants a scenario switch announced.
AnnouncementWay ChooseAnnouncement(const Settings& settings);

// "Активирован 2 сценарий." for the scenario tab `tab` (0..2).
std::wstring ScenarioAnnouncementText(int tab);

}  // namespace zorvik
