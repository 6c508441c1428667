// A command executor over fakes of every part, for tests and benchmarks: what it was asked to
// do shows in the fakes.
#pragma once

#include "controller/core/devices/device_bus.h"
#include "controller/core/testing/simulated_bus.h"
#include "controller/core/executor/executor.h"
#include "controller/core/testing/fake_host.h"
#include "controller/core/input/input_emulator.h"
#include "controller/core/testing/recording_input_system.h"
#include "controller/core/testing/fake_mixer_device.h"
#include "controller/core/testing/recording_indicators.h"
#include "controller/core/testing/fake_desktop.h"
#include "controller/core/testing/fake_repeating_timer.h"

namespace zorvik {

struct ExecutorRig {
  FakeHost host;
  FakeDesktop desktop;
  RecordingInputSystem input_system;
  FakeRepeatingTimer alttab, minute_timer;
  InputEmulator input{input_system, alttab};
  CommandTimer timer{minute_timer, host, host};
  FakeMixerDevice mixer_device;
  MixerTable table;
  RecordingIndicators indicators;
  VolumeCommands volume{table, indicators};
  SimulatedBus bus_wires;
  DeviceBus bus{bus_wires};
  FakeClock clock;
  CommandExecutor executor{{host, host, desktop, input, timer, volume, bus, clock}};
};

}  // namespace zorvik
