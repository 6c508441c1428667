// The render endpoints as the endpoint mixer needs them, cut at the COM boundary: the device
// enumerator (IMMDeviceEnumerator), an endpoint (IMMDevice) and its volume
// (IAudioEndpointVolume). The system's implementation wraps those COM interfaces; tests give
// plain objects, so that the endpoint mixer's own logic runs where the system's endpoints
// refuse volume changes (Wine).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controller/core/mixer/mixer_device.h"

namespace zorvik {

// The volume of one render endpoint: its master level as a scalar 0.0..1.0 (Windows' own
// volume slider) and its mute. Every call answers false when it failed; an endpoint that has
// gone away fails them all.
class EndpointVolume {
 public:
  virtual ~EndpointVolume() = default;
  virtual bool GetLevel(float& scalar) = 0;
  virtual bool SetLevel(float scalar) = 0;
  virtual bool GetMute(bool& muted) = 0;
  virtual bool SetMute(bool muted) = 0;
};

class RenderEndpoint {
 public:
  virtual ~RenderEndpoint() = default;
  // The endpoint's id and friendly name; empty when they cannot be read.
  virtual std::wstring Id() = 0;
  virtual std::wstring FriendlyName() = 0;
  // Nothing when the endpoint has no volume to give (or has gone away).
  virtual std::unique_ptr<EndpointVolume> ActivateVolume() = 0;
};

// The system's render endpoints. It owns what the endpoints and volumes it gives out need (for
// COM, the apartment), so they must all be destroyed before it.
class RenderEndpoints {
 public:
  virtual ~RenderEndpoints() = default;
  // The default render endpoint for the console role; nothing when there is none.
  virtual std::unique_ptr<RenderEndpoint> Default() = 0;
  // The active render endpoints in the system's order (the default one among them).
  virtual std::vector<std::unique_ptr<RenderEndpoint>> Active() = 0;
};

// The system's render endpoints through COM, which it initialises (apartment-threaded) on the
// calling thread for its lifetime. Nothing when there is no device enumerator (before Vista).
std::unique_ptr<RenderEndpoints> SystemRenderEndpoints();

// The mixer device over `endpoints` (kept for the device's lifetime): one destination per
// active render endpoint that gives its volume and, with `only_settable`, accepts a volume
// change; the default one first, then the others in the system's order, each once; named by
// its friendly name (its id when it has none); with a mono master volume control, a mute
// control and no source lines. Nothing when no endpoint qualifies, or `endpoints` is null.
std::unique_ptr<MixerDevice> OpenEndpointMixer(std::unique_ptr<RenderEndpoints> endpoints,
                                               bool only_settable = true);

}  // namespace zorvik
