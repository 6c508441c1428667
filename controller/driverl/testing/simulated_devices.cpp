/*
 * Plays the simulated devices behind the port functions. One Simulation, made at the first port
 * access, holds the simulated bus, the device numbers in the order configured, the states file and
 * the text last written to it. ZORVIK_TEST_DEVICES connects the devices when the Simulation is
 * made. Each write goes to the bus, and then the states file is rewritten only if the switch-state
 * text differs from the last text, so reads never touch the file.
 */
#include "controller/driverl/testing/simulated_devices.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controller/core/devices/device_cells.h"
#include "controller/core/testing/simulated_bus.h"

namespace {

struct Simulation {
  zorvik::SimulatedBus bus;
  std::vector<int> devices;  // in the order configured
  std::string states_file;
  std::string last_written;
};

// "3:10/1:0,7:10/1:1" into connected devices; a malformed entry ends the list.
void ConnectConfigured(Simulation& simulation, const char* configuration) {
  const char* at = configuration;
  while (at && *at) {
    int number = 0, type = 0, subtype = 0, state = 0, used = 0;
    // %n records how many characters the entry took, so `at` can step past it; an entry with fewer
    // than four numbers, such as "3:10/1", stops the parsing there.
    if (std::sscanf(at, "%d:%d/%d:%d%n", &number, &type, &subtype, &state, &used) != 4) break;
    // Numbers outside 1 to 255 are parsed and skipped without being connected, and the list goes
    // on past them.
    if (number >= 1 && number <= 255) {
      simulation.bus.ConnectDevice(number, static_cast<uint8_t>(type),
                                   static_cast<uint8_t>(subtype), static_cast<uint8_t>(state));
      simulation.devices.push_back(number);
    }
    at += used;
    if (*at != ',') break;
    ++at;
  }
}

void WriteStatesIfChanged(Simulation& simulation) {
  if (simulation.states_file.empty()) return;
  std::string text;
  for (int device : simulation.devices) {
    text += std::to_string(device) + " " +
            std::to_string(simulation.bus.Cell(device, zorvik::kSwitchStateCell)) + "\n";
  }
  // Comparing with the last text leaves the file untouched on writes that change no switch state.
  if (text == simulation.last_written) return;
  simulation.last_written = text;
  if (FILE* file = std::fopen(simulation.states_file.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

// Made at the first port access, not while the loader holds its lock.
Simulation& TheSimulation() {
  // The lambda runs once, at the first call, and the Simulation is never deleted, so it stays
  // valid for every later port call.
  static Simulation* simulation = [] {
    auto* made = new Simulation;
    ConnectConfigured(*made, std::getenv("ZORVIK_TEST_DEVICES"));
    if (const char* file = std::getenv("ZORVIK_TEST_DEVICE_STATES")) made->states_file = file;
    WriteStatesIfChanged(*made);
    return made;
  }();
  return *simulation;
}

}  // namespace

short SimulatedInp(short port) { return TheSimulation().bus.Read(static_cast<uint16_t>(port)); }

void SimulatedOut(short port, short data) {
  Simulation& simulation = TheSimulation();
  // Only the low byte goes to the bus, so a data value of 0x1A5 writes 0xA5.
  simulation.bus.Write(static_cast<uint16_t>(port), static_cast<uint8_t>(data & 0xFF));
  WriteStatesIfChanged(simulation);
}
