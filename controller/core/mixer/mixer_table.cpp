/*
 * Builds a flat list of mixer lines from a MixerDevice once, then serves name lists and volume and
 * mute reads and writes by (destination, source) pair. OpenMixer walks each destination, adding
 * its own row as source 0 and each connection after it as source 1..n; an unreadable line clears
 * the rows and leaves device_ null. FindRow is the single gate for GetLine and SetLine: it returns
 * null while the table is unavailable, so device_ is dereferenced only after a complete open.
 * Reads and writes pass one channel for mono lines and two otherwise.
 */
#include "controller/core/mixer/mixer_table.h"

#include <algorithm>
#include <span>

namespace zorvik {

namespace {

// mono is true for any channel count of 1 or less. For controls mute A, volume B, mute C, volume
// D, the row gets mute A and volume D.
MixerRow MakeRow(int destination, int source, const MixerLineInfo& line) {
  MixerRow row;
  row.destination = destination;
  row.source = source;
  row.name = line.name;
  row.mono = line.channels <= 1;
  for (const MixerControlInfo& control : line.controls) {
    if (control.kind == MixerControlKind::kMute && !row.mute_control) {
      row.mute_control = control.id;
    } else if (control.kind == MixerControlKind::kVolume) {
      row.volume_control = control.id;  // the last one wins
    }
  }
  // A line with neither control keeps has_controls false; ListSources then shows it as an empty
  // name.
  row.has_controls = row.volume_control || row.mute_control;
  return row;
}

}  // namespace

void MixerTable::OpenMixer(MixerDevice* device) {
  // Cleared first so a reopen that fails leaves no old device and no mix of old and new rows.
  device_ = nullptr;
  rows_.clear();
  if (device == nullptr) return;
  const int destinations = device->DestinationCount();
  for (int d = 0; d < destinations; ++d) {
    const std::optional<MixerLineInfo> destination = device->ReadDestination(d);
    if (!AddRow(d, 0, destination)) return;
    // Dereferencing is sound here because AddRow returned true only for a line that was read.
    for (int s = 0; s < destination->connections; ++s) {
      // Source numbers are shifted by one so that 0 stays the destination line itself.
      if (!AddRow(d, s + 1, device->ReadSource(d, s))) return;
    }
  }
  // device_ is set only after every line was read, so available() means the table is complete.
  device_ = device;
}

bool MixerTable::AddRow(int destination, int source, const std::optional<MixerLineInfo>& line) {
  // Any failed line drops the rows already added, including those of earlier destinations.
  if (!line) {
    rows_.clear();
    return false;
  }
  rows_.push_back(MakeRow(destination, source, *line));
  return true;
}

std::vector<std::wstring> MixerTable::ListDestinations() const {
  std::vector<std::wstring> names;
  if (!available()) return names;
  for (const MixerRow& row : rows_) {
    if (row.source == 0) names.push_back(row.name);
  }
  return names;
}

std::vector<std::wstring> MixerTable::ListSources(int destination) const {
  std::vector<std::wstring> names;
  if (!available()) return names;
  for (const MixerRow& row : rows_) {
    // The destination's own row comes first as position 0; an unknown destination gives an empty
    // list.
    if (row.destination == destination) names.push_back(row.has_controls ? row.name : L"");
  }
  return names;
}

const MixerRow* MixerTable::FindRow(int destination, int source) const {
  if (!available()) return nullptr;
  auto it = std::find_if(rows_.begin(), rows_.end(), [&](const MixerRow& row) {
    return row.destination == destination && row.source == source;
  });
  return it == rows_.end() ? nullptr : &*it;
}

std::optional<LineState> MixerTable::GetLine(int destination, int source) const {
  const MixerRow* row = FindRow(destination, source);
  if (row == nullptr) return std::nullopt;
  LineState state;
  // A missing volume control leaves left and right at 0, a missing mute leaves false; a row with
  // no controls thus yields a default state, not a failure.
  if (row->volume_control) {
    uint32_t values[2] = {0, 0};
    std::span<uint32_t> channels(values, row->mono ? 1 : 2);
    if (!device_->ReadControl(*row->volume_control, channels)) return std::nullopt;
    // Clamped to 0..65535; a mono line copies left into right, e.g. a read of 512 gives 512 and
    // 512.
    state.left = std::min<uint32_t>(values[0], 0xFFFF);
    state.right = row->mono ? state.left : std::min<uint32_t>(values[1], 0xFFFF);
  }
  if (row->mute_control) {
    uint32_t value = 0;
    if (!device_->ReadControl(*row->mute_control, std::span<uint32_t>(&value, 1))) {
      return std::nullopt;
    }
    state.mute = value != 0;
  }
  return state;
}

bool MixerTable::SetLine(int destination, int source, bool mute, uint32_t left, uint32_t right) {
  const MixerRow* row = FindRow(destination, source);
  if (row == nullptr) return false;
  if (row->volume_control) {
    // Both values are clamped, e.g. 70000 becomes 65535; for a mono line only the left one is
    // passed.
    const uint32_t values[2] = {std::min<uint32_t>(left, 0xFFFF),
                                std::min<uint32_t>(right, 0xFFFF)};
    std::span<const uint32_t> channels(values, row->mono ? 1 : 2);
    // A failed volume write returns before the mute control is touched.
    if (!device_->WriteControl(*row->volume_control, channels)) return false;
  }
  if (!row->mute_control) return true;
  const uint32_t value = mute ? 1 : 0;
  // The result is that of the mute write, with 1 for muted and 0 otherwise.
  return device_->WriteControl(*row->mute_control, std::span<const uint32_t>(&value, 1));
}

}  // namespace zorvik
