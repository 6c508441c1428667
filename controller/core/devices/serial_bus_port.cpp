#include "controller/core/devices/serial_bus_port.h"

#include "common/port_bits.h"

namespace zorvik {
namespace {

// Every status line high, as an empty parallel port shows them.
constexpr uint8_t kIdleStatusLevels = 0xFF;

bool IsDigits(std::wstring_view text) {
  if (text.empty()) return false;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
  }
  return true;
}

}  // namespace

ModemOutputs ModemOutputsFor(uint8_t control_register) {
  // ToControlPins inverts bits by exclusive or: applied again it gives the levels back.
  const uint8_t levels = ToControlPins(control_register);
  return {.dtr = !GetBit(levels, kFrameBit),
          .rts = !GetBit(levels, kDataOutBit),
          .brk = !GetBit(levels, kClockBit)};
}

uint8_t StatusRegisterFor(uint32_t modem_status) {
  uint8_t levels = kIdleStatusLevels;
  if (modem_status & kCtsOn) levels = ClearBit(levels, kAckBit);
  if (modem_status & kDsrOn) levels = ClearBit(levels, kDataInBit);
  return FromStatusPins(levels);  // the port's inversion of Busy, undone the same way
}

std::wstring SerialPortPath(std::wstring_view setting) {
  const size_t first = setting.find_first_not_of(L" \t");
  if (first == std::wstring_view::npos) return {};
  std::wstring name(setting.substr(first, setting.find_last_not_of(L" \t") - first + 1));
  if (name.starts_with(L"\\\\.\\")) return name;
  if (IsDigits(name)) name = L"COM" + name;
  return L"\\\\.\\" + name;
}

void SerialBusPort::Write(uint16_t port, uint8_t value) {
  if (port != kControlPort) return;
  const ModemOutputs wanted = ModemOutputsFor(value);
  bool all_set = true;
  const auto set = [&](bool ModemOutputs::*line, uint32_t on, uint32_t off) {
    if (outputs_ && (*outputs_).*line == wanted.*line) return;
    all_set = lines_.Escape(wanted.*line ? on : off) && all_set;
  };
  // A device takes the frame line low with the clock high for the start of a transaction, and
  // reads the start's data-out then: a rising frame goes first, a falling one after data-out.
  const bool frame_rises = !wanted.dtr;
  if (frame_rises) set(&ModemOutputs::dtr, kSetDtr, kClearDtr);
  set(&ModemOutputs::rts, kSetRts, kClearRts);
  if (!frame_rises) set(&ModemOutputs::dtr, kSetDtr, kClearDtr);
  set(&ModemOutputs::brk, kSetBreak, kClearBreak);
  // After a failed call the line's state is unknown: the next write sets every line again.
  if (all_set) {
    outputs_ = wanted;
  } else {
    outputs_.reset();
  }
}

uint8_t SerialBusPort::Read(uint16_t port) {
  if (port != kStatusPort) return 0xFF;
  return StatusRegisterFor(SettledStatus());
}

uint32_t SerialBusPort::SettledStatus() {
  constexpr uint32_t kDeviceLines = kCtsOn | kDsrOn;
  uint32_t status = lines_.ModemStatus() & kDeviceLines;
  if (last_status_ == status && settle_.count() > 0) {
    const auto deadline = std::chrono::steady_clock::now() + settle_;
    while (status == *last_status_ && std::chrono::steady_clock::now() < deadline) {
      status = lines_.ModemStatus() & kDeviceLines;
    }
  }
  last_status_ = status;
  return status;
}

}  // namespace zorvik
