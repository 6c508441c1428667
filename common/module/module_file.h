// Command modules (.ZUL): the commands one outside application understands, compiled by the
// module maker and listed by the controller. A module is the 336-byte header, the application
// name, the author, the icon (when the header says so), a block of random filler, the mark, the
// compile note, then the command table as five stored lists (six in a key module), item i of
// every list belonging to command i. docs/formats.md gives the byte layout.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/module/extended_float.h"
#include "common/random_source.h"

namespace zorvik {

inline constexpr size_t kModuleHeaderSize = 336;
inline constexpr char kModuleMagic[] = "ZUL";
// `VerFormat`: a message module posts window messages, a key module emulates keys.
inline constexpr int32_t kMessageModule = 0;
inline constexpr int32_t kKeyModule = 1;
inline constexpr int32_t kModuleFormatStamp = 20071;
inline constexpr uint32_t kMaxFillerBytes = 88;

inline constexpr wchar_t kCompileNotePrefix[] = L"Compil File: ";
// The module maker's title line, which every module it compiles carries in its compile note.
inline constexpr wchar_t kMakerTitle[] = L"Maker command application for Zorvik (ver 2+) V  1 ";

struct ModuleHeader {
  std::array<uint8_t, 4> magic = {'Z', 'U', 'L', 0};
  int32_t ver_format = kMessageModule;
  int32_t format_stamp = kModuleFormatStamp;
  Extended80 ver_module;
  uint8_t check_byte = 0;          // offset 34: the scan takes only modules with 0 here
  int32_t check_word = 0;          // offset 36: the same
  double date_create = 0;          // OLE date of the compile, local time
  uint8_t has_icon = 0;            // 1: the icon stream follows the author
  uint8_t skip_color = 0;          // nonzero: the icon is drawn with transparent_color transparent
  uint32_t transparent_color = 0;  // 0x00BBGGRR

  // Every byte without a field is zero.
  std::array<uint8_t, kModuleHeaderSize> ToBytes() const;
  static ModuleHeader FromBytes(std::span<const uint8_t, kModuleHeaderSize> bytes);

  bool IsKeyModule() const { return ver_format == kKeyModule; }
  bool operator==(const ModuleHeader&) const = default;
};

// The lists of the command table, in file order. In a key module the code list holds virtual-key
// codes, and the wParam and lParam lists hold the Alt and Ziva flags; only key modules have
// the Shift list.
enum ModuleList : int {
  kNameList = 0,
  kClassList = 1,
  kCodeList = 2,
  kWParamList = 3,
  kLParamList = 4,
  kShiftList = 5,
};
inline constexpr int kAltList = kWParamList;
inline constexpr int kZivaList = kLParamList;

// Five lists, six for a key module.
int ModuleListCount(int32_t ver_format);

struct CommandModule {
  ModuleHeader header;
  std::wstring application;
  std::wstring author;
  std::string icon;  // the BMP file image; written and read only when header.has_icon is 1
  std::wstring mark;
  std::wstring compile_note;
  std::vector<std::vector<std::wstring>> lists;  // ModuleListCount(header.ver_format) lists

  // The commands every list has an item for: the shortest list's length, so that a damaged
  // file whose lists differ never sends a caller past the end of one.
  int CommandCount() const;
  bool operator==(const CommandModule&) const = default;
};

// What the module scan takes from a module: the header, the names and the icon.
struct ModuleSummary {
  ModuleHeader header;
  std::wstring application;
  std::wstring author;
  std::string icon;
};

// "Compil File: " and the maker's title.
std::wstring CompileNote();

// Writes the whole module. The filler (0 to 88 bytes) and every codec key are drawn from
// `random`, so two writes of the same module differ byte for byte and read back the same.
void WriteCommandModule(ByteStream& stream, const CommandModule& module,
                        RandomSource& random = SystemRandom());

// The header acceptance test of the module scan: the first three bytes are "ZUL", `VerFormat`
// is below 2, the byte at 34 and the word at 36 are zero, and all 336 bytes are there.
bool ReadAcceptedHeader(ByteStream& stream, ModuleHeader& header);

// The module scan: the accepted header, then the application name, the author and (when
// `HasIcon` is 1) the icon; nothing further is read. False when the header is not accepted.
bool ScanModule(ByteStream& stream, ModuleSummary& summary);

enum class ModuleReadResult { kMessageModule, kKeyModule, kNotModule, kUnknownFormat };

// The full read. It checks only the first three bytes (kNotModule) and `VerFormat` below 2
// (kUnknownFormat); a header cut short reads as zeros. `VerFormat` 1 makes a key module, any
// other accepted value a message module. A damaged or cut body never stops it: fields that
// are not there read empty.
ModuleReadResult ReadCommandModule(ByteStream& stream, CommandModule& module);

}  // namespace zorvik
