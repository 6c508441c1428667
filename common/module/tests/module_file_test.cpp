/*
 * Tests the module format: header offsets byte by byte, that both module kinds read back equal to
 * what was written, the codec mode of each field, the filler's range, the scan's acceptance test,
 * and that damaged or cut files read without harm. MessageModule and KeyModule are the two
 * fixtures. Written, ReadBack and Accepted wrap a module or its bytes in a MemoryStream.
 */
#include "common/module/module_file.h"

#include <gtest/gtest.h>

#include "common/stored_fields.h"
#include "common/testing/scripted_random.h"
#include "common/testing/test_bitmap.h"

namespace zorvik {
namespace {

using Lines = std::vector<std::wstring>;

CommandModule MessageModule() {
  CommandModule module;
  module.header.ver_format = kMessageModule;
  module.header.ver_module = Extended80::FromDouble(1.2);
  module.header.date_create = 45358.5;
  module.header.has_icon = 1;
  module.header.skip_color = 1;
  module.header.transparent_color = 0x00FF00FF;
  module.application = L"Winamp";
  module.author = L"Автор";
  module.icon = TestBitmap(16, 16);
  module.mark = L"заметки\r\nв две строки";
  module.compile_note = CompileNote();
  module.lists = {{L"Play", L"Стоп"},
                  {L"Winamp v1.x", L"Winamp v1.x"},
                  {L"273", L"273"},
                  {L"40045", L"-5"},
                  {L"0", L"0"}};
  return module;
}

// A key module has no icon and six lists, the Shift list last.
CommandModule KeyModule() {
  CommandModule module = MessageModule();
  module.header.ver_format = kKeyModule;
  module.header.has_icon = 0;
  module.icon.clear();
  module.lists = {{L"Пауза"},   {L"MediaPlayerClassW"}, {L"80"},
                  {L"FALSE__"}, {L"TRUE___"},           {L"FALSE__"}};
  return module;
}

std::string Written(const CommandModule& module, RandomSource& random = SystemRandom()) {
  MemoryStream stream;
  WriteCommandModule(stream, module, random);
  return stream.Bytes();
}

ModuleReadResult ReadBack(const std::string& bytes, CommandModule& module) {
  MemoryStream stream(bytes);
  return ReadCommandModule(stream, module);
}

bool Accepted(const std::string& bytes) {
  MemoryStream stream(bytes);
  ModuleSummary summary;
  return ScanModule(stream, summary);
}

// Reads the little-endian int32 at `at`; the layout checks below use it for the mode word that
// begins a stored stream.
int32_t Int32At(const std::string& bytes, size_t at) {
  MemoryStream stream(bytes.substr(at, 4));
  int32_t value = 0;
  stream.ReadInt32(value);
  return value;
}

TEST(ModuleHeader, FieldsStandAtTheirOffsetsAndEveryOtherByteIsZero) {
  ModuleHeader header;
  header.ver_format = kKeyModule;
  header.ver_module = Extended80::FromDouble(1.0);
  header.date_create = 2.0;
  header.has_icon = 1;
  header.skip_color = 1;
  header.transparent_color = 0x00ABCDEF;
  const auto bytes = header.ToBytes();
  ASSERT_EQ(bytes.size(), 336u);
  std::array<uint8_t, 336> expected{};
  // FormatStamp 20071 is 0x4E67, so 0x67 then 0x4E. The 1.0 significand 0x8000000000000000 puts
  // 0x80 at 24 + 7 = 31, and the exponent 0x3FFF fills 32 and 33.
  const int fields[][2] = {{0, 'Z'},    {1, 'U'},    {2, 'L'},   {4, 1},  // magic, VerFormat
                           {8, 0x67},   {9, 0x4E},                        // FormatStamp 20071
                           {31, 0x80},  {32, 0xFF},  {33, 0x3F},          // VerModule 1.0
                           {55, 0x40},            // DateCreate 2.0 (0x4000000000000000)
                           {57, 1},     {58, 1},  // HasIcon, SkipColor
                           {272, 0xEF}, {273, 0xCD}, {274, 0xAB}};  // TransparentColor
  for (const auto& [at, value] : fields) expected[at] = static_cast<uint8_t>(value);
  EXPECT_EQ(bytes, expected);
  // Reading the bytes back must give the same header, every field compared.
  EXPECT_EQ(ModuleHeader::FromBytes(bytes), header);
}

TEST(CommandModuleFile, BothKindsReadBack) {
  for (const CommandModule& module : {MessageModule(), KeyModule()}) {
    CommandModule read;
    const ModuleReadResult result = ReadBack(Written(module), read);
    EXPECT_EQ(result, module.header.IsKeyModule() ? ModuleReadResult::kKeyModule
                                                  : ModuleReadResult::kMessageModule);
    EXPECT_EQ(read, module);
    EXPECT_EQ(read.CommandCount(), static_cast<int>(module.lists[0].size()));
  }
}

TEST(CommandModuleFile, TwoWritesDifferButReadTheSame) {
  const std::string first = Written(MessageModule());
  const std::string second = Written(MessageModule());
  // The default random source draws a new filler and new codec keys, so the bytes differ. The read
  // skips the filler and undoes the codecs, so the modules match.
  EXPECT_NE(first, second);
  CommandModule a, b;
  ReadBack(first, a);
  ReadBack(second, b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.header.ver_module.ToDouble(), 1.2);
}

// Walks the fields after the header, giving the mode of each.
struct Layout {
  // Holds the mode word of that stream: 2 when it is the icon, 1 when it is the filler.
  int icon_or_filler_mode = -1;  // the stream right after the author
  Lines list_modes;
  size_t filler_size = 0;
};

Layout ReadLayout(const std::string& bytes, bool has_icon) {
  Layout layout;
  MemoryStream stream(bytes);
  stream.Seek(kModuleHeaderSize);
  // The first byte of a stored string is its codec mode; it is checked here and the stream is
  // moved back before the string is read.
  EXPECT_EQ(stream.ReadBytes(1), std::string(1, kCodecXor)) << "application name in mode 2";
  stream.Seek(kModuleHeaderSize);
  ReadStoredString(stream);
  EXPECT_EQ(static_cast<uint8_t>(bytes[stream.Position()]), kCodecBase64Rolling) << "author";
  ReadStoredString(stream);
  layout.icon_or_filler_mode = Int32At(bytes, stream.Position());
  if (has_icon) ReadStoredStream(stream);
  EXPECT_EQ(Int32At(bytes, stream.Position()), 1) << "filler in stream mode 1";
  layout.filler_size = ReadStoredStream(stream).Size();
  for (int text = 0; text < 2; ++text) {  // mark and compile note
    EXPECT_EQ(static_cast<uint8_t>(bytes[stream.Position()]), kCodecBase64Rolling);
    ReadStoredString(stream);
  }
  // Each remaining list is recorded by its leading mode byte until the stream is used up.
  while (stream.Remaining() > 0) {
    layout.list_modes.push_back(std::to_wstring(static_cast<uint8_t>(bytes[stream.Position()])));
    Lines list;
    ReadStoredList(stream, list);
  }
  return layout;
}

TEST(CommandModuleFile, FieldsAndListsUseTheirModes) {
  const Layout message = ReadLayout(Written(MessageModule()), true);
  EXPECT_EQ(message.icon_or_filler_mode, 2) << "icon in stream mode 2";
  // Index 3 is the wParam list, the only one in mode 2.
  EXPECT_EQ(message.list_modes, (Lines{L"4", L"4", L"4", L"2", L"4"}));

  // Without an icon the filler follows the author directly.
  const Layout key = ReadLayout(Written(KeyModule()), false);
  EXPECT_EQ(key.icon_or_filler_mode, 1);
  EXPECT_EQ(key.list_modes, (Lines{L"4", L"4", L"4", L"4", L"4", L"4"}));
}

TEST(CommandModuleFile, FillerHoldsZeroTo88RandomBytes) {
  // The first draw is the filler's length; larger draws are held to 88 by the source.
  ScriptedRandom none({0, 7, 9});
  ScriptedRandom most({1000, 7, 9});
  const std::string short_file = Written(KeyModule(), none);
  const std::string long_file = Written(KeyModule(), most);
  EXPECT_EQ(ReadLayout(short_file, false).filler_size, 0u);
  EXPECT_EQ(ReadLayout(long_file, false).filler_size, 88u);
  EXPECT_EQ(long_file.size(), short_file.size() + 88);
  CommandModule a, b;
  ReadBack(short_file, a);
  ReadBack(long_file, b);
  EXPECT_EQ(a, b);
}

TEST(ModuleScan, AcceptanceTest) {
  const std::string good = Written(KeyModule());
  auto changed = [&good](size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::string negative_format = good;
  // Bytes 4 to 7 set to 0xFF make VerFormat -1, which passes the signed test below 2.
  negative_format.replace(4, 4, "\xFF\xFF\xFF\xFF");
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  } cases[] = {
      {"a module", good, true},
      {"VerFormat -1 (a message module)", negative_format, true},
      {"byte 3 is free", changed(3, 'x'), true},
      {"empty file", "", false},
      {"header cut at 335 bytes", good.substr(0, 335), false},
      {"header cut after the word at 36", good.substr(0, 40), false},
      {"byte 34 not zero", changed(34, 1), false},
      {"word at 36 not zero", changed(39, 1), false},
      {"VerFormat 2", changed(4, 2), false},
      {"magic in lower case", changed(2, 'l'), false},
  };
  // A cut at 40 bytes still has zeros at 34 and 36, so it is refused only because the 336 bytes
  // are not all there; byte 39 is the top byte of the word at 36.
  for (const auto& c : cases) EXPECT_EQ(Accepted(c.bytes), c.accepted) << c.what;
}

TEST(ModuleScan, ReadsTheNamesAndIconAndNothingFurther) {
  const CommandModule module = MessageModule();
  const std::string bytes = Written(module);
  MemoryStream stream(bytes);
  ModuleSummary summary;
  ASSERT_TRUE(ScanModule(stream, summary));
  EXPECT_EQ(summary.header, module.header);
  EXPECT_EQ(summary.application, L"Winamp");
  EXPECT_EQ(summary.author, L"Автор");
  EXPECT_EQ(summary.icon, module.icon);
  // After the icon, the next int32 is the filler's mode 1, which shows the scan stopped there.
  EXPECT_EQ(Int32At(bytes, stream.Position()), 1) << "stopped before the filler";

  MemoryStream key(Written(KeyModule()));
  ASSERT_TRUE(ScanModule(key, summary));
  EXPECT_TRUE(summary.icon.empty());
}

TEST(ModuleRead, ChecksOnlyTheMagicAndTheFormat) {
  std::string bytes = Written(MessageModule());
  CommandModule read;
  bytes[34] = 5;  // the scan would refuse this; the full read does not look
  EXPECT_EQ(ReadBack(bytes, read), ModuleReadResult::kMessageModule);
  // VerFormat 2 is refused as unknown; 0xFFFFFFFE below is -2, which the signed test accepts,
  // giving five lists.
  bytes[4] = 2;
  EXPECT_EQ(ReadBack(bytes, read), ModuleReadResult::kUnknownFormat);
  bytes[4] = static_cast<char>(0xFE);
  bytes[5] = bytes[6] = bytes[7] = static_cast<char>(0xFF);  // -2: accepted, a message module
  EXPECT_EQ(ReadBack(bytes, read), ModuleReadResult::kMessageModule);
  EXPECT_EQ(read.lists.size(), 5u);
  bytes[0] = 'z';
  EXPECT_EQ(ReadBack(bytes, read), ModuleReadResult::kNotModule);
  // Two bytes leave byte 2 zero, so the magic test fails.
  EXPECT_EQ(ReadBack("ZU", read), ModuleReadResult::kNotModule);
}

TEST(ModuleRead, EmptyListsMakeAModuleWithoutCommands) {
  CommandModule module = KeyModule();
  for (auto& list : module.lists) list.clear();
  CommandModule read;
  EXPECT_EQ(ReadBack(Written(module), read), ModuleReadResult::kKeyModule);
  EXPECT_EQ(read.CommandCount(), 0);
  EXPECT_EQ(read.lists.size(), 6u);
}

TEST(ModuleRead, ListsOfDifferentLengthsCountTheShortest) {
  CommandModule module = MessageModule();
  // Dropping one lParam item gives lists of 2, 2, 2, 2 and 1, so one command.
  module.lists[kLParamList].pop_back();
  CommandModule read;
  ReadBack(Written(module), read);
  EXPECT_EQ(read.lists[kNameList].size(), 2u);
  EXPECT_EQ(read.CommandCount(), 1);
}

TEST(ModuleRead, EveryCutOfAModuleReadsSafely) {
  const CommandModule module = MessageModule();
  const std::string bytes = Written(module);
  for (size_t size = 0; size < bytes.size(); ++size) {
    const std::string cut = bytes.substr(0, size);
    CommandModule read;
    const ModuleReadResult result = ReadBack(cut, read);
    // From 3 bytes on the magic is whole, and the format, written as 0, reads 0 even where cut, so
    // every such cut reads as a message module.
    if (size >= 3) {
      EXPECT_EQ(result, ModuleReadResult::kMessageModule) << size;
    }
    EXPECT_LE(read.CommandCount(), module.CommandCount()) << size;
    // Each item read must begin the item written at that place; rfind(…, 0) returns 0 only for
    // such a prefix.
    for (size_t list = 0; list < read.lists.size(); ++list) {
      for (size_t i = 0; i < read.lists[list].size(); ++i) {
        // Items that were read whole are the items written (a cut one reads short).
        EXPECT_EQ(module.lists[list][i].rfind(read.lists[list][i], 0), 0u) << size;
      }
    }
    // Only a cut that keeps all 336 header bytes passes the scan, since the written header has
    // zero check fields.
    EXPECT_EQ(Accepted(cut), size >= kModuleHeaderSize) << size;
  }
}

}  // namespace
}  // namespace zorvik
