/*
 * Drives VolumeCommands against a fake mixer device and records what the indicators were asked to
 * show. Each test opens a table with a "Master" destination and a "Wave" line. It then issues
 * commands and checks both the indicator calls and the values the fake device holds or was
 * written. A level is 0..255 and reaches the device as level * 256 on every channel.
 */
#include "controller/core/mixer/volume_commands.h"

#include <gtest/gtest.h>

#include "controller/core/testing/fake_mixer_device.h"
#include "controller/core/testing/recording_indicators.h"

namespace zorvik {
namespace {

using Values = std::vector<uint32_t>;

// One row: the line's volume before the command, the command's arguments, and the level and text
// the indicator must show.
struct VolumeCase {
  const char* what;
  Values before;
  int amount;
  bool relative;
  bool up;
  int level;
  std::wstring text;
};

class VolumeCommandsTest : public ::testing::Test {
 protected:
  // One destination "Master" with a line "Wave" whose volume is `wave` (one value: mono).
  void Open(Values wave, bool muted = false) {
    device_.AddLine(0, L"Master", {65535, 65535}, false);
    device_.AddLine(1, L"Wave", std::move(wave), muted);
    table_.OpenMixer(&device_);
  }
  Values WaveVolume() { return device_.values[device_.ControlId(0, 1, 0)]; }
  Values WaveMute() { return device_.values[device_.ControlId(0, 1, 1)]; }

  FakeMixerDevice device_;
  MixerTable table_;
  RecordingIndicators shown_;
  // Holds references to table_ and shown_, so it must stay declared after them to be built from
  // initialised members.
  VolumeCommands commands_{table_, shown_};
};

TEST_F(VolumeCommandsTest, ChangeVolumeComputesShowsAndWritesTheNewLevel) {
  // Traces: "step down" has (5120 + 5120) / 512 = 20, minus 10 gives 10, and (1000 + 127) / 255 =
  // 4 %. "unbalanced stereo" has 65535 / 512 = 127, which is 50 %. "step down past the floor" has
  // level 5 with a step of 10, so it stops at 1. In "mono line" the single 25600 gives level 100,
  // so the line's one value counts for both channels.
  const VolumeCase cases[] = {
      {"step down past the floor", {1280, 1280}, 10, true, false, 1, L"Wave 0 %"},
      {"step down by the whole level", {2560, 2560}, 10, true, false, 1, L"Wave 0 %"},
      {"step down", {5120, 5120}, 10, true, false, 10, L"Wave 4 %"},
      {"step up to the ceiling", {64000, 64000}, 10, true, true, 255, L"Wave 100 %"},
      {"unbalanced stereo, step 0", {65535, 0}, 0, true, true, 127, L"Wave 50 %"},
      {"absolute", {65535, 65535}, 128, false, false, 128, L"Wave 50 %"},
      {"absolute zero", {65535, 65535}, 0, false, true, 0, L"Wave 0 %"},
      {"absolute beyond the scale", {0, 0}, 1000, false, false, 255, L"Wave 100 %"},
      {"mono line", {25600}, 1, true, true, 101, L"Wave 40 %"},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is shared by every row, so the device and the recorder are reset before each
    // case opens its own mixer.
    FakeMixerDevice fresh;
    device_ = fresh;
    shown_ = RecordingIndicators();
    Open(c.before);
    commands_.ChangeVolume(0, 1, c.amount, c.relative, c.up);
    ASSERT_EQ(shown_.volume_shown.size(), 1u);
    EXPECT_EQ(shown_.volume_shown[0].first, c.level);
    EXPECT_EQ(shown_.volume_shown[0].second, c.text);
    // The written value is level * 256, so level 255 gives 65280, not 65535.
    const uint32_t value = c.level * 256;
    const Values expected = c.before.size() == 1 ? Values{value} : Values{value, value};
    EXPECT_EQ(WaveVolume(), expected);
    EXPECT_TRUE(shown_.mute_shown.empty());
  }
}

// (1000 + 1000) / 512 = 3, so a step of 20 gives 23 while the read mute stays set.
TEST_F(VolumeCommandsTest, ChangeVolumeKeepsTheMute) {
  Open({1000, 1000}, /*muted=*/true);
  commands_.ChangeVolume(0, 1, 20, true, true);
  EXPECT_EQ(WaveMute(), Values{1});
  EXPECT_EQ(WaveVolume(), (Values{23 * 256, 23 * 256}));  // level 3 (rounded down) + 20
}

// The channels are deliberately unequal, so a volume averaged or rebuilt from a level would show
// up in the final check.
TEST_F(VolumeCommandsTest, SetMuteTogglesOrSetsAndLeavesVolumeExactlyAsItWas) {
  Open({65535, 7});
  commands_.SetMute(0, 1, true, /*toggle=*/true);
  EXPECT_EQ(WaveMute(), Values{1});
  commands_.SetMute(0, 1, true, /*toggle=*/true);
  EXPECT_EQ(WaveMute(), Values{0});
  commands_.SetMute(0, 1, true, /*toggle=*/false);
  commands_.SetMute(0, 1, true, /*toggle=*/false);
  EXPECT_EQ(WaveMute(), Values{1});
  // A toggle shows the new state. A plain set shows the requested state each time, even when
  // nothing changes.
  EXPECT_EQ(shown_.mute_shown, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(WaveVolume(), (Values{65535, 7}));
  EXPECT_TRUE(shown_.volume_shown.empty());
}

// The line cannot be read, so ChangeVolume starts from level 0 (up 10 gives 10, down gives the
// floor 1). The name is empty, so the text starts with a space, and the toggle shows muted.
TEST_F(VolumeCommandsTest, UnavailableMixerShowsFromLevelZeroAndChangesNothing) {
  device_.AddLine(0, L"Master", {65535}, false);
  device_.destinations[0][0].fails = true;
  table_.OpenMixer(&device_);
  commands_.ChangeVolume(0, 0, 10, true, true);
  commands_.ChangeVolume(0, 0, 10, true, false);
  commands_.SetMute(0, 0, true, true);
  EXPECT_EQ(shown_.volume_shown,
            (std::vector<std::pair<int, std::wstring>>{{10, L" 4 %"}, {1, L" 0 %"}}));
  EXPECT_EQ(shown_.mute_shown, std::vector<bool>{true});
  EXPECT_TRUE(device_.writes.empty());
}

// Reading the volume fails, so SetMute still shows the mute but skips the write that would need
// that volume.
TEST_F(VolumeCommandsTest, SetMuteWritesNothingWhenTheLineCannotBeRead) {
  Open({30000, 30000});
  device_.failing_reads.insert(device_.ControlId(0, 1, 0));
  commands_.SetMute(0, 1, true, false);
  EXPECT_EQ(shown_.mute_shown, std::vector<bool>{true});
  EXPECT_TRUE(device_.writes.empty());
}

}  // namespace
}  // namespace zorvik
