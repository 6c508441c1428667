/*
 * Lays out and reads command module files. ModuleHeader converts between its fields and the fixed
 * 336-byte block, little-endian, at the offsets below. WriteCommandModule and ReadCommandModule
 * walk the same field order, so a change to one must be mirrored in the other; the reader skips
 * the random filler instead of keeping it. ScanModule reads only the header, names and icon, and
 * it applies the stricter ReadAcceptedHeader test. The full read checks only the magic and the
 * format.
 */
#include "common/module/module_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/stored_fields.h"

namespace zorvik {
namespace {

// Header offsets.
constexpr size_t kVerFormatAt = 4;
constexpr size_t kFormatStampAt = 8;
// VerModule takes the 10 bytes 24 to 33, so the check byte at 34 directly follows it.
constexpr size_t kVerModuleAt = 24;
constexpr size_t kCheckByteAt = 34;
constexpr size_t kCheckWordAt = 36;
constexpr size_t kDateCreateAt = 48;
constexpr size_t kHasIconAt = 57;
constexpr size_t kSkipColorAt = 58;
constexpr size_t kTransparentColorAt = 272;

// Codec modes the maker writes with.
constexpr int kApplicationMode = kCodecXor;
constexpr int kTextMode = kCodecBase64Rolling;
constexpr int kIconStreamMode = 2;
constexpr int kFillerStreamMode = 1;
// The wParam list of a message module is written in mode 2; every other list, including all six of
// a key module, is written in mode 4.
constexpr int kWParamListMode = 2;
constexpr int kListMode = 4;

void Put32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
void Put64(uint8_t* at, uint64_t value) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
uint32_t Get32(const uint8_t* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}
uint64_t Get64(const uint8_t* at) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// Only the first three bytes are compared, so byte 3 may hold anything.
bool HasMagic(const ModuleHeader& header) {
  return std::memcmp(header.magic.data(), kModuleMagic, 3) == 0;
}

std::string ReadIcon(ByteStream& stream) {
  const MemoryStream icon = ReadStoredStream(stream);
  return icon.Bytes();
}

void WriteFiller(ByteStream& stream, RandomSource& random) {
  // The filler's length is drawn first, and each byte keeps the low 8 bits of a drawn word.
  std::string filler(random.Between(0, kMaxFillerBytes), '\0');
  for (auto& byte : filler) byte = static_cast<char>(random.NextWord());
  MemoryStream source(filler);
  WriteStoredStream(stream, source, kFillerStreamMode, random);
}

// Skips the filler without holding it: it is never used.
void SkipStoredStream(ByteStream& stream) {
  int32_t mode;
  int64_t size;
  // A mode outside 0 to 2 or a short read stops the skip where it is; modes 1 and 2 carry a key
  // byte before the data.
  if (!stream.ReadInt32(mode) || mode < 0 || mode > 2 || !stream.ReadInt64(size)) return;
  uint8_t key;
  if (mode != 0 && !stream.ReadByte(key)) return;
  if (size <= 0) return;
  // The skip is held to what the stream has left, so a damaged size never moves past the end; a
  // size of zero or below skips nothing.
  const uint64_t skipped = std::min<uint64_t>(static_cast<uint64_t>(size), stream.Remaining());
  stream.Seek(stream.Position() + skipped);
}

}  // namespace

std::array<uint8_t, kModuleHeaderSize> ModuleHeader::ToBytes() const {
  std::array<uint8_t, kModuleHeaderSize> bytes{};
  std::copy(magic.begin(), magic.end(), bytes.begin());
  Put32(&bytes[kVerFormatAt], static_cast<uint32_t>(ver_format));
  Put32(&bytes[kFormatStampAt], static_cast<uint32_t>(format_stamp));
  std::copy(ver_module.bytes.begin(), ver_module.bytes.end(), bytes.begin() + kVerModuleAt);
  bytes[kCheckByteAt] = check_byte;
  Put32(&bytes[kCheckWordAt], static_cast<uint32_t>(check_word));
  // The double is stored by its bit pattern, so 2.0 becomes 0x4000000000000000, with 0x40 at
  // offset 55.
  Put64(&bytes[kDateCreateAt], std::bit_cast<uint64_t>(date_create));
  bytes[kHasIconAt] = has_icon;
  bytes[kSkipColorAt] = skip_color;
  Put32(&bytes[kTransparentColorAt], transparent_color);
  return bytes;
}

ModuleHeader ModuleHeader::FromBytes(std::span<const uint8_t, kModuleHeaderSize> bytes) {
  ModuleHeader header;
  std::copy_n(bytes.begin(), 4, header.magic.begin());
  header.ver_format = static_cast<int32_t>(Get32(&bytes[kVerFormatAt]));
  header.format_stamp = static_cast<int32_t>(Get32(&bytes[kFormatStampAt]));
  std::copy_n(bytes.begin() + kVerModuleAt, 10, header.ver_module.bytes.begin());
  header.check_byte = bytes[kCheckByteAt];
  header.check_word = static_cast<int32_t>(Get32(&bytes[kCheckWordAt]));
  header.date_create = std::bit_cast<double>(Get64(&bytes[kDateCreateAt]));
  header.has_icon = bytes[kHasIconAt];
  header.skip_color = bytes[kSkipColorAt];
  header.transparent_color = Get32(&bytes[kTransparentColorAt]);
  return header;
}

// Only a format of exactly 1 gives six lists; 0 and every other value, negative ones included,
// give five.
int ModuleListCount(int32_t ver_format) { return ver_format == kKeyModule ? 6 : 5; }

int CommandModule::CommandCount() const {
  const size_t count = std::min<size_t>(lists.size(), ModuleListCount(header.ver_format));
  if (count == 0) return 0;
  size_t commands = lists[0].size();
  // For list sizes 2, 2, 2, 2 and 1 this gives 1; lists beyond the format's count do not take
  // part.
  for (size_t i = 1; i < count; ++i) commands = std::min(commands, lists[i].size());
  return static_cast<int>(commands);
}

std::wstring CompileNote() { return std::wstring(kCompileNotePrefix) + kMakerTitle; }

void WriteCommandModule(ByteStream& stream, const CommandModule& module, RandomSource& random) {
  const auto header = module.header.ToBytes();
  stream.Write(header.data(), header.size());
  WriteStoredString(stream, module.application, kApplicationMode, random);
  WriteStoredString(stream, module.author, kTextMode, random);
  // Only a value of 1 writes the icon, as the reader expects, so with any other flag value the
  // icon is left out.
  if (module.header.has_icon == 1) {
    MemoryStream icon(module.icon);
    WriteStoredStream(stream, icon, kIconStreamMode, random);
  }
  WriteFiller(stream, random);
  WriteStoredString(stream, module.mark, kTextMode, random);
  WriteStoredString(stream, module.compile_note, kTextMode, random);
  const bool key_module = module.header.IsKeyModule();
  const std::vector<std::wstring> missing;
  for (int list = 0; list < ModuleListCount(module.header.ver_format); ++list) {
    const int mode = !key_module && list == kWParamList ? kWParamListMode : kListMode;
    const size_t index = static_cast<size_t>(list);
    // A module holding fewer lists than its format needs is padded with empty lists, so the reader
    // still finds every list.
    WriteStoredList(stream, index < module.lists.size() ? module.lists[index] : missing, mode,
                    random);
  }
}

bool ReadAcceptedHeader(ByteStream& stream, ModuleHeader& header) {
  // Pre-filled so that bytes a short file does not supply cannot pass the test.
  std::array<uint8_t, kModuleHeaderSize> bytes{};
  bytes[0] = bytes[1] = bytes[2] = ' ';
  bytes[kCheckByteAt] = 0xFF;
  Put32(&bytes[kCheckWordAt], 0xFFFFFFFF);
  const size_t got = stream.Read(bytes.data(), bytes.size());
  header = ModuleHeader::FromBytes(bytes);
  // The format is compared signed, so -1 passes as a message module; `got` alone already refuses a
  // file shorter than the header.
  return got == kModuleHeaderSize && HasMagic(header) && header.ver_format < 2 &&
         header.check_byte == 0 && header.check_word == 0;
}

bool ScanModule(ByteStream& stream, ModuleSummary& summary) {
  summary = ModuleSummary();
  if (!ReadAcceptedHeader(stream, summary.header)) return false;
  summary.application = ReadStoredString(stream);
  summary.author = ReadStoredString(stream);
  if (summary.header.has_icon == 1) summary.icon = ReadIcon(stream);
  return true;
}

ModuleReadResult ReadCommandModule(ByteStream& stream, CommandModule& module) {
  module = CommandModule();
  std::array<uint8_t, kModuleHeaderSize> bytes{};
  // The read's count is not checked: bytes left unread stay zero, so a file of "ZU" fails the
  // magic test on its third byte.
  stream.Read(bytes.data(), bytes.size());
  module.header = ModuleHeader::FromBytes(bytes);
  if (!HasMagic(module.header)) return ModuleReadResult::kNotModule;
  if (module.header.ver_format >= 2) return ModuleReadResult::kUnknownFormat;

  module.application = ReadStoredString(stream);
  module.author = ReadStoredString(stream);
  if (module.header.has_icon == 1) module.icon = ReadIcon(stream);
  // The filler is passed over without being kept.
  SkipStoredStream(stream);
  module.mark = ReadStoredString(stream);
  module.compile_note = ReadStoredString(stream);
  // The lists are sized from the format before reading, so a cut body still leaves five or six
  // lists, each possibly empty.
  module.lists.resize(ModuleListCount(module.header.ver_format));
  for (auto& list : module.lists) ReadStoredList(stream, list);
  return module.header.IsKeyModule() ? ModuleReadResult::kKeyModule
                                     : ModuleReadResult::kMessageModule;
}

}  // namespace zorvik
