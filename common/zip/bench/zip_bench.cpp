// Our deflate against Debian's zip -6 on the same 32 MiB database-like file, in the same run.
// The target: ours within 1.2 times the time of zip -6.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "common/byte_stream.h"
#include "common/file_paths.h"
#include "common/stored_fields.h"
#include "common/zip/zip_writer.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// 32 << 20 = 33,554,432 bytes.
constexpr size_t kFileSize = 32 << 20;

// A fixed seed, so every run generates the same file and timings stay comparable between runs.
class SeededRandom : public RandomSource {
 public:
  uint32_t NextWord() override { return static_cast<uint32_t>(engine_()); }

 private:
  std::mt19937 engine_{2024};
};

// Remotes, buttons and command strings as the remote database stores them: every text in a
// codec mode drawn from 1 to 4 with a fresh key, which is what makes such files compress less
// well than plain text.
const fs::path& DatabaseFile() {
  // The lambda runs only on the first call; later calls return the cached path.
  static const fs::path path = [] {
    const fs::path file = fs::temp_directory_path() / "zorvik_zip_bench" / "PULT.PUL";
    fs::create_directories(file.parent_path());
    SeededRandom random;
    static const char* kCommands[] = {
        "VOLUME_.+______.0000000.0000001.0000010.0000000.FALSE__",
        "KEYBOAR.PRESS__.0000013.FALSE__.FALSE__.FALSE__.0000000.TRUE___",
        "WINAMP_.PLAY___.0000000.FALSE__", "PROGRAM.RUN____.0000023.C:\\Program Files\\Player.exe",
        "DEVICE_.SENDCMD.0000003.0000004.10/1.0000000.0000000.FALSE__"};
    MemoryStream out;
    // Records are appended until the stream reaches at least 32 MiB; only the first kFileSize
    // bytes are written out, so the file may end inside a record.
    while (out.Size() < kFileSize) {
      const int mode = static_cast<int>(random.Between(1, 4));
      // About one record in ten is a button name followed by the int 3; the rest are command
      // strings.
      if (random.Between(0, 9) == 0) {
        WriteStoredString(out, L"Кнопка " + std::to_wstring(random.Between(1, 200)), mode, random);
        out.WriteInt32(3);
      } else {
        const std::string command = kCommands[random.Between(0, 4)];
        // The command texts are ASCII, so widening each char keeps the same text.
        WriteStoredString(out, std::wstring(command.begin(), command.end()), mode, random);
      }
    }
    FileStream file_stream;
    file_stream.Open(file.wstring(), FileStream::Mode::kCreate);
    file_stream.Write(out.Data().data(), kFileSize);
    file_stream.Close();
    return file;
  }();
  return path;
}

// The best time of each tool starts at the largest double; main prints the ratio only when both
// dropped below 1e9, that is, when both benchmarks ran.
double best_ours = std::numeric_limits<double>::max();
double best_zip = std::numeric_limits<double>::max();

template <typename Action>
void Measure(benchmark::State& state, double& best, Action action) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // With UseManualTime the framework reports this measured interval, not its own timing.
    state.SetIterationTime(elapsed.count());
    best = std::min(best, elapsed.count());
  }
  // Iterations times 32 MiB gives the reported throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void BM_OurDeflate(benchmark::State& state) {
  const fs::path archive = DatabaseFile().parent_path() / "ours.zip";
  Measure(state, best_ours, [&] {
    if (!WriteZipFile(archive.wstring(), {DatabaseFile().wstring()}).ok()) {
      state.SkipWithError("cannot write the archive");
    }
  });
  // The archive from the last iteration, so the two tools' compression can be compared too.
  state.counters["archive_bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(BM_OurDeflate)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_InfoZip6(benchmark::State& state) {
  const fs::path archive = DatabaseFile().parent_path() / "zip6.zip";
  // Quiet, level 6, no extra file attributes, no stored paths; both paths are single-quoted for
  // the shell.
  const std::string command =
      "zip -q -6 -X -j '" + archive.string() + "' '" + DatabaseFile().string() + "'";
  Measure(state, best_zip, [&] {
    fs::remove(archive);  // else zip would update the archive instead of writing it
    if (std::system(command.c_str()) != 0) state.SkipWithError("zip failed");
  });
  state.counters["archive_bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(BM_InfoZip6)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvik

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Builds the file before the timed runs so its generation is not counted.
  zorvik::DatabaseFile();  // made before any timing
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (zorvik::best_ours < 1e9 && zorvik::best_zip < 1e9) {
    const double ratio = zorvik::best_ours / zorvik::best_zip;
    std::printf(
        "deflate of a 32 MiB database: ours %.0f ms, zip -6 %.0f ms, ratio %.2f "
        "(target 1.20 or less): %s\n",
        zorvik::best_ours * 1000, zorvik::best_zip * 1000, ratio, ratio <= 1.2 ? "met" : "MISSED");
  }
  std::error_code ignored;
  // Errors while removing the folder are ignored through the error_code overload.
  std::filesystem::remove_all(zorvik::DatabaseFile().parent_path(), ignored);
  return 0;
}
