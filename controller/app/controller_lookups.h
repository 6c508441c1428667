// The names that command descriptions show: the mixer's lines and the user's device names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/commands/descriptions.h"
#include "common/data/lists_file.h"
#include "controller/core/mixer/mixer_table.h"

namespace zorvik {

class ControllerLookups : public DescriptionLookups {
 public:
  ControllerLookups(const MixerTable& mixer_table, const ProgramAndDeviceLists& lists)
      : mixer_table_(mixer_table), lists_(lists) {}

  std::vector<std::wstring> MixerDestinations() const override;
  std::vector<std::wstring> MixerSources(int destination) const override;
  std::wstring DeviceName(std::wstring_view type_text,
                          std::wstring_view number_text) const override;

 private:
  const MixerTable& mixer_table_;
  const ProgramAndDeviceLists& lists_;
};

}  // namespace zorvik
