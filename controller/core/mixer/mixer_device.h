// The raw audio mixer as the mixer table reads it: destination lines, each with its source
// lines, and the volume and mute controls of every line. One implementation per kind of
// system mixer (the render endpoints, the legacy mixer); tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorvik {

enum class MixerControlKind { kVolume, kMute, kOther };

struct MixerControlInfo {
  MixerControlKind kind = MixerControlKind::kOther;
  uint32_t id = 0;
};

struct MixerLineInfo {
  std::wstring name;
  int channels = 1;
  // How many source lines a destination line has; 0 for a source line.
  int connections = 0;
  std::vector<MixerControlInfo> controls;
};

class MixerDevice {
 public:
  virtual ~MixerDevice() = default;

  virtual int DestinationCount() = 0;
  // Nothing when the line cannot be read (its controls included).
  virtual std::optional<MixerLineInfo> ReadDestination(int destination) = 0;
  virtual std::optional<MixerLineInfo> ReadSource(int destination, int connection) = 0;

  // Volume values are 0..65535, one per asked channel (values.size(): 1 or 2; channel 0 is
  // left); a mute control has one value, non-zero when muted. False when the call failed.
  virtual bool ReadControl(uint32_t control, std::span<uint32_t> values) = 0;
  virtual bool WriteControl(uint32_t control, std::span<const uint32_t> values) = 0;
};

}  // namespace zorvik
