// The table of mixer lines the controller builds once at start-up, and the four operations on
// it. Volumes are 0..65535; the controller's own scale is level = value / 256 (0..255).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controller/core/mixer/mixer_device.h"

namespace zorvik {

struct MixerRow {
  int destination = 0;
  int source = 0;  // 0 for the destination line itself, k for its source line k - 1
  std::wstring name;
  std::optional<uint32_t> volume_control;
  std::optional<uint32_t> mute_control;
  bool mono = true;
  bool has_controls = false;
};

struct LineState {
  bool mute = false;
  uint32_t left = 0;
  uint32_t right = 0;
};

class MixerTable {
 public:
  // Reads every line of `device` (which must outlive the table). Any failure, or no device,
  // leaves the table unavailable: empty lists, every read and write refused.
  void OpenMixer(MixerDevice* device);
  bool available() const { return device_ != nullptr; }
  const std::vector<MixerRow>& rows() const { return rows_; }

  std::vector<std::wstring> ListDestinations() const;
  // Position 0 is the destination line, position k its source k; lines without controls are
  // listed as empty names so that positions stay source numbers.
  std::vector<std::wstring> ListSources(int destination) const;

  std::optional<LineState> GetLine(int destination, int source) const;
  // Writes the volume first and the mute only when the volume was written.
  bool SetLine(int destination, int source, bool mute, uint32_t left, uint32_t right);

 private:
  const MixerRow* FindRow(int destination, int source) const;
  bool AddRow(int destination, int source, const std::optional<MixerLineInfo>& line);

  MixerDevice* device_ = nullptr;
  std::vector<MixerRow> rows_;
};

}  // namespace zorvik
