// The endpoint mixer over render endpoints played by plain objects: the cases of the system
// mixer test (levels, steps, mute) and what only the endpoints have (several render devices,
// one that goes away, writes they refuse), which the system's endpoints under Wine never reach
// because they refuse every volume change.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/core/mixer/mixer_table.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/testing/recording_indicators.h"
#include "controller/win32/mixer/render_endpoints.h"
#include "controller/win32/mixer/tests/exercise_commands.h"
#include "controller/win32/mixer/tests/fake_render_endpoints.h"

namespace zorvik {
namespace {

using Names = std::vector<std::wstring>;

// The endpoint as the system keeps it, in the table's 0..65535 scale.
LineState Kept(const FakeEndpoint& endpoint) {
  const auto value = static_cast<uint32_t>(std::lround(endpoint.level * 65535.0));
  return {endpoint.muted, value, value};
}

class EndpointMixerTest : public ::testing::Test {
 protected:
  std::unique_ptr<MixerDevice> Open(bool only_settable = true) {
    return OpenEndpointMixer(std::make_unique<FakeRenderEndpoints>(system_), only_settable);
  }

  // The line of destination 0 (the only line it has) as the system keeps `endpoint`.
  static LineReader Seen(const FakeEndpoint& endpoint) {
    return [&endpoint](int source) -> std::optional<LineState> {
      if (source != 0) return std::nullopt;
      return Kept(endpoint);
    };
  }

  std::shared_ptr<FakeAudioSystem> system_ = std::make_shared<FakeAudioSystem>();
};

TEST_F(EndpointMixerTest, VolumeAndMuteCommandsChangeTheDefaultEndpointOnly) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted at first" : "sound on at first");
    system_ = std::make_shared<FakeAudioSystem>();
    FakeEndpoint& other = system_->Add(L"{1}", L"Headphones", 0.25f, true);
    FakeEndpoint& speakers = system_->Add(L"{2}", L"Speakers", 0.75f, muted);
    system_->default_id = L"{2}";
    std::unique_ptr<MixerDevice> device = Open();
    ASSERT_TRUE(device);
    ExerciseCommands(*device, Seen(speakers));
    EXPECT_EQ(other.level, 0.25f);
    EXPECT_TRUE(other.muted);
  }
}

TEST_F(EndpointMixerTest, EachUsableEndpointIsOneMonoDestinationTheDefaultFirst) {
  system_->Add(L"{a}", L"Speakers", 0.1f);
  system_->Add(L"{b}", L"HDMI", 0.2f);
  system_->Add(L"{c}", L"Refuses volume", 0.3f).refuses_level = true;
  system_->Add(L"{d}", L"No volume", 0.4f).gives_volume = false;
  system_->Add(L"{e}", L"", 0.5f);
  system_->default_id = L"{b}";

  struct Case {
    bool only_settable;
    Names destinations;
  };
  for (const Case& c : {Case{true, {L"HDMI", L"Speakers", L"{e}"}},
                        Case{false, {L"HDMI", L"Speakers", L"Refuses volume", L"{e}"}}}) {
    SCOPED_TRACE(c.only_settable);
    std::unique_ptr<MixerDevice> device = Open(c.only_settable);
    ASSERT_TRUE(device);
    MixerTable table;
    table.OpenMixer(device.get());
    ASSERT_TRUE(table.available());
    EXPECT_EQ(table.ListDestinations(), c.destinations);
    ASSERT_EQ(table.rows().size(), c.destinations.size());
    for (size_t d = 0; d < c.destinations.size(); ++d) {
      const MixerRow& row = table.rows()[d];
      EXPECT_EQ(row.destination, static_cast<int>(d));
      EXPECT_EQ(row.source, 0);
      EXPECT_TRUE(row.mono);
      EXPECT_TRUE(row.volume_control && row.mute_control);
      EXPECT_EQ(table.ListSources(static_cast<int>(d)), Names{c.destinations[d]});
    }
  }
  // Trying whether an endpoint takes a volume change leaves its volume as it was.
  const std::vector<float> levels = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(system_->endpoints[i]->level, levels[i]);
}

TEST_F(EndpointMixerTest, CommandsOnASecondDestinationReachItsOwnEndpoint) {
  FakeEndpoint& speakers = system_->Add(L"{a}", L"Speakers", 0.5f);
  FakeEndpoint& hdmi = system_->Add(L"{b}", L"HDMI", 0.5f);
  system_->default_id = L"{a}";
  std::unique_ptr<MixerDevice> device = Open();
  MixerTable table;
  table.OpenMixer(device.get());
  RecordingIndicators shown;
  VolumeCommands commands(table, shown);

  commands.ChangeVolume(1, 0, 200, false, false);
  commands.SetMute(1, 0, true, false);
  EXPECT_NEAR(Kept(hdmi).left, 200 * 256, kOneStep);
  EXPECT_TRUE(hdmi.muted);
  EXPECT_EQ(speakers.level, 0.5f);
  EXPECT_FALSE(speakers.muted);
  ASSERT_EQ(shown.volume_shown.size(), 1u);
  EXPECT_EQ(shown.volume_shown[0].second, L"HDMI 78 %");
}

TEST_F(EndpointMixerTest, DefaultEndpointMissingOrUnusableLeavesTheSystemOrder) {
  system_->Add(L"{a}", L"Speakers");
  system_->Add(L"{b}", L"HDMI");
  for (const std::wstring default_id : {L"", L"{gone}", L"{b}"}) {
    SCOPED_TRACE(std::string(default_id.begin(), default_id.end()));
    system_->default_id = default_id;
    system_->endpoints[1]->refuses_level = default_id == L"{b}";
    std::unique_ptr<MixerDevice> device = Open();
    MixerTable table;
    table.OpenMixer(device.get());
    EXPECT_EQ(table.ListDestinations(),
              default_id == L"{b}" ? Names{L"Speakers"} : (Names{L"Speakers", L"HDMI"}));
  }
}

TEST_F(EndpointMixerTest, NoUsableEndpointGivesNoDevice) {
  EXPECT_FALSE(OpenEndpointMixer(nullptr));
  EXPECT_FALSE(Open());  // no endpoint at all

  system_->Add(L"{a}", L"Refuses volume").refuses_level = true;
  system_->Add(L"{b}", L"No volume").gives_volume = false;
  system_->Add(L"{c}", L"Gone").present = false;
  system_->default_id = L"{a}";
  EXPECT_FALSE(Open());
  std::unique_ptr<MixerDevice> all = Open(/*only_settable=*/false);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->DestinationCount(), 1);
}

// An endpoint unplugged after start-up: its calls fail from then on. The commands on it show
// their indicators and change nothing; the other endpoints go on working.
TEST_F(EndpointMixerTest, EndpointThatGoesAwayIsLeftAsItWas) {
  FakeEndpoint& usb = system_->Add(L"{usb}", L"USB", 0.5f);
  FakeEndpoint& speakers = system_->Add(L"{a}", L"Speakers", 100 * 256 / 65535.0f);
  system_->default_id = L"{usb}";
  std::unique_ptr<MixerDevice> device = Open();
  MixerTable table;
  table.OpenMixer(device.get());
  ASSERT_EQ(table.ListDestinations(), (Names{L"USB", L"Speakers"}));
  RecordingIndicators shown;
  VolumeCommands commands(table, shown);

  usb.present = false;
  EXPECT_FALSE(table.GetLine(0, 0));
  commands.ChangeVolume(0, 0, 10, true, true);
  commands.ChangeVolume(0, 0, 100, false, false);
  commands.SetMute(0, 0, true, true);
  commands.SetMute(0, 0, true, false);
  EXPECT_EQ(usb.level, 0.5f);
  EXPECT_FALSE(usb.muted);
  ASSERT_EQ(shown.volume_shown.size(), 2u);
  EXPECT_EQ(shown.volume_shown[0].first, 10);  // from level 0: the line cannot be read
  EXPECT_EQ(shown.mute_shown, (std::vector<bool>{true, true}));

  commands.ChangeVolume(1, 0, 10, true, true);
  EXPECT_NEAR(Kept(speakers).left, 110 * 256, kOneStep);

  usb.present = true;  // back again: the endpoint mixer still holds its volume
  commands.SetMute(0, 0, true, false);
  EXPECT_TRUE(usb.muted);
}

// The table writes the volume first and the mute only when the volume was written, so a
// refused volume write leaves the mute too; a refused mute write leaves the volume as read.
TEST_F(EndpointMixerTest, RefusedWriteChangesNothingItShouldNot) {
  struct Case {
    const char* what;
    bool refuses_level, refuses_mute;
    uint32_t level_after_set_200;  // from 0.5 (32768 of 65535)
    bool muted_after_mute;         // from sound on
  };
  for (const Case& c : {Case{"level refused", true, false, 32768, false},
                        Case{"mute refused", false, true, 200 * 256, false},
                        Case{"both refused", true, true, 32768, false},
                        Case{"none refused", false, false, 200 * 256, true}}) {
    SCOPED_TRACE(c.what);
    system_ = std::make_shared<FakeAudioSystem>();
    FakeEndpoint& speakers = system_->Add(L"{a}", L"Speakers", 0.5f);
    system_->default_id = L"{a}";
    std::unique_ptr<MixerDevice> device = Open();
    MixerTable table;
    table.OpenMixer(device.get());
    RecordingIndicators shown;
    VolumeCommands commands(table, shown);
    speakers.refuses_level = c.refuses_level;
    speakers.refuses_mute = c.refuses_mute;

    commands.SetMute(0, 0, true, false);
    EXPECT_EQ(speakers.muted, c.muted_after_mute);
    EXPECT_NEAR(Kept(speakers).left, 32768, kOneStep);  // written back as read, or not at all
    commands.ChangeVolume(0, 0, 200, false, false);
    EXPECT_NEAR(Kept(speakers).left, c.level_after_set_200, kOneStep);
    EXPECT_EQ(speakers.muted, c.muted_after_mute);
    EXPECT_EQ(shown.volume_shown.size(), 1u);
    EXPECT_EQ(shown.mute_shown.size(), 1u);
  }
}

// An endpoint whose hardware keeps the level in coarse steps reads back a little below what
// was written; relative steps must still move by the whole amount each time.
TEST_F(EndpointMixerTest, CoarseEndpointStepsByTheWholeAmount) {
  FakeEndpoint& speakers = system_->Add(L"{a}", L"Speakers", 0.5f);
  speakers.steps = 100;
  system_->default_id = L"{a}";
  std::unique_ptr<MixerDevice> device = Open();
  MixerTable table;
  table.OpenMixer(device.get());
  RecordingIndicators shown;
  VolumeCommands commands(table, shown);
  commands.ChangeVolume(0, 0, 100, false, false);
  commands.ChangeVolume(0, 0, 10, true, true);
  commands.ChangeVolume(0, 0, 10, true, true);
  commands.ChangeVolume(0, 0, 30, true, false);
  std::vector<int> levels;
  for (const auto& [level, text] : shown.volume_shown) levels.push_back(level);
  EXPECT_EQ(levels, (std::vector<int>{100, 110, 120, 90}));
  EXPECT_EQ(speakers.level, 0.35f);  // 90 * 256 / 65535 = 0.3516, kept as 35 of 100 steps
}

// The system's volumes must be released before the enumerator that owns their apartment, both
// those the mixer keeps and those of endpoints it passed over.
TEST_F(EndpointMixerTest, VolumesAreReleasedBeforeTheEnumerator) {
  system_->Add(L"{a}", L"Speakers");
  system_->Add(L"{b}", L"Refuses volume").refuses_level = true;
  system_->default_id = L"{a}";
  std::unique_ptr<MixerDevice> device = Open();
  ASSERT_TRUE(device);
  EXPECT_EQ(system_->live_volumes, 1);  // the default endpoint's; the passed-over ones are gone
  device.reset();
  EXPECT_EQ(system_->volumes_alive_when_enumerator_ended, 0);
  EXPECT_EQ(system_->live_volumes, 0);
}

}  // namespace
}  // namespace zorvik
