// Throughput of the stored-field encodings, counted in bytes of stored text or block.
#include <benchmark/benchmark.h>

#include "common/byte_stream.h"
#include "common/stored_fields.h"

namespace zorvik {
namespace {

// Repeats the sample and cuts it to exactly `size` wide characters, so the mix of Cyrillic, Latin
// and command punctuation is the same at every size.
std::wstring RussianText(size_t size) {
  const std::wstring sample = L"Громче звук, VOLUME_.+______.0000000.0000001.0000010.FALSE__ ";
  std::wstring text;
  while (text.size() < size) text += sample;
  text.resize(size);
  return text;
}

void BM_WriteStoredString(benchmark::State& state) {
  const std::wstring text = RussianText(state.range(1));
  const int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    MemoryStream stream;
    WriteStoredString(stream, text, mode);
    benchmark::DoNotOptimize(stream.Data().data());
  }
  // Counts one per wide character of the source text, whatever number of bytes the mode actually
  // writes.
  state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_ReadStoredString(benchmark::State& state) {
  const std::wstring text = RussianText(state.range(1));
  MemoryStream stream;
  WriteStoredString(stream, text, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Rewinds the one stream written before the loop, so every iteration reads the same stored
    // field from its start.
    stream.Seek(0);
    std::wstring read = ReadStoredString(stream);
    benchmark::DoNotOptimize(read.data());
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

void StringModes(benchmark::internal::Benchmark* b) {
  // Five modes, 0 to 4, each at 1024 and 65536 characters of text: ten runs for each benchmark.
  for (int mode = 0; mode <= 4; ++mode) {
    for (int size : {1024, 64 * 1024}) b->Args({mode, size});
  }
  b->ArgNames({"mode", "bytes"});
}
BENCHMARK(BM_WriteStoredString)->Apply(StringModes);
BENCHMARK(BM_ReadStoredString)->Apply(StringModes);

std::string Block(size_t size) {
  std::string block(size, '\0');
  // The value is truncated to 8 bits and changes from one position to the next (0, 131, 6, ...),
  // so the block is not one repeated byte.
  for (size_t i = 0; i < size; ++i) block[i] = static_cast<char>(i * 131 + i / 7);
  return block;
}

void BM_WriteStoredStream(benchmark::State& state) {
  MemoryStream source(Block(state.range(1)));
  for (auto _ : state) {
    MemoryStream target;
    WriteStoredStream(target, source, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(target.Data().data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(1));
}

void BM_ReadStoredStream(benchmark::State& state) {
  MemoryStream source(Block(state.range(1))), field;
  // The field is written once outside the timed loop, so only reading is measured.
  WriteStoredStream(field, source, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    field.Seek(0);
    MemoryStream block = ReadStoredStream(field);
    benchmark::DoNotOptimize(block.Data().data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(1));
}

void StreamModes(benchmark::internal::Benchmark* b) {
  // Three modes, 0 to 2, each on one block of 1 << 20 bytes.
  for (int mode = 0; mode <= 2; ++mode) b->Args({mode, 1 << 20});
  b->ArgNames({"mode", "bytes"});
}
BENCHMARK(BM_WriteStoredStream)->Apply(StreamModes);
BENCHMARK(BM_ReadStoredStream)->Apply(StreamModes);

}  // namespace
}  // namespace zorvik
