/*
 * Asks for a mixer line and an amount for two sound commands that share one template. AskStep and
 * AskLevel differ only in the label over the amount list and in the value type they return. The
 * volume-control list follows the destination list: OnInit and every change of destination refill
 * it through the callback. ChosenLine and Amount read the lists as row indexes.
 */
#include "controller/ui/command_dialogs/sound_dialog.h"

#include <algorithm>
#include <utility>

#include "controller/ui/command_dialogs/general_dialogs_res.h"

namespace zorvik {
namespace {

constexpr int kLargestAmount = 255;
// The amount list opens at row 1, whose text is 1, because row i holds i.
constexpr int kFirstAmount = 1;
constexpr wchar_t kStepLabel[] = L"Регулировать с шагом";
constexpr wchar_t kLevelLabel[] = L"Установить конкретное значение =";

}  // namespace

SoundDialog::SoundDialog(std::vector<std::wstring> destinations, VolumeControlNames volume_controls)
    : ParameterDialog(IDD_SOUND, kClassName, true),
      destinations_(std::move(destinations)),
      volume_controls_(std::move(volume_controls)) {}

bool SoundDialog::ShowWithLabel(const wchar_t* amount_label) {
  SetControlText(IDC_AMOUNT_LABEL, amount_label);
  return ShowAndConfirm();
}

std::optional<VolumeStepValues> SoundDialog::AskStep() {
  if (!ShowWithLabel(kStepLabel)) return std::nullopt;
  const MixerLine line = ChosenLine();
  return VolumeStepValues{line.destination, line.control, Amount(), Timing()};
}

std::optional<VolumeLevelValues> SoundDialog::AskLevel() {
  if (!ShowWithLabel(kLevelLabel)) return std::nullopt;
  const MixerLine line = ChosenLine();
  return VolumeLevelValues{line.destination, line.control, Amount(), Timing()};
}

bool SoundDialog::OnInit() {
  ParameterDialog::OnInit();
  // With no destinations nothing is chosen (-1), and ListVolumeControls then lists no controls.
  SetComboItems(IDC_DESTINATION, destinations_, destinations_.empty() ? -1 : 0);
  ListVolumeControls();
  std::vector<std::wstring> amounts;
  for (int amount = 0; amount <= kLargestAmount; ++amount) {
    amounts.push_back(std::to_wstring(amount));
  }
  SetComboItems(IDC_AMOUNT, amounts, kFirstAmount);
  return true;
}

void SoundDialog::ListVolumeControls() {
  const int destination = ComboSelection(IDC_DESTINATION);
  std::vector<std::wstring> names;
  // Without a callback or a chosen destination, the volume-control list is left empty with nothing
  // chosen.
  if (destination >= 0 && volume_controls_) names = volume_controls_(destination);
  SetComboItems(IDC_VOLUME_CONTROL, names, names.empty() ? -1 : 0);
}

bool SoundDialog::OnCommand(int control, int notification) {
  if (control == IDC_DESTINATION && notification == CBN_SELCHANGE) {
    // The new destination's controls replace the old ones, with the first chosen, so a control row
    // from another destination never stays chosen.
    ListVolumeControls();
    return true;
  }
  return false;
}

SoundDialog::MixerLine SoundDialog::ChosenLine() const {
  // With an empty mixer the lists choose nothing; the command then names the first line.
  return {std::max(ComboSelection(IDC_DESTINATION), 0),
          std::max(ComboSelection(IDC_VOLUME_CONTROL), 0)};
}

// Row i holds i, so the chosen row is the amount itself, 0..255.
int SoundDialog::Amount() const { return ComboSelection(IDC_AMOUNT); }

}  // namespace zorvik
