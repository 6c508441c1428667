// The system's audio mixer for the mixer table. Since Windows Vista the legacy mixer functions
// act only on the calling program's own audio session, so the table uses the volume of the
// render endpoints where they exist and the legacy mixer elsewhere.
#pragma once

#include <memory>

#include "controller/core/mixer/mixer_device.h"

namespace zorvik {

// One destination per active render endpoint that accepts volume changes, the default one
// first, named by its friendly name, with a mono master volume control and a mute control and
// no source lines. Nothing when there is no such endpoint. Initialises COM (apartment-threaded) for
// the calling thread for the device's lifetime: create, use and destroy it on the UI thread.
// `only_settable` false keeps the endpoints that refuse volume changes too (for tests).
std::unique_ptr<MixerDevice> OpenEndpointMixer(bool only_settable = true);

// Mixer device `index` of the legacy mixer functions, kept open while the device lives.
// Nothing when there is no such mixer or it cannot be opened.
std::unique_ptr<MixerDevice> OpenLegacyMixer(unsigned index = 0);

// The endpoint mixer when there is a render endpoint whose volume can be set, else the legacy
// mixer 0, else nothing (the table then stays unavailable).
std::unique_ptr<MixerDevice> OpenSystemMixer();

}  // namespace zorvik
