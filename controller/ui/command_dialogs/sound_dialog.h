// TKV_MULTIMEDIA, "Параметры команды управления звуком" (kinds 5 and 15): a mixer line (the
// destination and one of its volume controls) and an amount 0..255, the step of louder or quieter
// (kind 5) or the level to set (kind 15).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// The names of the volume controls of one mixer destination (MixerTable::ListSources).
using VolumeControlNames = std::function<std::vector<std::wstring>(int destination)>;

class SoundDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_MULTIMEDIA";
  static constexpr int kStepKind = 5;
  static constexpr int kLevelKind = 15;

  // The mixer's destination lines (MixerTable::ListDestinations) and the volume controls of
  // each, read once when the dialog is made.
  SoundDialog(std::vector<std::wstring> destinations, VolumeControlNames volume_controls);

  // Names the amount for `kind` (a step for 5, a level for 15), then shows the dialog: the
  // chosen rows of the two mixer lists (mixer_destination, mixer_control) and the amount.
  std::optional<DialogValues> Ask(int kind);

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  void ReadValues(DialogValues& values) const override;

 private:
  // The volume controls of the destination now chosen, the first one chosen.
  void ListVolumeControls();

  std::vector<std::wstring> destinations_;
  VolumeControlNames volume_controls_;
};

}  // namespace zorvik
