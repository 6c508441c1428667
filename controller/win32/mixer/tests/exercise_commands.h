// The volume and mute commands run on one line of a mixer device and checked the way another
// program sees that line: the cases every kind of system mixer must pass.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/mixer/mixer_table.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/testing/recording_indicators.h"

namespace zorvik {

// A line of the first destination (by source number: 0 the destination line itself, k its
// source k - 1) as another reader sees it. The device under test remembers what it wrote and
// gives that back while the mixer reports what it did right after the write, so its own
// reads cannot show whether a write arrived, nor where.
using LineReader = std::function<std::optional<LineState>(int source)>;

// One unit of the 0..65535 scale: what a mixer that keeps values in that scale may lose on the
// way back (Wine's gives 25600 back as 25599).
inline constexpr uint32_t kOneStep = 1;

inline void ExpectLine(const std::optional<LineState>& seen, uint32_t volume, bool mute) {
  ASSERT_TRUE(seen);
  EXPECT_NEAR(seen->left, volume, kOneStep);
  EXPECT_NEAR(seen->right, volume, kOneStep);
  EXPECT_EQ(seen->mute, mute);
}

inline void ExpectMute(const std::optional<LineState>& seen, bool mute) {
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->mute, mute);
}

// The volume and mute commands on a line of the first destination (by default the
// destination line itself, which the remote's mute button toggles), checked through the
// indicators and, unless the mixer ignores writes to that line, through `seen`. The other
// lines of the destination must keep their values either way.
inline void ExerciseCommands(MixerDevice& device, const LineReader& seen, int source = 0,
                             bool line_keeps_writes = true) {
  MixerTable table;
  table.OpenMixer(&device);
  ASSERT_TRUE(table.available());
  ASSERT_GT(table.rows().size(), static_cast<size_t>(source));
  const MixerRow& line = table.rows()[source];
  ASSERT_EQ(line.source, source);
  ASSERT_TRUE(line.volume_control);
  ASSERT_TRUE(line.mute_control);
  const std::optional<LineState> original = table.GetLine(0, source);
  ASSERT_TRUE(original);
  const std::optional<LineState> seen_before = seen(source);
  ASSERT_TRUE(seen_before);
  std::map<int, LineState> others;
  for (const MixerRow& row : table.rows()) {
    if (row.destination != 0 || row.source == source) continue;
    if (std::optional<LineState> state = seen(row.source)) others[row.source] = *state;
  }

  RecordingIndicators shown;
  VolumeCommands commands(table, shown);
  struct Step {
    int amount;
    bool relative, up;
    int level;
    int percent;
  };
  for (const Step& step : {Step{100, false, false, 100, 39}, Step{10, true, true, 110, 43},
                           Step{200, true, false, 1, 0}, Step{255, false, false, 255, 100}}) {
    SCOPED_TRACE(step.level);
    commands.ChangeVolume(0, source, step.amount, step.relative, step.up);
    ASSERT_FALSE(shown.volume_shown.empty());
    EXPECT_EQ(shown.volume_shown.back(),
              (std::pair{step.level, line.name + L" " + std::to_wstring(step.percent) + L" %"}));
    if (line_keeps_writes) ExpectLine(seen(source), step.level * 256, seen_before->mute);
  }

  commands.SetMute(0, source, true, /*toggle=*/true);
  if (line_keeps_writes) ExpectMute(seen(source), !seen_before->mute);
  commands.SetMute(0, source, true, /*toggle=*/false);
  if (line_keeps_writes) ExpectMute(seen(source), true);
  commands.SetMute(0, source, true, /*toggle=*/true);
  // Muting leaves the volume as it was.
  if (line_keeps_writes) ExpectLine(seen(source), 65280, false);
  EXPECT_EQ(shown.mute_shown, (std::vector<bool>{!original->mute, true, false}));

  for (const auto& [other, before] : others) {
    SCOPED_TRACE("line " + std::to_string(other) + " must keep its values");
    const std::optional<LineState> after = seen(other);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->left, before.left);
    EXPECT_EQ(after->right, before.right);
    EXPECT_EQ(after->mute, before.mute);
  }

  EXPECT_TRUE(table.SetLine(0, source, original->mute, original->left, original->right));
}

}  // namespace zorvik
