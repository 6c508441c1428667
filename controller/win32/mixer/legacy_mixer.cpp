// The legacy multimedia mixer (mixerOpen and friends).
#include <windows.h>
// windows.h first: mmsystem.h builds on it.
#include <mmsystem.h>

#include <algorithm>
#include <map>
#include <vector>

#include "controller/core/mixer/mixer_values.h"
#include "controller/win32/mixer/system_mixer.h"

namespace zorvik {

namespace {

// What a value read or write needs to know of a control beyond its id.
struct ControlShape {
  DWORD channels = 1;  // 1 for a uniform control, else the line's channel count
  // The control's raw bounds, which map its values to and from the table's 0..65535 scale.
  DWORD minimum = 0;
  DWORD maximum = 0xFFFF;
  bool is_volume = false;
};

// Only the exact volume and mute types are recognised; a kOther control gets no shape, so reads
// and writes on it fail.
MixerControlKind KindOf(DWORD type) {
  if (type == MIXERCONTROL_CONTROLTYPE_VOLUME) return MixerControlKind::kVolume;
  if (type == MIXERCONTROL_CONTROLTYPE_MUTE) return MixerControlKind::kMute;
  return MixerControlKind::kOther;
}

// Shapes are learned while lines are read, so a control's values can be read or written only after
// ReadDestination or ReadSource has listed its line.
class LegacyMixerDevice : public RememberingMixerDevice {
 public:
  LegacyMixerDevice(HMIXER mixer, int destinations) : mixer_(mixer), destinations_(destinations) {}
  // The device owns the handle that OpenLegacyMixer opened and closes it here.
  ~LegacyMixerDevice() override { mixerClose(mixer_); }

  int DestinationCount() override { return destinations_; }

  std::optional<MixerLineInfo> ReadDestination(int destination) override {
    MIXERLINEW line = {};
    line.cbStruct = sizeof(line);
    line.dwDestination = destination;
    return ReadLine(line, MIXER_GETLINEINFOF_DESTINATION);
  }

  std::optional<MixerLineInfo> ReadSource(int destination, int connection) override {
    MIXERLINEW line = {};
    line.cbStruct = sizeof(line);
    line.dwDestination = destination;
    line.dwSource = connection;
    return ReadLine(line, MIXER_GETLINEINFOF_SOURCE);
  }

 private:
  // Reads every channel of the control. When the caller asks for more values than there are
  // channels, the last channel repeats: a uniform control with two values asked gives raw[0] to
  // both. Extra channels beyond the values asked are dropped.
  bool ReadAsStored(uint32_t control, std::span<uint32_t> values) override {
    auto shape = shapes_.find(control);
    if (shape == shapes_.end() || values.empty()) return false;
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> raw(shape->second.channels);
    if (!Details(control, raw, /*write=*/false)) return false;
    for (size_t i = 0; i < values.size(); ++i) {
      values[i] = Value(shape->second, raw[std::min(i, raw.size() - 1)].dwValue);
    }
    return true;
  }

  bool WriteAsGiven(uint32_t control, std::span<const uint32_t> values) override {
    auto shape = shapes_.find(control);
    if (shape == shapes_.end() || values.empty()) return false;
    const ControlShape& s = shape->second;
    std::vector<uint32_t> wanted(values.begin(), values.end());
    if (s.channels > values.size()) {
      // A control takes all its channels or one: the surround channels are written too.
      std::vector<uint32_t> current(s.channels);
      if (!ReadAsStored(control, current)) return false;
      wanted = FitChannels(current, values);
    }
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> raw(s.channels);
    for (size_t i = 0; i < raw.size(); ++i) raw[i].dwValue = Raw(s, wanted[i]);
    return Details(control, raw, /*write=*/true);
  }

  // For mute, any nonzero raw value reads as 1. For volume, the raw value is rescaled from the
  // control's own bounds.
  static uint32_t Value(const ControlShape& shape, DWORD raw) {
    if (!shape.is_volume) return raw != 0 ? 1 : 0;
    return ToTableScale(raw, shape.minimum, shape.maximum);
  }
  static DWORD Raw(const ControlShape& shape, uint32_t value) {
    if (!shape.is_volume) return value != 0 ? 1 : 0;
    return FromTableScale(value, shape.minimum, shape.maximum);
  }

  // The caller fills the line structure, and query picks a destination or a source. As a side
  // effect, every volume and mute control of the line has its shape recorded or refreshed.
  std::optional<MixerLineInfo> ReadLine(MIXERLINEW& line, DWORD query) {
    if (mixerGetLineInfoW(Object(), &line, MIXER_OBJECTF_HMIXER | query) != MMSYSERR_NOERROR) {
      return std::nullopt;
    }
    MixerLineInfo info;
    info.name = line.szName;
    info.channels = static_cast<int>(line.cChannels);
    info.connections = query == MIXER_GETLINEINFOF_DESTINATION ? line.cConnections : 0;
    if (line.cControls == 0) return info;  // asking for no controls is an error

    // MIXER_GETLINECONTROLSF_ALL fills all cControls entries, so the buffer must hold exactly that
    // many.
    std::vector<MIXERCONTROLW> controls(line.cControls);
    MIXERLINECONTROLSW request = {};
    request.cbStruct = sizeof(request);
    request.dwLineID = line.dwLineID;
    request.cControls = line.cControls;
    request.cbmxctrl = sizeof(MIXERCONTROLW);
    request.pamxctrl = controls.data();
    if (mixerGetLineControlsW(Object(), &request,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ALL) !=
        MMSYSERR_NOERROR) {
      return std::nullopt;
    }
    for (const MIXERCONTROLW& control : controls) {
      const MixerControlKind kind = KindOf(control.dwControlType);
      info.controls.push_back({kind, control.dwControlID});
      if (kind == MixerControlKind::kOther) continue;
      // operator[] either inserts a shape or reuses the shape from an earlier read of the same
      // line.
      ControlShape& shape = shapes_[control.dwControlID];
      const bool uniform = (control.fdwControl & MIXERCONTROL_CONTROLF_UNIFORM) != 0;
      // Mute is read and written as one value, as if uniform, which every control allows.
      shape.is_volume = kind == MixerControlKind::kVolume;
      // A non-uniform volume on a stereo line gets 2 channels; a uniform control or a mute gets 1.
      // A line reporting 0 channels still gets 1, so the vectors are never empty and raw.size() -
      // 1 in ReadAsStored cannot wrap.
      shape.channels = uniform || !shape.is_volume ? 1 : std::max<DWORD>(line.cChannels, 1);
      shape.minimum = control.Bounds.dwMinimum;
      shape.maximum = control.Bounds.dwMaximum;
    }
    return info;
  }

  // raw.size() gives the channel count, and cMultipleItems stays 0 from the zero-initialisation.
  // The same request structure serves both the read and the write.
  bool Details(uint32_t control, std::vector<MIXERCONTROLDETAILS_UNSIGNED>& raw, bool write) {
    MIXERCONTROLDETAILS details = {};
    details.cbStruct = sizeof(details);
    details.dwControlID = control;
    details.cChannels = static_cast<DWORD>(raw.size());
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_UNSIGNED);
    details.paDetails = raw.data();
    const DWORD flags = MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE;
    const MMRESULT result = write ? mixerSetControlDetails(Object(), &details, flags)
                                  : mixerGetControlDetailsW(Object(), &details, flags);
    return result == MMSYSERR_NOERROR;
  }

  // The MIXER_OBJECTF_HMIXER flag passed with this handle tells each mixer function what kind of
  // handle it is.
  HMIXEROBJ Object() const { return reinterpret_cast<HMIXEROBJ>(mixer_); }

  HMIXER mixer_;
  int destinations_;
  std::map<uint32_t, ControlShape> shapes_;
};

}  // namespace

std::unique_ptr<MixerDevice> OpenLegacyMixer(unsigned index) {
  if (index >= mixerGetNumDevs()) return nullptr;
  HMIXER mixer = nullptr;
  // No callback is given, so the mixer sends no change notifications.
  if (mixerOpen(&mixer, index, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) return nullptr;
  MIXERCAPSW caps = {};
  // If the caps cannot be read, the open handle is closed here, since no device exists yet to own
  // it.
  if (mixerGetDevCapsW(index, &caps, sizeof(caps)) != MMSYSERR_NOERROR) {
    mixerClose(mixer);
    return nullptr;
  }
  return std::make_unique<LegacyMixerDevice>(mixer, static_cast<int>(caps.cDestinations));
}

}  // namespace zorvik
