/*
 * Converts a RemoteDatabase to and from the stored remote-database byte format, and wraps both
 * directions for files. WriteDatabase writes a fixed 56-byte little-endian header, then a note and
 * a signature, the menu-role rows, and each remote with its button slots, drawing a new codec for
 * each text field. ReadDatabase first resets the database, then follows the same order, taking its
 * counts from the header and capping them so that a damaged stream stops early instead of being
 * read past its end. SaveDatabaseFile writes through SafeSave, and LoadDatabaseFile opens the file
 * and hands it to ReadDatabase.
 */
#include "common/data/database_file.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "common/safe_save.h"
#include "common/stored_fields.h"
#include "common/suite_contract.h"

namespace zorvik {
namespace {

// Fixed texts of the creation note and the signature; the reader does not check them.
constexpr wchar_t kNotePrefix[] = L"Zorvik remote database, version ";
constexpr wchar_t kMakerTag[] = L", ZE-Rareviza, saved ";
constexpr wchar_t kSignature[] = L"ZORVIK PULT.PUL REMOTES AND BUTTONS";

// Header offsets.
constexpr int kFormatOffset = 8;
// The offsets 8 and 16 each hold an 8-byte double, so the int32 fields start at 24 and follow four
// bytes apart; bytes 36 to 55 stay zero.
constexpr int kSavedAtOffset = 16;
constexpr int kRemoteCountOffset = 24;
constexpr int kSelectedOffset = 28;
constexpr int kRoleCountOffset = 32;

// Stores the value's two's-complement bits low byte first, whatever the host byte order; for
// example, 258 becomes 02 01 00 00.
void PutInt32(uint8_t* at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Copies the double's bit pattern with memcpy rather than a pointer cast, then lays it out low
// byte first, as PutInt32 does.
void PutDouble(uint8_t* at, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Undoes PutInt32: the bytes 02 01 00 00 give 258, and FF FF FF FF gives -1 after the
// unsigned-to-signed cast.
int32_t GetInt32(const uint8_t* at) {
  return static_cast<int32_t>(uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 |
                              uint32_t{at[3]} << 24);
}

// Each call draws a codec for a single text field from Between over
// kCodecRolling..kCodecBase64Rolling, so repeated saves encode the same text differently.
int RandomCodec(RandomSource& random) {
  return static_cast<int>(random.Between(kCodecRolling, kCodecBase64Rolling));
}

// The field order here must match ReadButton exactly, because the records carry no tags or
// lengths; each scenario is stored as a count followed by that many strings.
void WriteButton(ByteStream& stream, const ButtonSlot& button, RandomSource& random) {
  stream.WriteByte(button.slot_flag);
  WriteStoredString(stream, button.name, RandomCodec(random), random);
  WriteStoredString(stream, button.reserved_text, RandomCodec(random), random);
  stream.WriteInt32(button.reserved1);
  stream.WriteInt32(button.reserved2);
  stream.WriteByte(button.reserved_byte);
  stream.WriteInt32(button.reserved3);
  stream.WriteInt32(button.reserved4);
  WriteStoredString(stream, button.slot_text, RandomCodec(random), random);
  for (const auto& scenario : button.scenarios) {
    stream.WriteInt32(static_cast<int32_t>(scenario.size()));
    for (const auto& command : scenario) {
      WriteStoredString(stream, command, RandomCodec(random), random);
    }
  }
}

// A remote whose count is zero or less writes only its count and name, which matches ReadDatabase:
// it calls ReadButtons only for a positive count.
void WriteRemote(ByteStream& stream, const RemoteRecord& remote, RandomSource& random) {
  stream.WriteInt32(remote.button_count);
  WriteStoredString(stream, remote.name, RandomCodec(random), random);
  if (remote.button_count <= 0) return;
  // The slot after the last button goes with them, as it stands.
  for (int slot = 0; slot <= remote.button_count; ++slot) {
    WriteButton(stream, remote.Slot(slot), random);
  }
}

// Integers cut off by the end of the stream read as 0.
int32_t ReadInt32Or0(ByteStream& stream) {
  int32_t value = 0;
  return stream.ReadInt32(value) ? value : 0;
}

uint8_t ReadByteOr0(ByteStream& stream) {
  uint8_t value = 0;
  return stream.ReadByte(value) ? value : 0;
}

// Reads the fields in WriteButton's order; integer and byte fields cut off by the end of the
// stream become 0.
void ReadButton(ByteStream& stream, ButtonSlot& button) {
  button.slot_flag = ReadByteOr0(stream);
  button.name = ReadStoredString(stream);
  button.reserved_text = ReadStoredString(stream);
  button.reserved1 = ReadInt32Or0(stream);
  button.reserved2 = ReadInt32Or0(stream);
  button.reserved_byte = ReadByteOr0(stream);
  button.reserved3 = ReadInt32Or0(stream);
  button.reserved4 = ReadInt32Or0(stream);
  button.slot_text = ReadStoredString(stream);
  for (auto& scenario : button.scenarios) {
    // The slot comes from MutableSlot and may already hold commands, so each list is emptied
    // before it is refilled.
    scenario.clear();
    const int32_t count = ReadInt32Or0(stream);
    // Every command takes at least one byte, so a damaged count ends with the stream.
    for (int32_t i = 0; i < count && stream.Remaining() > 0; ++i) {
      scenario.push_back(ReadStoredString(stream));
    }
  }
}

// Reads the button records of a remote with `stored` buttons. False when reading must stop
// here: the data ended, or the remote claims more buttons than a remote can hold (the records
// that would follow cannot be skipped without holding them).
bool ReadButtons(ByteStream& stream, RemoteRecord& remote, int32_t stored) {
  // For example, stored 250 with a limit of 200 keeps 200 and reads slots 0 to 199; the free slot
  // is dropped and the function returns false. Stored 5 reads slots 0 to 5, six records.
  const int32_t kept = std::min(stored, kMaxButtons);
  // Slot `stored` is the free slot stored after the buttons; it is read only when it fits.
  const int32_t last_slot = stored <= kMaxButtons ? stored : kMaxButtons - 1;
  int32_t started = 0;
  for (int32_t slot = 0; slot <= last_slot; ++slot) {
    // A stream that ends inside a remote leaves started below stored.
    if (stream.Remaining() == 0) break;
    ReadButton(stream, remote.MutableSlot(slot));
    ++started;
  }
  // For stored 5 with the data ending after three records, button_count becomes min(5, 3) = 3.
  remote.button_count = std::min(kept, started);
  // Returning false on an oversized count stops the remote loop; otherwise the unread records
  // would be parsed as the next remote.
  return stored <= kMaxButtons && stream.Remaining() > 0;
}

}  // namespace

// Day, month and the four-digit year are zero-padded, but the hour is not; swprintf writes at most
// 40 wide characters, the terminator included.
std::wstring ShortDateText(const DateTime& time) {
  wchar_t text[40];
  std::swprintf(text, 40, L"%02d.%02d.%04d %d:%02d:%02d", time.day, time.month, time.year,
                time.hour, time.minute, time.second);
  return text;
}

void WriteDatabase(ByteStream& stream, const RemoteDatabase& database, const DateTime& time,
                   RandomSource& random) {
  // Zero-filled, so the bytes between the three magic letters and offset 8, and those after the
  // role count, are written as zeros.
  uint8_t header[kDatabaseHeaderSize] = {};
  std::memcpy(header, kDatabaseMagic, 3);
  PutDouble(header + kFormatOffset, 1.0);
  // ToOleDate turns the save time into the double stored at offset 16.
  PutDouble(header + kSavedAtOffset, ToOleDate(time));
  PutInt32(header + kRemoteCountOffset, database.RemoteCount());
  PutInt32(header + kSelectedOffset, database.SelectedRemote());
  PutInt32(header + kRoleCountOffset, kMenuRoleCount);
  stream.Write(header, sizeof header);

  const std::wstring note =
      kNotePrefix + std::wstring(kSuiteVersion) + kMakerTag + ShortDateText(time);
  WriteStoredString(stream, note, RandomCodec(random), random);
  // The signature and the role rows use kCodecPlain, while the note, names and commands use a
  // random codec.
  WriteStoredString(stream, kSignature, kCodecPlain, random);

  // Exactly kMenuRoleCount rows are written, the same count that goes into the header, and the
  // reader uses that header count as its loop bound.
  for (int code = 0; code < kMenuRoleCount; ++code) {
    const MenuRoleEntry& entry = database.Roles().Entry(code);
    WriteStoredString(stream, entry.remote, kCodecPlain, random);
    WriteStoredString(stream, entry.button, kCodecPlain, random);
  }
  for (int remote = 0; remote < database.RemoteCount(); ++remote) {
    WriteRemote(stream, database.Remote(remote), random);
  }
}

bool ReadDatabase(ByteStream& stream, RemoteDatabase& database) {
  // Resetting first means every exit, a bad magic included, leaves an empty database rather than a
  // mix of old and new contents.
  database.ResetDatabase();
  uint8_t header[kDatabaseHeaderSize] = {};  // a header cut short reads as zeros
  const size_t got = stream.Read(header, sizeof header);
  // Only the three magic bytes are checked; a stream of 3 to 55 bytes passes, and its missing
  // header fields read as zero, which means no roles and no remotes.
  if (got < 3 || std::memcmp(header, kDatabaseMagic, 3) != 0) return false;

  ReadStoredString(stream);  // creation note
  ReadStoredString(stream);  // signature

  // Codes beyond 16 are still read, which keeps the stream aligned, and SetEntry then drops them;
  // a negative count reads no rows.
  const int32_t roles = GetInt32(header + kRoleCountOffset);
  for (int32_t code = 0; code < roles && stream.Remaining() > 0; ++code) {
    std::wstring remote = ReadStoredString(stream);
    std::wstring button = ReadStoredString(stream);
    database.Roles().SetEntry(code, std::move(remote), std::move(button));  // extra rows drop
  }

  // Capping at kMaxRemotes means AppendRemote always returns a valid index for MutableRemote; a
  // negative count reads nothing.
  const int32_t remotes = std::min(GetInt32(header + kRemoteCountOffset), kMaxRemotes);
  for (int32_t i = 0; i < remotes && stream.Remaining() > 0; ++i) {
    const int32_t buttons = ReadInt32Or0(stream);
    const int index = database.AppendRemote(ReadStoredString(stream));
    // A count of zero or less reads no button records, as WriteRemote writes none; a false result
    // from ReadButtons ends the whole load.
    if (buttons > 0 && !ReadButtons(stream, database.MutableRemote(index), buttons)) break;
  }
  // Applied last, once the remotes exist, because SetSelectedRemote turns any index outside the
  // loaded count into kNoRemote.
  database.SetSelectedRemote(GetInt32(header + kSelectedOffset));
  return true;
}

// When the file cannot be opened, ReadDatabase is never reached, so the reset has to happen here.
bool LoadDatabaseFile(const std::wstring& path, RemoteDatabase& database) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) {
    database.ResetDatabase();
    return false;
  }
  return ReadDatabase(file, database);
}

bool SaveDatabaseFile(const std::wstring& path, const RemoteDatabase& database,
                      const DateTime& time, RandomSource& random) {
  // The lambda itself always returns true, so any failure is left for SafeSave to report.
  return SafeSave(path, [&](ByteStream& stream) {
    WriteDatabase(stream, database, time, random);
    return true;
  });
}

}  // namespace zorvik
