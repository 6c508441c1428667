// Runs against the machine's real mixer (under Wine: the ALSA null device): every change is
// read back the way another program would see it (through the mixer functions themselves, or
// a new device that never wrote), and the mixer is restored after.
#include "controller/win32/mixer/system_mixer.h"

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: mmsystem.h builds on it.
#include <mmsystem.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/core/mixer/mixer_table.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/testing/recording_indicators.h"
#include "controller/win32/mixer/tests/exercise_commands.h"

namespace zorvik {
namespace {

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

// Through a new device of the kind under test, which has written nothing and so remembers
// nothing.
LineReader ThroughANewDevice(std::function<std::unique_ptr<MixerDevice>()> open) {
  return [open](int source) -> std::optional<LineState> {
    std::unique_ptr<MixerDevice> device = open();
    if (!device) return std::nullopt;
    MixerTable table;
    table.OpenMixer(device.get());
    return table.GetLine(0, source);
  };
}

// Legacy mixer 0 straight through the mixer functions, with a handle of its own: lines found by
// their own destination and source numbers, volumes scaled from the control's bounds to
// 0..65535 here, so that neither the device's control ids nor its scaling are taken on trust.
class LegacyMixerApi {
 public:
  LegacyMixerApi() {
    if (mixerOpen(&mixer_, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) mixer_ = nullptr;
  }
  ~LegacyMixerApi() {
    if (mixer_) mixerClose(mixer_);
  }

  std::optional<LineState> Read(int source) {
    MIXERLINEW line;
    std::optional<MIXERCONTROLW> volume, mute;
    if (!Find(source, line, volume, mute)) return std::nullopt;
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> raw(Channels(line, *volume));
    MIXERCONTROLDETAILS_UNSIGNED muted = {};
    if (!Details(volume->dwControlID, raw.data(), raw.size(), /*write=*/false) ||
        !Details(mute->dwControlID, &muted, 1, /*write=*/false)) {
      return std::nullopt;
    }
    const auto scaled = [&](DWORD value) {
      const double range = volume->Bounds.dwMaximum - volume->Bounds.dwMinimum;
      return static_cast<uint32_t>((value - volume->Bounds.dwMinimum) * 65535.0 / range + 0.5);
    };
    return LineState{muted.dwValue != 0, scaled(raw.front().dwValue), scaled(raw.back().dwValue)};
  }

  // Whether the line's volume takes a raw value written straight to it and keeps it (Wine's
  // source lines accept every write and go on reading 0). Leaves the volume as it was.
  bool KeepsVolume(int source) {
    MIXERLINEW line;
    std::optional<MIXERCONTROLW> volume, mute;
    if (!Find(source, line, volume, mute)) return false;
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> original(Channels(line, *volume));
    if (!Details(volume->dwControlID, original.data(), original.size(), false)) return false;
    const DWORD middle = volume->Bounds.dwMinimum / 2 + volume->Bounds.dwMaximum / 2;
    const DWORD probe =
        original.front().dwValue < middle ? volume->Bounds.dwMaximum : volume->Bounds.dwMinimum;
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> written(original.size(), {probe});
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> read(original.size());
    const bool kept = Details(volume->dwControlID, written.data(), written.size(), true) &&
                      Details(volume->dwControlID, read.data(), read.size(), false) &&
                      read.front().dwValue == probe;
    Details(volume->dwControlID, original.data(), original.size(), true);
    return kept;
  }

 private:
  bool Find(int source, MIXERLINEW& line, std::optional<MIXERCONTROLW>& volume,
            std::optional<MIXERCONTROLW>& mute) {
    line = {};
    line.cbStruct = sizeof(line);
    line.dwDestination = 0;
    line.dwSource = source - 1;
    const DWORD which = source == 0 ? MIXER_GETLINEINFOF_DESTINATION : MIXER_GETLINEINFOF_SOURCE;
    if (!mixer_ ||
        mixerGetLineInfoW(Object(), &line, MIXER_OBJECTF_HMIXER | which) != MMSYSERR_NOERROR) {
      return false;
    }
    volume = Control(line, MIXERCONTROL_CONTROLTYPE_VOLUME);
    mute = Control(line, MIXERCONTROL_CONTROLTYPE_MUTE);
    return volume && mute;
  }

  std::optional<MIXERCONTROLW> Control(const MIXERLINEW& line, DWORD type) {
    MIXERCONTROLW control = {};
    MIXERLINECONTROLSW request = {};
    request.cbStruct = sizeof(request);
    request.dwLineID = line.dwLineID;
    request.dwControlType = type;
    request.cControls = 1;
    request.cbmxctrl = sizeof(control);
    request.pamxctrl = &control;
    if (mixerGetLineControlsW(Object(), &request,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
        MMSYSERR_NOERROR) {
      return std::nullopt;
    }
    return control;
  }

  static size_t Channels(const MIXERLINEW& line, const MIXERCONTROLW& control) {
    const bool uniform = (control.fdwControl & MIXERCONTROL_CONTROLF_UNIFORM) != 0;
    return uniform ? 1 : std::max<DWORD>(line.cChannels, 1);
  }

  bool Details(DWORD control, MIXERCONTROLDETAILS_UNSIGNED* values, size_t channels, bool write) {
    MIXERCONTROLDETAILS details = {};
    details.cbStruct = sizeof(details);
    details.dwControlID = control;
    details.cChannels = static_cast<DWORD>(channels);
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_UNSIGNED);
    details.paDetails = values;
    const DWORD flags = MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE;
    return (write ? mixerSetControlDetails(Object(), &details, flags)
                  : mixerGetControlDetailsW(Object(), &details, flags)) == MMSYSERR_NOERROR;
  }

  HMIXEROBJ Object() const { return reinterpret_cast<HMIXEROBJ>(mixer_); }

  HMIXER mixer_ = nullptr;
};

TEST(SystemMixerTest, VolumeAndMuteCommandsChangeTheRealMixer) {
  std::unique_ptr<MixerDevice> device = OpenSystemMixer();
  ASSERT_TRUE(device);
  const bool endpoints = OpenEndpointMixer() != nullptr;
  std::cout << "system mixer: " << (endpoints ? "render endpoints" : "legacy mixer") << std::endl;
  ExerciseCommands(*device, ThroughANewDevice(OpenSystemMixer));
}

TEST(SystemMixerTest, LegacyMixerDrivesItsFirstDestination) {
  std::unique_ptr<MixerDevice> device = OpenLegacyMixer(0);
  ASSERT_TRUE(device);
  MixerTable table;
  table.OpenMixer(device.get());
  PrintLines("legacy mixer", table);
  LegacyMixerApi api;
  const LineReader seen = [&api](int source) { return api.Read(source); };
  ExerciseCommands(*device, seen);
  for (const MixerRow& row : table.rows()) {
    if (row.destination == 0 && row.source > 0 && row.volume_control && row.mute_control) {
      SCOPED_TRACE(row.source);
      const bool keeps = api.KeepsVolume(row.source);
      if (!keeps) {
        std::cout << "line " << row.source << " ignores writes: only the others are checked"
                  << std::endl;
      }
      ExerciseCommands(*device, seen, row.source, keeps);
    }
  }
}

TEST(SystemMixerTest, EndpointMixerDrivesTheDefaultRenderEndpoint) {
  std::unique_ptr<MixerDevice> device = OpenEndpointMixer();
  if (!device) GTEST_SKIP() << "no render endpoint whose volume can be set";
  MixerTable table;
  table.OpenMixer(device.get());
  PrintLines("render endpoints", table);
  ExerciseCommands(*device, ThroughANewDevice([] { return OpenEndpointMixer(); }));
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
  const LineReader seen = ThroughANewDevice([] { return OpenEndpointMixer(false); });
  const std::optional<LineState> before = seen(0);
  ASSERT_TRUE(before);
  RecordingIndicators shown;
  VolumeCommands commands(table, shown);
  commands.ChangeVolume(0, 0, 100, false, false);
  const std::optional<LineState> after = seen(0);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->left, before->left);
  EXPECT_EQ(shown.volume_shown.size(), 1u);

  // The mute is written only after the volume, so it stays too.
  commands.SetMute(0, 0, true, /*toggle=*/true);
  ExpectMute(seen(0), before->mute);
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
