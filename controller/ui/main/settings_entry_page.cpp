/*
 * Lays out four rows, each a caption with a button, and turns each button's id into a call of the
 * matching event in Events.
 */
#include "controller/ui/main/settings_entry_page.h"

namespace zorvik {
namespace {

enum : int { kReceiverDriver = 140, kMenuPrograms = 141, kSettings = 142, kDeviceNames = 143 };

}  // namespace

void SettingsEntryPage::CreateControls() {
  const struct {
    const wchar_t* caption;
    const wchar_t* button;
    int id;
  } rows[] = {
      {L"Способ приема ИК - сигналов", L"Настроить", kReceiverDriver},
      {L"Программы, для открытия папок в меню", L"Открыть", kMenuPrograms},
      {L"Настройка программы", L"Открыть", kSettings},
      {L"Назначение имени для блоков ", L"Открыть", kDeviceNames},
  };
  int y = 20;
  for (const auto& row : rows) {
    // The 22-pixel label sits 6 pixels lower than its 30-pixel button, which centres it on the
    // button; the rows start at 20, 70, 120 and 170.
    AddLabel(row.caption, 20, y + 6, 400, 22);
    AddButton(row.button, row.id, 440, y, 150, 30);
    y += 50;
  }
}

void SettingsEntryPage::OnCommand(int control) {
  // Skips any event the owner left empty.
  const auto call = [](const std::function<void()>& event) {
    if (event) event();
  };
  if (control == kReceiverDriver) call(events_.on_receiver_driver);
  if (control == kMenuPrograms) call(events_.on_menu_programs);
  if (control == kSettings) call(events_.on_settings);
  if (control == kDeviceNames) call(events_.on_device_names);
}

}  // namespace zorvik
