// The Russian sentence that stands for a command string in the scenario lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/key_modifiers.h"

namespace zorvik {

// The lists whose current state a description reads: the mixer's lines and the user's device
// names.
class DescriptionLookups {
 public:
  virtual ~DescriptionLookups() = default;
  virtual std::vector<std::wstring> MixerDestinations() const = 0;
  // The volume controls of a destination line: position 0 the line itself, k its source k
  // (empty for a destination the mixer does not have).
  virtual std::vector<std::wstring> MixerSources(int destination) const = 0;
  virtual std::wstring DeviceName(std::wstring_view type_text,
                                  std::wstring_view number_text) const = 0;
};

std::wstring DescribeCommand(std::wstring_view command, const DescriptionLookups& lookups);
std::wstring DelayPhrase(std::wstring_view delay, std::wstring_view repeat);
// "Alt+Ziva+Shift+" with only the held ones.
std::wstring ModifierPrefix(const KeyModifiers& modifiers);

}  // namespace zorvik
