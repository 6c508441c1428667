// The devices on the parallel-port bus, played from the device side for tests: a PortIo that
// decodes the control register as pin levels, answers every clock change with the
// acknowledge line opposite to the clock, confirms addressed devices, sends and stores cells,
// and records what the host did. It can misbehave: no devices (an idle bus), a device that
// denies its number, slow acknowledges, a bus that goes dead after some handshakes; and the
// port can be out of the program's reach.
//
// The devices follow the host bit by bit. A host that abandons a transaction and starts
// another is recognised by its frame line going low where the device expects a host bit (or
// when the bus is idle); abandoning one while a device bit is due is not recognised.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controller/core/devices/port_io.h"

namespace zorvik {

// Control-line levels as the devices see them.
struct ControlLevels {
  bool frame = false;
  bool data_out = false;
  bool clock = false;
  bool operator==(const ControlLevels&) const = default;
};

// One transaction as the devices saw it.
struct SeenTransaction {
  // Every bit in order: '0' or '1' sent by the host, 'd' sent by a device.
  std::string bits;
  int command = 0;
  int device = 0;
  int address = 0;
  int data = 0;  // sent by the host or by the device
  bool confirmed = false;
  bool completed = false;  // the stop bit came
};

class SimulatedBus : public PortIo {
 public:
  SimulatedBus();

  // Plugs in a device with 256 cells, all 0.
  void Connect(int device);
  // Plugs in a device that reports its presence (cell 96 = 1) with the given type cells.
  void ConnectDevice(int device, uint8_t type, uint8_t subtype, uint8_t state);
  void SetCell(int device, int address, uint8_t value);
  // 0 for cells of devices that are not connected.
  uint8_t Cell(int device, int address) const;

  // The device handshakes but answers 0 to its confirmation bit.
  void DenyNumber(int device) { denying_[device & 0xFF] = true; }
  // The acknowledge shows only on the status read after `reads` further reads.
  void SetAckDelay(int reads) { ack_delay_ = reads; }
  // After answering `handshakes` more bits every device drops off the bus: the lines float
  // high from then on.
  void UnplugAfterHandshakes(int handshakes) { unplug_countdown_ = handshakes; }
  // How the port says it is reached; the devices go on answering whatever it says.
  void SetAccess(BusAccess access) { access_ = access; }

  const std::vector<SeenTransaction>& transactions() const { return transactions_; }
  // Every write to the control register, decoded.
  const std::vector<ControlLevels>& control_writes() const { return control_writes_; }
  int status_reads() const { return status_reads_; }
  // Accesses the bus forbids: other registers, control bits 4 to 7 set, pin 17 driven high.
  const std::vector<std::string>& violations() const { return violations_; }

  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
  BusAccess Access() override { return access_; }

 private:
  using Cells = std::array<uint8_t, 256>;

  bool AnyDeviceListening() const;
  bool HostSends(int bit_index) const;
  void StartTransaction(const ControlLevels& levels);
  void HandleBit(const ControlLevels& levels);
  void HostBit(bool level);
  void DeviceBit(bool level);
  bool AddressedDeviceConfirms() const;
  void Acknowledge(bool clock);
  void FinishTransaction();
  void Release();

  std::array<std::unique_ptr<Cells>, 256> devices_;
  std::array<bool, 256> denying_{};
  std::vector<SeenTransaction> transactions_;
  std::vector<ControlLevels> control_writes_;
  std::vector<std::string> violations_;
  ControlLevels lines_;
  int bit_index_ = 0;  // bits of the current transaction handled; 0 between transactions
  bool ack_ = true;    // nothing pulls the lines low on an idle bus
  bool data_in_ = true;
  bool pending_ack_ = true;
  int reads_until_ack_ = 0;
  int ack_delay_ = 0;
  int unplug_countdown_ = -1;  // -1: never
  bool unplugged_ = false;
  int status_reads_ = 0;
  BusAccess access_ = BusAccess::kDirectPort;
};

}  // namespace zorvik
