/*
 * Converts between a control's own value range and the table's 0..65535 scale with integer
 * rounding, merges a write of fewer channels into a control's full channel list, and keeps
 * per-control memory of the last write and what was read right after it.
 */
#include "controller/core/mixer/mixer_values.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr uint64_t kTableMax = 0xFFFF;

// value * to / from, rounded to the nearest, in 64 bits.
uint32_t Rescale(uint64_t value, uint64_t from, uint64_t to) {
  // Adding from / 2 rounds halves up, and 64 bits keep value * to from overflowing. Example:
  // Rescale(1, 3, 65535) = (65535 + 1) / 3 = 21845.
  return from == 0 ? 0 : static_cast<uint32_t>((value * to + from / 2) / from);
}

}  // namespace

uint32_t ToTableScale(uint32_t value, uint32_t minimum, uint32_t maximum) {
  // Bounds with no span map every value to 0.
  if (maximum <= minimum) return 0;
  value = std::clamp(value, minimum, maximum);
  return Rescale(value - minimum, maximum - minimum, kTableMax);
}

uint32_t FromTableScale(uint32_t value, uint32_t minimum, uint32_t maximum) {
  if (maximum <= minimum) return minimum;
  value = std::min<uint32_t>(value, kTableMax);
  // Example with bounds 0..100: 32768 gives (3276800 + 32767) / 65535 = 50.
  return minimum + Rescale(value, kTableMax, maximum - minimum);
}

std::vector<uint32_t> FitChannels(std::span<const uint32_t> current,
                                  std::span<const uint32_t> written) {
  std::vector<uint32_t> result(current.begin(), current.end());
  const size_t given = std::min(written.size(), result.size());
  std::copy_n(written.begin(), given, result.begin());
  // Example: current {10,10,10,10} with written {20,30} gives {20,30,30,30}; with written {20,10}
  // the last given value is unchanged, giving {20,10,10,10}. An empty written leaves current as it
  // is.
  if (given > 0 && written[given - 1] != current[given - 1]) {
    std::fill(result.begin() + given, result.end(), written[given - 1]);
  }
  return result;
}

void WriteMemory::Remember(uint32_t control, std::span<const uint32_t> written,
                           std::span<const uint32_t> read_back) {
  entries_[control] = {{written.begin(), written.end()}, {read_back.begin(), read_back.end()}};
}

void WriteMemory::Recall(uint32_t control, std::span<uint32_t> read) const {
  auto it = entries_.find(control);
  // `read` is left untouched unless the sizes match and it equals the stored read-back exactly.
  if (it == entries_.end() || it->second.written.size() != read.size() ||
      !std::equal(read.begin(), read.end(), it->second.read_back.begin(),
                  it->second.read_back.end())) {
    return;
  }
  std::copy(it->second.written.begin(), it->second.written.end(), read.begin());
}

}  // namespace zorvik
