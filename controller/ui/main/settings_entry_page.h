// Page 2 of the main window, "Настройка программы": the ways into the receiver driver window,
// the menu program list, the settings window and the device names, a caption and a button each.
#pragma once

#include <functional>

#include "controller/ui/main/page.h"

namespace zorvik {

class SettingsEntryPage : public MainWindowPage {
 public:
  struct Events {
    std::function<void()> on_receiver_driver;
    std::function<void()> on_menu_programs;
    std::function<void()> on_settings;
    std::function<void()> on_device_names;
  };

  explicit SettingsEntryPage(Events events) : events_(std::move(events)) {}

 protected:
  void CreateControls() override;
  void OnCommand(int control) override;

 private:
  Events events_;
};

}  // namespace zorvik
