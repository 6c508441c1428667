#include "controller/win32/mixer/system_mixer.h"

namespace zorvik {

std::unique_ptr<MixerDevice> OpenSystemMixer() {
  if (std::unique_ptr<MixerDevice> endpoints = OpenEndpointMixer()) return endpoints;
  return OpenLegacyMixer(0);
}

}  // namespace zorvik
