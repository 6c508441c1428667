// The render endpoints' volume (Windows Vista and later) as a mixer device: the system's own
// volume and mute, which the legacy mixer functions no longer reach.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/mixer/mixer_values.h"
#include "controller/win32/mixer/render_endpoints.h"

namespace zorvik {

namespace {

// Each endpoint has two controls; the ids say which endpoint and which control.
constexpr uint32_t kVolumeControl = 0;
constexpr uint32_t kMuteControl = 1;

struct Endpoint {
  std::wstring id;
  std::wstring name;
  std::unique_ptr<EndpointVolume> volume;
};

// Whether the endpoint's volume can be set, tried by writing back its current level: Wine's
// endpoints, for one, answer reads but refuse every volume change.
bool AcceptsVolume(EndpointVolume& volume) {
  float scalar = 0;
  return volume.GetLevel(scalar) && volume.SetLevel(scalar);
}

std::optional<Endpoint> OpenEndpoint(RenderEndpoint& device, bool only_settable) {
  Endpoint endpoint;
  endpoint.volume = device.ActivateVolume();
  if (!endpoint.volume || (only_settable && !AcceptsVolume(*endpoint.volume))) {
    return std::nullopt;
  }
  endpoint.id = device.Id();
  endpoint.name = device.FriendlyName();
  if (endpoint.name.empty()) endpoint.name = endpoint.id;
  return endpoint;
}

// The default endpoint first, then the others in the system's order.
std::vector<Endpoint> OpenEndpoints(RenderEndpoints& devices, bool only_settable) {
  std::vector<Endpoint> endpoints;
  std::wstring default_id;
  if (std::unique_ptr<RenderEndpoint> device = devices.Default()) {
    if (std::optional<Endpoint> endpoint = OpenEndpoint(*device, only_settable)) {
      default_id = endpoint->id;
      endpoints.push_back(std::move(*endpoint));
    }
  }
  for (const std::unique_ptr<RenderEndpoint>& device : devices.Active()) {
    if (!device) continue;
    std::optional<Endpoint> endpoint = OpenEndpoint(*device, only_settable);
    if (endpoint && (default_id.empty() || endpoint->id != default_id)) {
      endpoints.push_back(std::move(*endpoint));
    }
  }
  return endpoints;
}

class EndpointMixerDevice : public RememberingMixerDevice {
 public:
  EndpointMixerDevice(std::unique_ptr<RenderEndpoints> devices, std::vector<Endpoint> endpoints)
      : devices_(std::move(devices)), endpoints_(std::move(endpoints)) {}

  int DestinationCount() override { return static_cast<int>(endpoints_.size()); }

  std::optional<MixerLineInfo> ReadDestination(int destination) override {
    if (destination < 0 || destination >= DestinationCount()) return std::nullopt;
    MixerLineInfo line;
    line.name = endpoints_[destination].name;
    line.channels = 1;  // the master volume: Windows' own volume slider, balance kept
    line.controls = {{MixerControlKind::kVolume, ControlId(destination, kVolumeControl)},
                     {MixerControlKind::kMute, ControlId(destination, kMuteControl)}};
    return line;
  }

  std::optional<MixerLineInfo> ReadSource(int, int) override { return std::nullopt; }

 private:
  bool ReadAsStored(uint32_t control, std::span<uint32_t> values) override {
    EndpointVolume* volume = Volume(control);
    if (volume == nullptr || values.empty()) return false;
    uint32_t value = 0;
    if (control % 2 == kVolumeControl) {
      float scalar = 0;
      if (!volume->GetLevel(scalar)) return false;
      value = static_cast<uint32_t>(std::lround(std::clamp(scalar, 0.0f, 1.0f) * 65535.0f));
    } else {
      bool muted = false;
      if (!volume->GetMute(muted)) return false;
      value = muted ? 1 : 0;
    }
    std::fill(values.begin(), values.end(), value);
    return true;
  }

  bool WriteAsGiven(uint32_t control, std::span<const uint32_t> values) override {
    EndpointVolume* volume = Volume(control);
    if (volume == nullptr || values.empty()) return false;
    if (control % 2 == kVolumeControl) {
      return volume->SetLevel(std::min<uint32_t>(values[0], 0xFFFF) / 65535.0f);
    }
    return volume->SetMute(values[0] != 0);
  }

  static uint32_t ControlId(int destination, uint32_t control) {
    return static_cast<uint32_t>(destination) * 2 + control;
  }
  EndpointVolume* Volume(uint32_t control) const {
    const size_t endpoint = control / 2;
    return endpoint < endpoints_.size() ? endpoints_[endpoint].volume.get() : nullptr;
  }

  // Declared first, destroyed last: the volumes are released while what they need still lives.
  std::unique_ptr<RenderEndpoints> devices_;
  std::vector<Endpoint> endpoints_;
};

}  // namespace

std::unique_ptr<MixerDevice> OpenEndpointMixer(std::unique_ptr<RenderEndpoints> devices,
                                               bool only_settable) {
  if (!devices) return nullptr;
  std::vector<Endpoint> endpoints = OpenEndpoints(*devices, only_settable);
  if (endpoints.empty()) return nullptr;
  return std::make_unique<EndpointMixerDevice>(std::move(devices), std::move(endpoints));
}

}  // namespace zorvik
