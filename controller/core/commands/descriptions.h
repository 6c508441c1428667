// The Russian sentence that stands for a command string in the scenario lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controller/core/input/key_modifiers.h"

namespace zorvik {

// The lists whose current state a description reads: the sound-command dialog's mixer lines
// and the user's device names.
class DescriptionLookups {
 public:
  virtual ~DescriptionLookups() = default;
  virtual std::vector<std::wstring> MixerDestinations() const = 0;
  // The sources of the destination selected in the sound-command dialog.
  virtual std::vector<std::wstring> MixerSources() const = 0;
  virtual std::wstring DeviceName(std::wstring_view type_text,
                                  std::wstring_view number_text) const = 0;
};

std::wstring DescribeCommand(std::wstring_view command, const DescriptionLookups& lookups);
std::wstring DelayPhrase(std::wstring_view delay, std::wstring_view repeat);
// "Alt+Ziva+Shift+" with only the held ones.
std::wstring ModifierPrefix(const KeyModifiers& modifiers);

}  // namespace zorvik
