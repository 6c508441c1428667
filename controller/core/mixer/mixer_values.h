// Conversions between a mixer control's own values and the table's 0..65535 scale, and the
// read-back memory, for the mixer implementations.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "controller/core/mixer/mixer_device.h"

namespace zorvik {

// Maps a control's value in [minimum, maximum] to 0..65535 and back, rounding to the nearest;
// values outside the bounds are clamped. A control whose bounds are 0..65535 passes unchanged.
uint32_t ToTableScale(uint32_t value, uint32_t minimum, uint32_t maximum);
uint32_t FromTableScale(uint32_t value, uint32_t minimum, uint32_t maximum);

// The values to write to a control of current.size() channels when the table writes only the
// first written.size() of them (left and right of a surround line): the given channels take
// their new values, and the channels beyond follow the last given one when it changed, else
// keep theirs.
std::vector<uint32_t> FitChannels(std::span<const uint32_t> current,
                                  std::span<const uint32_t> written);

// Remembers what was last written to each control and what the mixer reported right after.
// A mixer that keeps values in coarser steps than 0..65535 (the legacy mixer of Wine, many
// sound cards) then still reads back exactly what was written, until something else changes
// the control; otherwise every relative step would lose a level to the rounding.
class WriteMemory {
 public:
  void Remember(uint32_t control, std::span<const uint32_t> written,
                std::span<const uint32_t> read_back);
  // Replaces `read` by the remembered written values when it equals the remembered read-back.
  void Recall(uint32_t control, std::span<uint32_t> read) const;

 private:
  struct Entry {
    std::vector<uint32_t> written;
    std::vector<uint32_t> read_back;
  };
  std::map<uint32_t, Entry> entries_;
};

// A mixer device that reads back what it wrote (see WriteMemory). Implementations give the
// plain reads and writes of their controls.
class RememberingMixerDevice : public MixerDevice {
 public:
  bool ReadControl(uint32_t control, std::span<uint32_t> values) final {
    if (!ReadAsStored(control, values)) return false;
    memory_.Recall(control, values);
    return true;
  }

  bool WriteControl(uint32_t control, std::span<const uint32_t> values) final {
    if (!WriteAsGiven(control, values)) return false;
    std::vector<uint32_t> read_back(values.size());
    if (ReadAsStored(control, read_back)) memory_.Remember(control, values, read_back);
    return true;
  }

 protected:
  virtual bool ReadAsStored(uint32_t control, std::span<uint32_t> values) = 0;
  virtual bool WriteAsGiven(uint32_t control, std::span<const uint32_t> values) = 0;

 private:
  WriteMemory memory_;
};

}  // namespace zorvik
