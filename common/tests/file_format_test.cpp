// Fields computed by hand from docs/formats.md, including offsets that wrap: the page and the
// code must agree, or files written by other tools would not read back.
#include <gtest/gtest.h>

#include "common/byte_stream.h"
#include "common/stored_fields.h"
#include "common/testing/scripted_random.h"

namespace zorvik {
namespace {

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

std::string PrintableRun() {
  std::string text;
  for (int c = 32; c < 62; ++c) text += static_cast<char>(c);
  return text;
}

TEST(FileFormat, CodecRollingOffsetWrapsAsDocumented) {
  // Key 200: offsets 237 to 241, then 19, 20, ...
  const std::string field = FromHex(
      "01c81e0000000d0f111315383a3c3e40424446484a4c4e50525456585a5c5e6062646668");
  MemoryStream stream(field);
  EXPECT_EQ(ReadStoredBytes(stream), PrintableRun());

  ScriptedRandom random({200});
  MemoryStream written;
  WriteStoredBytes(written, PrintableRun(), 1, random);
  EXPECT_EQ(written.Bytes(), field);
}

TEST(FileFormat, Mode4WithAKeyWhoseStartIsPastTheBound) {
  // Key 255 starts the offset at 36 (255 + 37 mod 256); base64 of "Пульт" in Windows-1251.
  MemoryStream stream(FromHex("04ff080000009e54769957797368"));
  EXPECT_EQ(ReadStoredString(stream), L"Пульт");
}

TEST(FileFormat, StreamRollingOffsetWrapsAsDocumented) {
  // Key 250: offsets 253, then 5, 6, ...
  const std::string field = FromHex("010000000a00000000000000fafd06080a0c0e10121416");
  MemoryStream stream(field);
  EXPECT_EQ(ReadStoredStream(stream).Bytes(), Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  ScriptedRandom random({250});
  MemoryStream source(Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})), written;
  WriteStoredStream(written, source, 1, random);
  EXPECT_EQ(written.Bytes(), field);
}

TEST(FileFormat, ExamplesOfThePage) {
  const std::pair<const char*, std::wstring> examples[] = {
      {"0105020000008b8d", L"ab"},
      {"040504000000837c696a", L"a"},
      {"0000000000", L""},
      {"0300000000", L""},
      {"0205050000020000006467", L"ab"},
  };
  for (const auto& [hex, text] : examples) {
    MemoryStream stream(FromHex(hex));
    EXPECT_EQ(ReadStoredString(stream), text) << hex;
  }
  MemoryStream stream(FromHex("010000000200000000000000096d6f"));
  EXPECT_EQ(ReadStoredStream(stream).Bytes(), "ab");
}

}  // namespace
}  // namespace zorvik
