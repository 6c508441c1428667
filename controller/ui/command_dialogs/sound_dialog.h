// TKV_MULTIMEDIA, "Параметры команды управления звуком" (kinds 5 and 15): a mixer line (the
// destination and one of its volume controls) and an amount 0..255, the step of louder or quieter
// (kind 5) or the level to set (kind 15).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// The names of the volume controls of one mixer destination (MixerTable::ListSources).
using VolumeControlNames = std::function<std::vector<std::wstring>(int destination)>;

class SoundDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_MULTIMEDIA";

  // The mixer's destination lines (MixerTable::ListDestinations) and the volume controls of
  // each, read once when the dialog is made.
  SoundDialog(std::vector<std::wstring> destinations, VolumeControlNames volume_controls);

  // Names the amount a step (kind 5) or a level (kind 15), then shows the dialog: on "Ок" the
  // chosen rows of the two mixer lists and the amount; nothing on Cancel.
  std::optional<VolumeStepValues> AskStep();
  std::optional<VolumeLevelValues> AskLevel();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;

 private:
  // The chosen rows of the destination and volume-control lists.
  struct MixerLine {
    int destination;
    int control;
  };
  // Shows the dialog with `amount_label` over the amount list; true on "Ок".
  bool ShowWithLabel(const wchar_t* amount_label);
  MixerLine ChosenLine() const;
  int Amount() const;
  // The volume controls of the destination now chosen, the first one chosen.
  void ListVolumeControls();

  std::vector<std::wstring> destinations_;
  VolumeControlNames volume_controls_;
};

}  // namespace zorvik
