/*
 * Tests of MixerTable against FakeMixerDevice. The fixture sets up two destinations with lines of
 * stereo, mono and no controls; the tests check the rows and name lists built, which controls a
 * row takes, that a failed open leaves the table unavailable with nothing written, and which
 * controls SetLine and GetLine reach, with how many channels and in what order.
 */
#include "controller/core/mixer/mixer_table.h"

#include <gtest/gtest.h>

#include "controller/core/testing/fake_mixer_device.h"

namespace zorvik {
namespace {

using Names = std::vector<std::wstring>;

// Two destinations: "Master" (stereo, three sources, the second without controls) and a mono
// "Record" line with volume only.
class MixerTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the GetLine expectations below read them: source number (0 for the destination line),
    // volume values by channel, and mute state, with nullopt meaning no mute control.
    device_.AddLine(0, L"Master", {65535, 0}, false);
    device_.AddLine(1, L"Wave", {1000, 2000}, true);
    device_.AddLine(2, L"Aux", {}, std::nullopt);
    device_.AddLine(3, L"Mic", {512}, std::nullopt);
    device_.AddLine(0, L"Record", {4096}, std::nullopt);
  }

  FakeMixerDevice device_;
  MixerTable table_;
};

TEST_F(MixerTableTest, ListsDestinationsAndSourcesAlignedWithSourceNumbers) {
  table_.OpenMixer(&device_);
  ASSERT_TRUE(table_.available());
  EXPECT_EQ(table_.ListDestinations(), (Names{L"Master", L"Record"}));
  // Aux, source 2, has no controls and so appears as an empty name in its position.
  EXPECT_EQ(table_.ListSources(0), (Names{L"Master", L"Wave", L"", L"Mic"}));
  EXPECT_EQ(table_.ListSources(1), (Names{L"Record"}));
  // There is no destination 2.
  EXPECT_TRUE(table_.ListSources(2).empty());

  const std::vector<MixerRow>& rows = table_.rows();
  // Four rows for Master and its three sources, one for Record.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].destination, 0);
  EXPECT_EQ(rows[3].source, 3);
  EXPECT_EQ(rows[4].destination, 1);
  EXPECT_EQ(rows[4].source, 0);
  EXPECT_FALSE(rows[0].mono);
  EXPECT_TRUE(rows[3].mono);
  EXPECT_FALSE(rows[2].has_controls);
}

TEST_F(MixerTableTest, TakesFirstMuteAndLastVolumeControl) {
  // Record's destination line, which becomes row 4.
  FakeMixerDevice::Line& line = device_.destinations[1][0];
  const uint32_t first_volume = device_.ControlId(1, 0, 0);
  const uint32_t first_mute = device_.AddControl(line, MixerControlKind::kMute, {0});
  device_.AddControl(line, MixerControlKind::kOther, {7});
  device_.AddControl(line, MixerControlKind::kMute, {1});
  const uint32_t last_volume = device_.AddControl(line, MixerControlKind::kVolume, {9});
  table_.OpenMixer(&device_);
  const MixerRow& row = table_.rows()[4];
  EXPECT_NE(first_volume, last_volume);
  EXPECT_EQ(row.volume_control, last_volume);
  // The first mute, set up with 0, is kept over the later one with 1, while the volume added last
  // replaces the original one.
  EXPECT_EQ(row.mute_control, first_mute);
}

TEST_F(MixerTableTest, AnyLineReadFailureLeavesTableUnavailable) {
  // Failures at Master itself, at its last source, and at Record, which comes after all of
  // Master's rows were added and must drop them too.
  for (auto [d, s] : {std::pair{0, 0}, {0, 3}, {1, 0}}) {
    SCOPED_TRACE(testing::Message() << d << "," << s);
    // A copy, so the fixture's device_ stays unbroken for the next case.
    FakeMixerDevice device = device_;
    device.destinations[d][s].fails = true;
    table_.OpenMixer(&device);
    EXPECT_FALSE(table_.available());
    EXPECT_TRUE(table_.rows().empty());
    EXPECT_TRUE(table_.ListDestinations().empty());
    EXPECT_TRUE(table_.ListSources(0).empty());
    EXPECT_FALSE(table_.GetLine(0, 0));
    EXPECT_FALSE(table_.SetLine(0, 0, true, 1, 1));
    // The refused SetLine reached no control of the device.
    EXPECT_TRUE(device.writes.empty());
  }
  table_.OpenMixer(nullptr);
  EXPECT_FALSE(table_.available());
}

// Opening again must drop Master and Record rather than append to them.
TEST_F(MixerTableTest, ReopeningReplacesTheRows) {
  table_.OpenMixer(&device_);
  FakeMixerDevice other;
  other.AddLine(0, L"Speakers", {1}, false);
  table_.OpenMixer(&other);
  EXPECT_EQ(table_.ListDestinations(), (Names{L"Speakers"}));
}

TEST_F(MixerTableTest, GetLineReadsMonoAsOneChannelAndStereoAsTwo) {
  table_.OpenMixer(&device_);
  auto master = table_.GetLine(0, 0);
  ASSERT_TRUE(master);
  EXPECT_EQ(master->left, 65535u);
  EXPECT_EQ(master->right, 0u);
  EXPECT_FALSE(master->mute);

  auto wave = table_.GetLine(0, 1);
  ASSERT_TRUE(wave);
  EXPECT_TRUE(wave->mute);
  EXPECT_EQ(wave->left, 1000u);
  EXPECT_EQ(wave->right, 2000u);

  auto mic = table_.GetLine(0, 3);
  ASSERT_TRUE(mic);
  EXPECT_EQ(mic->left, 512u);
  EXPECT_EQ(mic->right, 512u);

  auto aux = table_.GetLine(0, 2);  // no controls: nothing to read, nothing failed
  ASSERT_TRUE(aux);
  EXPECT_EQ(aux->left, 0u);
}

TEST_F(MixerTableTest, GetLineFailsForMissingRowsAndFailedReads) {
  table_.OpenMixer(&device_);
  // Master has only three sources, so source 4 has no row.
  EXPECT_FALSE(table_.GetLine(0, 4));
  EXPECT_FALSE(table_.GetLine(2, 0));
  EXPECT_FALSE(table_.GetLine(-1, 0));
  device_.failing_reads.insert(device_.ControlId(0, 1, 1));  // Wave's mute
  EXPECT_FALSE(table_.GetLine(0, 1));
  // Assigning replaces the set, so only Master's volume read fails now.
  device_.failing_reads = {device_.ControlId(0, 0, 0)};  // Master's volume
  EXPECT_FALSE(table_.GetLine(0, 0));
}

TEST_F(MixerTableTest, SetLineWritesVolumeThenMute) {
  table_.OpenMixer(&device_);
  const uint32_t volume = device_.ControlId(0, 1, 0);
  const uint32_t mute = device_.ControlId(0, 1, 1);
  EXPECT_TRUE(table_.SetLine(0, 1, false, 300, 400));
  ASSERT_EQ(device_.writes.size(), 2u);
  // The volume with both channels is written first, then the mute as 0.
  EXPECT_EQ(device_.writes[0], (std::pair{volume, std::vector<uint32_t>{300, 400}}));
  EXPECT_EQ(device_.writes[1], (std::pair{mute, std::vector<uint32_t>{0}}));

  device_.writes.clear();
  // Mic is mono with no mute control: only the left 700 is written and the mute request has no
  // effect.
  EXPECT_TRUE(table_.SetLine(0, 3, true, 700, 900));  // mono, no mute control
  ASSERT_EQ(device_.writes.size(), 1u);
  EXPECT_EQ(device_.writes[0].second, (std::vector<uint32_t>{700}));
}

TEST_F(MixerTableTest, SetLineStopsWhenVolumeWriteFails) {
  table_.OpenMixer(&device_);
  device_.failing_writes.insert(device_.ControlId(0, 1, 0));
  EXPECT_FALSE(table_.SetLine(0, 1, false, 1, 1));
  EXPECT_TRUE(device_.writes.empty());
  // The mute keeps the muted value it was set up with.
  EXPECT_EQ(device_.values[device_.ControlId(0, 1, 1)], (std::vector<uint32_t>{1}));

  device_.failing_writes = {device_.ControlId(0, 1, 1)};
  // False although the volume was written, since SetLine returns the mute write's result.
  EXPECT_FALSE(table_.SetLine(0, 1, false, 1, 1));  // volume written, mute refused

  // Source 9 has no row, so nothing is written.
  EXPECT_FALSE(table_.SetLine(0, 9, false, 1, 1));
}

}  // namespace
}  // namespace zorvik
