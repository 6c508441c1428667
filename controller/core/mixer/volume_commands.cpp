/*
 * Turns volume and mute commands into a read of one mixer line, a new state computed from it, an
 * indicator call and a write back through the table. The current level is the two channels'
 * average divided by 256. A new level goes out as level * 256 on both channels.
 */
#include "controller/core/mixer/volume_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zorvik {

namespace {

constexpr int kMaxLevel = 255;

// Empty when the source index is outside the destination's list of lines.
std::wstring LineName(const MixerTable& table, int destination, int source) {
  const std::vector<std::wstring> names = table.ListSources(destination);
  if (source < 0 || source >= static_cast<int>(names.size())) return L"";
  return names[source];
}

}  // namespace

int NewVolumeLevel(int current, int amount, bool relative, bool up) {
  // Command strings are outside input: keep a stray amount from writing past 16 bits.
  amount = std::clamp(amount, 0, kMaxLevel);
  if (!relative) return amount;
  if (up) return std::min(current + amount, kMaxLevel);
  // The floor is 1: a step down equal to or larger than the level, such as 20 - 20, gives 1.
  return amount < current ? current - amount : 1;
}

// Rounds to the nearest: level 128 gives (12800 + 127) / 255 = 50.
int LevelPercent(int level) { return (level * 100 + kMaxLevel / 2) / kMaxLevel; }

void VolumeCommands::ChangeVolume(int destination, int source, int amount, bool relative, bool up) {
  const std::optional<LineState> line = table_.GetLine(destination, source);
  // Dividing the sum by 512 averages and scales by 256 at once. A line that cannot be read counts
  // as level 0.
  const int current = line ? static_cast<int>((line->left + line->right) / 512) : 0;
  const int level = NewVolumeLevel(current, amount, relative, up);
  indicators_.ShowVolume(level, LineName(table_, destination, source) + L" " +
                                    std::to_wstring(LevelPercent(level)) + L" %");
  const uint32_t value = static_cast<uint32_t>(level) * 256;
  // The mute is kept as read; a line that cannot be read is written as unmuted.
  table_.SetLine(destination, source, line ? line->mute : false, value, value);
}

void VolumeCommands::SetMute(int destination, int source, bool value, bool toggle) {
  const std::optional<LineState> line = table_.GetLine(destination, source);
  // A toggle on a line that cannot be read counts it as unmuted, so it asks for muted.
  const bool mute = toggle ? !(line && line->mute) : value;
  indicators_.ShowMute(mute);
  // Without the volume as read, writing it back would silence the line instead of muting it.
  if (line) table_.SetLine(destination, source, mute, line->left, line->right);
}

}  // namespace zorvik
