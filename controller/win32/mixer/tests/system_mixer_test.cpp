// Runs against the machine's real mixer (under Wine: the ALSA null device): every change is
// read back through the table and through the raw device, and the mixer is restored after.
#include "controller/win32/mixer/system_mixer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>

#include "controller/core/mixer/mixer_table.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/testing/recording_indicators.h"

namespace zorvik {
namespace {

using Values = std::vector<uint32_t>;

std::string Utf8(const std::wstring& text) {
  std::string result(text.size() * 3, '\0');
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          static_cast<int>(result.size()), nullptr, nullptr);
  result.resize(size > 0 ? size : 0);
  return result;
}

// What the table holds, for the test log (this is how the lines under Wine were measured).
void PrintLines(const char* what, const MixerTable& table) {
  std::cout << what << ":";
  for (const MixerRow& row : table.rows()) {
    std::cout << " [" << row.destination << "," << row.source << " \"" << Utf8(row.name) << "\""
              << (row.mono ? " mono" : " stereo") << (row.volume_control ? " volume" : "")
              << (row.mute_control ? " mute" : "") << "]";
  }
  std::cout << std::endl;
}

Values RawVolume(MixerDevice& device, const MixerRow& row) {
  Values values(row.mono ? 1 : 2);
  EXPECT_TRUE(device.ReadControl(*row.volume_control, values));
  return values;
}

bool RawMute(MixerDevice& device, const MixerRow& row) {
  uint32_t value = 7;
  EXPECT_TRUE(device.ReadControl(*row.mute_control, std::span<uint32_t>(&value, 1)));
  return value != 0;
}

// The volume and mute commands on a line of the first destination (by default the
// destination line itself, which the remote's mute button toggles), checked through the table,
// the raw device and the indicators.
void ExerciseCommands(MixerDevice& device, int source = 0) {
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
    const uint32_t value = step.level * 256;
    std::optional<LineState> state = table.GetLine(0, source);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->left, value);
    EXPECT_EQ(state->right, value);
    EXPECT_EQ(state->mute, original->mute);
    EXPECT_EQ(RawVolume(device, line), Values(line.mono ? 1 : 2, value));
  }

  commands.SetMute(0, source, true, /*toggle=*/true);
  EXPECT_EQ(RawMute(device, line), !original->mute);
  commands.SetMute(0, source, true, /*toggle=*/false);
  EXPECT_TRUE(RawMute(device, line));
  commands.SetMute(0, source, true, /*toggle=*/true);
  std::optional<LineState> state = table.GetLine(0, source);
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->mute);
  EXPECT_EQ(state->left, 65280u);  // muting leaves the volume as it was
  EXPECT_EQ(state->right, 65280u);
  EXPECT_EQ(shown.mute_shown, (std::vector<bool>{!original->mute, true, false}));

  EXPECT_TRUE(table.SetLine(0, source, original->mute, original->left, original->right));
}

TEST(SystemMixerTest, VolumeAndMuteCommandsChangeTheRealMixer) {
  std::unique_ptr<MixerDevice> device = OpenSystemMixer();
  ASSERT_TRUE(device);
  const bool endpoints = OpenEndpointMixer() != nullptr;
  std::cout << "system mixer: " << (endpoints ? "render endpoints" : "legacy mixer") << std::endl;
  ExerciseCommands(*device);
}

TEST(SystemMixerTest, LegacyMixerDrivesItsFirstDestination) {
  std::unique_ptr<MixerDevice> device = OpenLegacyMixer(0);
  ASSERT_TRUE(device);
  MixerTable table;
  table.OpenMixer(device.get());
  PrintLines("legacy mixer", table);
  ExerciseCommands(*device);
  for (const MixerRow& row : table.rows()) {
    if (row.destination == 0 && row.source > 0 && row.volume_control && row.mute_control) {
      SCOPED_TRACE(row.source);
      ExerciseCommands(*device, row.source);
    }
  }
}

TEST(SystemMixerTest, EndpointMixerDrivesTheDefaultRenderEndpoint) {
  std::unique_ptr<MixerDevice> device = OpenEndpointMixer();
  if (!device) GTEST_SKIP() << "no render endpoint whose volume can be set";
  MixerTable table;
  table.OpenMixer(device.get());
  PrintLines("render endpoints", table);
  ExerciseCommands(*device);
}

// Wine 8 has a render endpoint whose master volume reads 1.0 and refuses every change: the
// system mixer must not pick it, for neither the volume nor the mute command would act.
TEST(SystemMixerTest, EndpointThatRefusesVolumeIsListedButNotPicked) {
  std::unique_ptr<MixerDevice> device = OpenEndpointMixer(/*only_settable=*/false);
  if (!device) GTEST_SKIP() << "no render endpoint on this system";
  if (OpenEndpointMixer()) GTEST_SKIP() << "this system's endpoints accept volume changes";
  MixerTable table;
  table.OpenMixer(device.get());
  PrintLines("render endpoints refusing volume", table);
  ASSERT_TRUE(table.available());
  for (const MixerRow& row : table.rows()) {
    EXPECT_EQ(row.source, 0);  // no source lines, one mono master volume and a mute
    EXPECT_TRUE(row.mono);
    EXPECT_TRUE(row.volume_control && row.mute_control);
    EXPECT_FALSE(row.name.empty());
  }
  const std::optional<LineState> before = table.GetLine(0, 0);
  ASSERT_TRUE(before);
  RecordingIndicators shown;
  VolumeCommands commands(table, shown);
  commands.ChangeVolume(0, 0, 100, false, false);
  const std::optional<LineState> after = table.GetLine(0, 0);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->left, before->left);
  EXPECT_EQ(shown.volume_shown.size(), 1u);

  // The mute is written only after the volume, so it stays too.
  commands.SetMute(0, 0, true, /*toggle=*/true);
  EXPECT_EQ(RawMute(*device, table.rows()[0]), before->mute);
  EXPECT_EQ(shown.mute_shown, std::vector<bool>{!before->mute});
}

TEST(SystemMixerTest, MissingMixerGivesNoDevice) {
  EXPECT_FALSE(OpenLegacyMixer(1000));
  MixerTable table;
  table.OpenMixer(OpenLegacyMixer(1000).get());
  EXPECT_FALSE(table.available());
}

}  // namespace
}  // namespace zorvik
