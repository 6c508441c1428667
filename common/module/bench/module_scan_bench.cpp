// The module scan over a folder of 1,000 command modules, as the controller lists them at
// start and after every change. Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "common/file_paths.h"
#include "common/module/module_folder.h"
#include "common/testing/test_bitmap.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

constexpr int kModules = 1000;

// A module of 40 message commands with a 16x16 icon, much like the maker writes.
CommandModule SampleModule(int number) {
  CommandModule module;
  module.header.ver_module = Extended80::FromDouble(1.2);
  module.header.has_icon = 1;
  module.application = L"Программа " + std::to_wstring(number);
  module.author = L"Автор модуля";
  module.icon = TestBitmap(16, 16);
  module.compile_note = CompileNote();
  module.lists.resize(5);
  for (int i = 0; i < 40; ++i) {
    module.lists[kNameList].push_back(L"Команда " + std::to_wstring(i));
    module.lists[kClassList].push_back(L"Winamp v1.x");
    module.lists[kCodeList].push_back(L"273");
    module.lists[kWParamList].push_back(std::to_wstring(40000 + i));
    module.lists[kLParamList].push_back(L"0");
  }
  return module;
}

class ModuleFolder {
 public:
  ModuleFolder() : path_(fs::temp_directory_path() / "zorvik_module_scan_bench") {
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (int i = 0; i < kModules; ++i) {
      FileStream file;
      file.Open(FromUtf8((path_ / ("module" + std::to_string(i) + ".ZUL")).string()),
                FileStream::Mode::kCreate);
      WriteCommandModule(file, SampleModule(i));
    }
  }
  ~ModuleFolder() { fs::remove_all(path_); }
  std::wstring Path() const { return FromUtf8(path_.string()); }

 private:
  fs::path path_;
};

void BM_ScanModuleFolder(benchmark::State& state) {
  const ModuleFolder folder;
  size_t modules = 0;
  for (auto _ : state) {
    const auto entries = ScanModuleFolder(folder.Path());
    modules = entries.size();
    benchmark::DoNotOptimize(entries.data());
  }
  state.counters["modules"] = static_cast<double>(modules);
}
BENCHMARK(BM_ScanModuleFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvik
