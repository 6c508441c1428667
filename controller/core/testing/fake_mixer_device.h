// A mixer in memory: lines with their controls, control values by id, injectable failures,
// and a record of every write. Strict about channel counts, so that a caller asking a mono
// control for two values (or the reverse) fails as a driver would.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/mixer/mixer_device.h"

namespace zorvik {

class FakeMixerDevice : public MixerDevice {
 public:
  struct Line {
    MixerLineInfo info;
    bool fails = false;
  };

  // Adds a destination line (source == 0) or a source line of the last destination; returns
  // it for further changes. Volume and mute controls get fresh ids and the given values.
  Line& AddLine(int source, const std::wstring& name, std::vector<uint32_t> volume,
                std::optional<bool> mute) {
    if (source == 0) destinations.emplace_back();
    Line line;
    line.info.name = name;
    line.info.channels = volume.empty() ? 1 : static_cast<int>(volume.size());
    if (!volume.empty()) AddControl(line, MixerControlKind::kVolume, std::move(volume));
    if (mute) AddControl(line, MixerControlKind::kMute, {*mute ? 1u : 0u});
    destinations.back().push_back(line);
    return destinations.back().back();
  }

  uint32_t AddControl(Line& line, MixerControlKind kind, std::vector<uint32_t> initial) {
    const uint32_t id = next_id++;
    line.info.controls.push_back({kind, id});
    values[id] = std::move(initial);
    return id;
  }

  int DestinationCount() override { return static_cast<int>(destinations.size()); }

  std::optional<MixerLineInfo> ReadDestination(int destination) override {
    const Line& line = destinations.at(destination).at(0);
    if (line.fails) return std::nullopt;
    MixerLineInfo info = line.info;
    info.connections = static_cast<int>(destinations[destination].size()) - 1;
    return info;
  }

  std::optional<MixerLineInfo> ReadSource(int destination, int connection) override {
    const Line& line = destinations.at(destination).at(connection + 1);
    if (line.fails) return std::nullopt;
    return line.info;
  }

  bool ReadControl(uint32_t control, std::span<uint32_t> out) override {
    auto it = values.find(control);
    if (it == values.end() || failing_reads.count(control) || it->second.size() != out.size()) {
      return false;
    }
    std::copy(it->second.begin(), it->second.end(), out.begin());
    return true;
  }

  bool WriteControl(uint32_t control, std::span<const uint32_t> in) override {
    auto it = values.find(control);
    if (it == values.end() || failing_writes.count(control) || it->second.size() != in.size()) {
      return false;
    }
    it->second.assign(in.begin(), in.end());
    writes.emplace_back(control, it->second);
    return true;
  }

  // Control ids of a line's controls, in the order added.
  uint32_t ControlId(int destination, int source, size_t index) const {
    return destinations.at(destination).at(source).info.controls.at(index).id;
  }

  std::vector<std::vector<Line>> destinations;  // [d][0] destination, [d][k] source k
  std::map<uint32_t, std::vector<uint32_t>> values;
  std::set<uint32_t> failing_reads;
  std::set<uint32_t> failing_writes;
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> writes;
  uint32_t next_id = 100;
};

}  // namespace zorvik
