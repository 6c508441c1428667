// Load and save times of PULT.PUL: a typical database (5 remotes of 40 buttons, 3 commands per
// scenario) and the largest the model holds (201 remotes of 200 buttons, 5 commands per
// scenario), in memory and through real files, and the copy a save takes of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/data/database_file.h"
#include "common/data/tests/database_fixtures.h"

namespace zorvik {
namespace {

const RemoteDatabase& Sample(int which) {
  static const RemoteDatabase typical = testing::MakeDatabase(5, 40, 3);
  static const RemoteDatabase largest = testing::MakeDatabase(kMaxRemotes, kMaxButtons, 5);
  return which == 0 ? typical : largest;
}

const char* Label(int which) { return which == 0 ? "typical" : "largest"; }

void BM_SaveToMemory(benchmark::State& state) {
  const RemoteDatabase& database = Sample(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    MemoryStream stream;
    WriteDatabase(stream, database, DateTime{2024, 1, 1, 0, 0, 0});
    bytes = stream.Size();
    benchmark::DoNotOptimize(stream.Data().data());
  }
  state.SetLabel(Label(static_cast<int>(state.range(0))));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_LoadFromMemory(benchmark::State& state) {
  MemoryStream saved;
  WriteDatabase(saved, Sample(static_cast<int>(state.range(0))), DateTime{});
  for (auto _ : state) {
    MemoryStream stream(saved.Data());
    RemoteDatabase database;
    ReadDatabase(stream, database);
    benchmark::DoNotOptimize(database.RemoteCount());
  }
  state.SetLabel(Label(static_cast<int>(state.range(0))));
}

// The copy the program takes on its own thread before a save runs on the saving thread.
void BM_Snapshot(benchmark::State& state) {
  const RemoteDatabase& database = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RemoteDatabase snapshot = database;
    benchmark::DoNotOptimize(snapshot.RemoteCount());
  }
  state.SetLabel(Label(static_cast<int>(state.range(0))));
}

std::wstring BenchFile() {
  return (std::filesystem::temp_directory_path() / "zorvik-database-bench.PUL").wstring();
}

void BM_SaveToFile(benchmark::State& state) {
  const RemoteDatabase& database = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!SaveDatabaseFile(BenchFile(), database)) state.SkipWithError("save failed");
  }
  state.SetLabel(Label(static_cast<int>(state.range(0))));
}

void BM_LoadFromFile(benchmark::State& state) {
  SaveDatabaseFile(BenchFile(), Sample(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    RemoteDatabase database;
    if (!LoadDatabaseFile(BenchFile(), database)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(database.RemoteCount());
  }
  state.SetLabel(Label(static_cast<int>(state.range(0))));
  std::filesystem::remove(std::filesystem::path(BenchFile()));
}

BENCHMARK(BM_SaveToMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvik
