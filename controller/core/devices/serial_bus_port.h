// The device bus through a serial port's modem lines, for computers without a parallel port
// (a USB serial adapter). The bus protocol stays as it is: this is a PortIo that turns the
// control register the protocol writes into the host's three lines and the device's two lines
// into the status register it reads.
//
//   frame line     DTR             acknowledge line   CTS
//   data-out line  RTS             data-in line       DSR
//   clock line     TXD (break)
//
// A line's level is high while the modem line is off (TXD: not in break): so a TTL device sees
// it behind an RS-232 level converter (MAX232) or on a TTL adapter, whose pins are active low,
// and a port with nothing connected reads as an idle bus, as an empty parallel port does.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "controller/core/devices/port_io.h"

namespace zorvik {

// EscapeCommFunction's functions and GetCommModemStatus's bits, numbered as Windows numbers
// them.
inline constexpr uint32_t kSetRts = 3;
inline constexpr uint32_t kClearRts = 4;
inline constexpr uint32_t kSetDtr = 5;
inline constexpr uint32_t kClearDtr = 6;
inline constexpr uint32_t kSetBreak = 8;
inline constexpr uint32_t kClearBreak = 9;
inline constexpr uint32_t kCtsOn = 0x10;
inline constexpr uint32_t kDsrOn = 0x20;

// The host's modem lines: true is on (TXD: in break).
struct ModemOutputs {
  bool dtr = false;
  bool rts = false;
  bool brk = false;
  bool operator==(const ModemOutputs&) const = default;
};

// The lines a control register byte (as written to the parallel port) asks for.
ModemOutputs ModemOutputsFor(uint8_t control_register);
// The status register byte the parallel port would show with these device lines.
uint8_t StatusRegisterFor(uint32_t modem_status);

// The two Windows calls on an open serial port.
class ModemLines {
 public:
  virtual ~ModemLines() = default;
  // EscapeCommFunction: sets or clears one line; false when the call failed.
  virtual bool Escape(uint32_t function) = 0;
  // GetCommModemStatus: the kCtsOn and kDsrOn bits; 0 when the call failed.
  virtual uint32_t ModemStatus() = 0;
};

// The path CreateFile opens for the DevPort setting: "COM3", "com3" or "3" give "\\.\COM3";
// empty (blanks only) gives empty: no serial port.
std::wstring SerialPortPath(std::wstring_view setting);

class SerialBusPort : public PortIo {
 public:
  // An adapter reports its input lines every few milliseconds, not at once: a status read that
  // would repeat the previous one first waits up to `settle` for them to change, so that the
  // protocol's poll limits (counts of reads) leave a device time to answer.
  static constexpr std::chrono::microseconds kAdapterSettle{1000};

  explicit SerialBusPort(ModemLines& lines, std::chrono::microseconds settle = kAdapterSettle)
      : lines_(lines), settle_(settle) {}

  // Lines change one call at a time, the clock last, so that a device sees a complete bit when
  // it moves; a rising frame line first, a falling one after data-out, so that no device sees
  // a start where there is none, or a start without its bit. Unchanged lines are not set again.
  void Write(uint16_t port, uint8_t value) override;
  // The status register; other registers read as a floating bus.
  uint8_t Read(uint16_t port) override;

 private:
  uint32_t SettledStatus();

  ModemLines& lines_;
  const std::chrono::microseconds settle_;
  std::optional<ModemOutputs> outputs_;  // unknown at first and after a failed call
  std::optional<uint32_t> last_status_;
};

}  // namespace zorvik
