/*
 * Answers description lookups from the mixer table and the user's device-name list. Device names
 * are resolved by the namespace-level DeviceName function.
 */
#include "controller/app/controller_lookups.h"

#include "controller/core/devices/device_commands.h"

namespace zorvik {

std::vector<std::wstring> ControllerLookups::MixerDestinations() const {
  return mixer_table_.ListDestinations();
}

std::vector<std::wstring> ControllerLookups::MixerSources(int destination) const {
  return mixer_table_.ListSources(destination);
}

std::wstring ControllerLookups::DeviceName(std::wstring_view type_text,
                                           std::wstring_view number_text) const {
  return zorvik::DeviceName(type_text, number_text, lists_.device_names);
}

}  // namespace zorvik
