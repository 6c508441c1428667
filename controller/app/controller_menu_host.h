// What the on-screen menu asks of the program: its settings, the lists it shows and the
// program's version and web site.
#pragma once

#include <string>

#include "common/data/lists_file.h"
#include "common/site_address.h"
#include "controller/core/menu/menu_ports.h"
#include "controller/core/settings/settings.h"

namespace zorvik {

class ControllerMenuHost : public MenuHost {
 public:
  ControllerMenuHost(SettingsStore& settings, const ProgramAndDeviceLists& lists,
                     std::wstring version_text)
      : settings_(settings), lists_(lists), version_text_(std::move(version_text)) {}

  bool KeepMenuPosition() override { return settings_.values().keep_menu_position; }
  const TextGrid& MenuPrograms() override { return lists_.programs; }
  const TextGrid& DeviceNames() override { return lists_.device_names; }
  std::wstring VersionText() override { return version_text_; }
  std::wstring SiteAddress() override { return kSiteAddress; }

 private:
  SettingsStore& settings_;
  const ProgramAndDeviceLists& lists_;
  std::wstring version_text_;
};

}  // namespace zorvik
