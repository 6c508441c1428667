/*
 * Opens the endpoint mixer over the system's render endpoints, and falls back to legacy mixer 0
 * when no endpoint qualifies.
 */
#include "controller/win32/mixer/system_mixer.h"

#include "controller/win32/mixer/render_endpoints.h"

namespace zorvik {

std::unique_ptr<MixerDevice> OpenEndpointMixer(bool only_settable) {
  return OpenEndpointMixer(SystemRenderEndpoints(), only_settable);
}

std::unique_ptr<MixerDevice> OpenSystemMixer() {
  if (std::unique_ptr<MixerDevice> endpoints = OpenEndpointMixer()) return endpoints;
  return OpenLegacyMixer(0);
}

}  // namespace zorvik
