// Writes the controller's confirmation sounds as 16-bit mono PCM WAV files, synthesised here so
// that the suite ships only sounds of its own: make_sounds FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Samples per second. The WAV header, Ping's sample times and Mix's offsets all use it.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Appends the lowest `bytes` bytes of value, least significant first, as RIFF fields are stored.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

bool WriteWav(const std::filesystem::path& path, const std::vector<double>& samples) {
  std::string data;
  for (double s : samples) {
    // Mixed tones can go past ±1, so each sample is clamped and then scaled to at most ±32000,
    // inside the int16 range.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32000));
    PutLittleEndian(data, static_cast<uint16_t>(value), 2);
  }
  std::string file = "RIFF";
  // The RIFF size counts everything after this field: 4 bytes "WAVE", 24 of fmt chunk, 8 of data
  // header, then the samples. For example, 1000 samples are 2000 bytes, giving 2036.
  PutLittleEndian(file, static_cast<uint32_t>(36 + data.size()), 4);
  file += "WAVEfmt ";
  PutLittleEndian(file, 16, 4);  // PCM header size
  PutLittleEndian(file, 1, 2);   // PCM
  PutLittleEndian(file, 1, 2);   // mono
  PutLittleEndian(file, kRate, 4);
  // Byte rate is the sample rate times 2 bytes for one 16-bit channel. Block alignment 2 and 16
  // bits follow.
  PutLittleEndian(file, kRate * 2, 4);
  PutLittleEndian(file, 2, 2);
  PutLittleEndian(file, 16, 2);
  file += "data";
  PutLittleEndian(file, static_cast<uint32_t>(data.size()), 4);
  file += data;
  std::ofstream out(path, std::ios::binary);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  // False if the file could not be opened or the write failed.
  return static_cast<bool>(out);
}

// A tone of `seconds` whose loudness falls away exponentially.
std::vector<double> Ping(double frequency, double seconds, double decay, double volume) {
  // The sample count is truncated: 0.03 s × 22050 = 661.5 gives 661 samples.
  std::vector<double> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] = volume * std::exp(-decay * t) * std::sin(2 * kPi * frequency * t);
  }
  return samples;
}

std::vector<double> Mix(std::vector<double> a, const std::vector<double>& b, double offset) {
  // The offset in seconds becomes a sample index, for example 0.02 × 22050 = 441. `a` is taken by
  // value and grown with zeros so that b fits entirely.
  const auto start = static_cast<size_t>(offset * kRate);
  if (a.size() < start + b.size()) a.resize(start + b.size());
  for (size_t i = 0; i < b.size(); ++i) a[start + i] += b[i];
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_sounds FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;  // UTF-8
    std::vector<double> samples;
  } sounds[] = {
      {"Щелчок.wav", Mix(Ping(2400, 0.03, 180, 0.6), Ping(900, 0.05, 90, 0.3), 0.0)},
      {"Капля.wav", Mix(Ping(1200, 0.12, 30, 0.5), Ping(1800, 0.08, 45, 0.25), 0.02)},
      {"Звонок.wav", Mix(Ping(1568, 0.25, 12, 0.4), Ping(2093, 0.25, 12, 0.3), 0.09)},
  };
  for (const auto& sound : sounds) {
    // u8path converts the UTF-8 names to the platform's path encoding. The first failed write ends
    // the program with 1, and later sounds are not written.
    if (!WriteWav(folder / std::filesystem::u8path(sound.name), sound.samples)) return 1;
  }
  return 0;
}
