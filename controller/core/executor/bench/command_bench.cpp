// The cost of one command on the remote's hot path: parsing it and deciding whether this
// report acts (for every report of a held button), and describing it (for every list refresh).
#include <benchmark/benchmark.h>

#include "common/commands/descriptions.h"
#include "controller/core/testing/executor_rig.h"

namespace zorvik {
namespace {

const wchar_t* const kCommands[] = {
    L"VOLUME_.+______.0000000.0000001.0000010.0000005.FALSE__",
    L"APPLICA.EMUL___.0000007.Notepad.FALSE__.TRUE___.FALSE__.0000013.0000005.FALSE__."
    L"0000009.Блок|Вкл",
    L"MODULE_.CMD____.0000007.AIM.ZUL.0000003.AIM.0000004.Send.0000005.AIMfr.0000273."
    L"0000004.0000000.0000005.FALSE__",
    L"WINDOWS.EMUL___.FALSE__.TRUE___.TRUE___.0000067.0000005.TRUE___",
};

class Lookups : public DescriptionLookups {
 public:
  std::vector<std::wstring> MixerDestinations() const override { return {L"Master Volume"}; }
  std::vector<std::wstring> MixerSources(int) const override { return {L"Master Volume", L"CD"}; }
  std::wstring DeviceName(std::wstring_view, std::wstring_view) const override { return L"x"; }
};

// Every command of the set at a report before its delay: parsed and decided, not performed.
void BM_ParseAndDecide(benchmark::State& state) {
  ExecutorRig rig;
  for (auto _ : state) {
    for (const wchar_t* command : kCommands) rig.executor.ExecuteCommand(command, 3);
  }
  state.SetItemsProcessed(state.iterations() * std::size(kCommands));
}
BENCHMARK(BM_ParseAndDecide);

void BM_Describe(benchmark::State& state) {
  Lookups lookups;
  for (auto _ : state) {
    for (const wchar_t* command : kCommands) {
      benchmark::DoNotOptimize(DescribeCommand(command, lookups));
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(kCommands));
}
BENCHMARK(BM_Describe);

}  // namespace
}  // namespace zorvik
