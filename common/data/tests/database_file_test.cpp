/*
 * Checks the PULT.PUL format that WriteDatabase and ReadDatabase produce through an in-memory
 * stream, and the file-level SaveDatabaseFile and LoadDatabaseFile. Saves use FixedRandom when
 * offsets must be computed and patched, because every field's size then follows from its text
 * alone, and ModeCyclingRandom when all four random codec modes must appear. LayoutWalker reads a
 * saved image back field by field to pin the layout down. The other tests damage a saved image at
 * known offsets (24 remote count, 28 selection, 32 role entry count) and check what loading keeps.
 */
#include "common/data/database_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/data/tests/database_fixtures.h"
#include "common/stored_fields.h"

namespace zorvik {
namespace {

using testing::MakeDatabase;
using testing::ModeCyclingRandom;
using testing::SampleDatabase;
using testing::ScratchFolder;

// The save time every test writes; the layout test checks how the header encodes it.
const DateTime kSavedAt{2024, 3, 7, 9, 5, 0};

// Codec mode 1 with key 1 on every field, so that field sizes depend on the texts alone.
class FixedRandom : public RandomSource {
 public:
  // Constant draws make a save depend only on the database and the time, so two saves of one
  // database match byte for byte.
  uint32_t NextWord() override { return 0; }
  uint32_t Between(uint32_t low, uint32_t) override { return low; }
};

std::string Save(const RemoteDatabase& database, RandomSource& random) {
  MemoryStream stream;
  WriteDatabase(stream, database, kSavedAt, random);
  return stream.Bytes();
}

std::string SaveFixed(const RemoteDatabase& database) {
  FixedRandom random;
  return Save(database, random);
}

// The database is returned whatever ReadDatabase says, so tests can see what a failed or partial
// read left in it; `read`, when given, receives the result.
RemoteDatabase Load(const std::string& bytes, bool* read = nullptr) {
  RemoteDatabase database;
  MemoryStream stream(bytes);
  const bool ok = ReadDatabase(stream, database);
  if (read) *read = ok;
  return database;
}

// A stored-string field of codec mode 0.
std::string Plain(const std::wstring& text) {
  MemoryStream stream;
  WriteStoredString(stream, text, kCodecPlain);
  return stream.Bytes();
}

// Writes the value little-endian over four bytes that already exist; operator[] does not grow the
// string, so the offset must leave room.
void PatchInt32(std::string& bytes, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(uint32_t(value) >> (8 * i));
}

// Where the role entries start and the remotes start in a file written with FixedRandom.
size_t RolesOffset() { return SaveFixed(RemoteDatabase()).size() - kMenuRoleCount * 12; }
// A save holding the same roles and no remotes ends where the remotes begin, provided its header
// fields come out the same length; under FixedRandom that holds for the databases these tests
// patch.
size_t RemotesOffset(const RemoteDatabase& database) {
  RemoteDatabase roles_only;
  roles_only.Roles() = database.Roles();
  return SaveFixed(roles_only).size();
}

// Reads the file back field by field as the layout states it, noting every codec mode.
class LayoutWalker {
 public:
  explicit LayoutWalker(const std::string& bytes) : stream_(bytes) {}

  // Peeks at the mode byte and seeks back, so ReadStoredString still sees the whole field; the
  // 0xFF start value stands for a failed read and fails both mode checks.
  std::wstring Field(int* mode) {
    const uint64_t at = stream_.Position();
    uint8_t byte = 0xFF;
    stream_.ReadByte(byte);
    stream_.Seek(at);
    *mode = byte;
    return ReadStoredString(stream_);
  }
  // Each mode seen is collected so the layout test can require all of 1 to 4.
  std::wstring RandomField() {
    int mode;
    std::wstring text = Field(&mode);
    EXPECT_GE(mode, 1);
    EXPECT_LE(mode, 4);
    random_modes.insert(mode);
    return text;
  }
  std::wstring PlainField() {
    int mode;
    std::wstring text = Field(&mode);
    EXPECT_EQ(mode, 0);
    return text;
  }
  int32_t Int() {
    // INT32_MIN marks a failed read, which the EXPECT reports as well.
    int32_t value = INT32_MIN;
    EXPECT_TRUE(stream_.ReadInt32(value));
    return value;
  }
  uint8_t Byte() {
    uint8_t value = 0xEE;
    EXPECT_TRUE(stream_.ReadByte(value));
    return value;
  }
  // Reads one slot record in stored order: flag, name, reserved text, two ints, a byte, two more
  // ints and the slot text, then for each of the three scenarios a count followed by that many
  // random-codec strings; a count of zero or less reads no strings.
  ButtonSlot Record() {
    ButtonSlot button;
    button.slot_flag = Byte();
    button.name = RandomField();
    button.reserved_text = RandomField();
    button.reserved1 = Int();
    button.reserved2 = Int();
    button.reserved_byte = Byte();
    button.reserved3 = Int();
    button.reserved4 = Int();
    button.slot_text = RandomField();
    for (auto& scenario : button.scenarios) {
      for (int32_t n = Int(); n > 0; --n) scenario.push_back(RandomField());
    }
    return button;
  }
  MemoryStream& stream() { return stream_; }
  std::set<int> random_modes;

 private:
  MemoryStream stream_;
};

// Copies the eight bytes as they are, so the stored double is compared in the machine's own byte
// order.
double HeaderDouble(const std::string& bytes, size_t offset) {
  double value;
  std::memcpy(&value, bytes.data() + offset, 8);
  return value;
}

// The header: bytes 0-7 hold "PUL" and five zero bytes, 8 a double of 1.0, 16 the save time, 24-35
// three counts and 36-55 zeros; the note and the signature follow it.
TEST(DatabaseFile, LayoutOfASavedDatabase) {
  const RemoteDatabase database = SampleDatabase();
  ModeCyclingRandom random;
  const std::string bytes = Save(database, random);

  ASSERT_GE(bytes.size(), 56u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("PUL\0\0\0\0\0", 8));
  EXPECT_EQ(HeaderDouble(bytes, 8), 1.0);
  // The whole part counts days and the fraction is the time of day: 9:05 is 9 * 60 + 5 = 545
  // minutes, which is 545 / 1440 of a day.
  EXPECT_NEAR(HeaderDouble(bytes, 16), 45358 + (9 * 60 + 5) / 1440.0, 1e-9);  // 07.03.2024 9:05
  EXPECT_EQ(bytes.substr(36, 20), std::string(20, '\0'));

  LayoutWalker walker(bytes);
  walker.stream().Seek(24);
  EXPECT_EQ(walker.Int(), 3);   // remotes
  EXPECT_EQ(walker.Int(), 2);   // selected
  EXPECT_EQ(walker.Int(), 17);  // role entries
  walker.stream().Seek(56);
  // The note is the first field after the 56-byte header and contains the save time as
  // ShortDateText writes it.
  const std::wstring note = walker.RandomField();
  EXPECT_NE(note.find(L"3"), std::wstring::npos);
  EXPECT_NE(note.find(L"07.03.2024 9:05:00"), std::wstring::npos) << note;
  EXPECT_FALSE(walker.PlainField().empty());  // signature

  for (int code = 0; code < kMenuRoleCount; ++code) {
    // The two PlainField calls inside the braces run left to right, as braced initialisation
    // guarantees, so the remote name is read before the button name.
    const MenuRoleEntry entry{walker.PlainField(), walker.PlainField()};
    EXPECT_EQ(entry, database.Roles().Entry(code)) << code;
  }
  // An unassigned role is stored as two single spaces.
  EXPECT_EQ(database.Roles().Entry(kRoleUp), (MenuRoleEntry{L" ", L" "}));

  // Two buttons: three records, the last one the free slot.
  EXPECT_EQ(walker.Int(), 2);
  // Each remote is stored as its button count, its name, then button_count + 1 slot records, the
  // extra one being the free slot; a remote with no buttons stores no records at all.
  EXPECT_EQ(walker.RandomField(), L"EUR511211");
  EXPECT_EQ(walker.Record(), database.Button(0, 0));
  EXPECT_EQ(walker.Record(), database.Button(0, 1));
  EXPECT_EQ(walker.Record(), ButtonSlot());
  // No button: the count and the name only.
  EXPECT_EQ(walker.Int(), 0);
  EXPECT_EQ(walker.RandomField(), L"пустой пульт");
  EXPECT_EQ(walker.Int(), 1);
  EXPECT_EQ(walker.RandomField(), L"RC-5 remote");
  EXPECT_EQ(walker.Record().name, L"1");
  EXPECT_EQ(walker.Record(), ButtonSlot());
  // Nothing follows the last remote, and with ModeCyclingRandom every random mode has been used.
  EXPECT_EQ(walker.stream().Remaining(), 0u);
  EXPECT_EQ(walker.random_modes, (std::set<int>{1, 2, 3, 4}));
}

TEST(DatabaseFile, SaveThenLoadGivesTheSameDatabase) {
  // Remote 1 has 40 buttons, so slot 40 is its free slot; its odd values must survive because the
  // free slot is written and read like any other record.
  RemoteDatabase database = MakeDatabase(5, 40, 3);
  database.Roles() = SampleDatabase().Roles();
  database.SetSelectedRemote(4);
  // The free slot after the last button is stored as it stands.
  database.MutableRemote(1).MutableSlot(40).reserved2 = 9;
  database.MutableRemote(1).MutableSlot(40).slot_text = L"ODD";

  ModeCyclingRandom cycling;
  // The same checks run with both random sources, and a load that is saved again must still load
  // as the original.
  for (RandomSource* random : {static_cast<RandomSource*>(&cycling), &SystemRandom()}) {
    const std::string first = Save(database, *random);
    const std::string second = Save(database, *random);
    EXPECT_NE(first, second);  // fresh modes and keys on every save
    bool read = false;
    EXPECT_EQ(Load(first, &read), database);
    EXPECT_TRUE(read);
    EXPECT_EQ(Load(second), database);
    EXPECT_EQ(Load(Save(Load(first), *random)), database);
  }
  EXPECT_EQ(Load(Save(SampleDatabase(), cycling)), SampleDatabase());
}

TEST(DatabaseFile, AFileNotStartingWithPulLeavesAnEmptyDatabase) {
  const std::string good = SaveFixed(SampleDatabase());
  // An empty file, two bytes, a lower-case magic and a wrong first letter all fail, and the
  // database passed in comes back empty rather than keeping the sample.
  for (const std::string& bytes :
       {std::string(), std::string("PU"), "pul" + good.substr(3), "XUL" + good.substr(3)}) {
    RemoteDatabase database = SampleDatabase();
    MemoryStream stream(bytes);
    EXPECT_FALSE(ReadDatabase(stream, database)) << bytes.size();
    EXPECT_EQ(database, RemoteDatabase());
  }
}

TEST(DatabaseFile, SelectedRemoteIsRestoredOnlyWhenItNamesALoadedRemote) {
  const std::string bytes = SaveFixed(SampleDatabase());
  // The sample selects remote 2 of its three; a patched index outside 0..2 loads as no selection.
  EXPECT_EQ(Load(bytes).SelectedRemote(), 2);
  struct Case {
    int32_t stored, expected;
  } cases[] = {{0, 0},         {1, 1},          {-1, kNoRemote},
               {3, kNoRemote}, {-7, kNoRemote}, {INT32_MAX, kNoRemote}};
  for (const Case& c : cases) {
    std::string patched = bytes;
    PatchInt32(patched, 28, c.stored);
    EXPECT_EQ(Load(patched).SelectedRemote(), c.expected) << c.stored;
  }
}

TEST(DatabaseFile, EveryTruncationLoadsWhatItHolds) {
  RemoteDatabase database = MakeDatabase(3, 4, 2);
  database.Roles() = SampleDatabase().Roles();
  database.SetSelectedRemote(2);
  ScratchFolder folder;
  const std::wstring path = folder.File(L"PULT.PUL");
  ASSERT_TRUE(SaveDatabaseFile(path, database));
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  const std::string full((std::istreambuf_iterator<char>(file)), {});
  ASSERT_GT(full.size(), 1000u);

  int previous_count = 0;
  // Every prefix of the file, from empty to whole: ReadDatabase succeeds once the three magic
  // bytes are there, wherever the cut falls, and the remote count never drops as the prefix grows.
  for (size_t length = 0; length <= full.size(); ++length) {
    bool read = false;
    const RemoteDatabase loaded = Load(full.substr(0, length), &read);
    ASSERT_EQ(read, length >= 3) << length;
    const int count = loaded.RemoteCount();
    ASSERT_LE(count, database.RemoteCount());
    ASSERT_GE(count, previous_count) << length;
    previous_count = count;
    // Every remote but the last one read is complete; the last one holds no more buttons
    // than it had.
    for (int r = 0; r + 1 < count; ++r) ASSERT_EQ(loaded.Remote(r), database.Remote(r)) << length;
    if (count > 0) {
      ASSERT_LE(loaded.ButtonCount(count - 1), database.ButtonCount(count - 1));
    }
    // A cut never leaves a selection that names a remote that was not loaded.
    if (loaded.SelectedRemote() != kNoRemote) {
      ASSERT_LT(loaded.SelectedRemote(), count);
    }
  }
  EXPECT_EQ(previous_count, 3);
  EXPECT_EQ(Load(full), database);
}

TEST(DatabaseFile, CountsBeyondTheLimitsLoadWhatFitsAndStop) {
  // 251 remotes stored where 201 fit.
  const RemoteDatabase full_house = MakeDatabase(kMaxRemotes, 0, 0);
  std::string bytes = SaveFixed(full_house);
  MemoryStream extra;
  FixedRandom random;
  // Fifty extra remotes, each a zero button count and a name, back the patched count of 251 with
  // data; loading still keeps only the first 201.
  for (int i = 0; i < 50; ++i) {
    extra.WriteInt32(0);
    WriteStoredString(extra, L"extra", 1, random);
  }
  bytes += extra.Bytes();
  PatchInt32(bytes, 24, 251);
  EXPECT_EQ(Load(bytes), full_house);

  // A remote claiming 300 buttons: the first 200 are kept, and reading stops there.
  RemoteDatabase big = MakeDatabase(1, kMaxButtons, 1);
  big.AppendRemote(L"after");
  bytes = SaveFixed(big);
  // The first count after the role entries is remote 0's button count.
  PatchInt32(bytes, RemotesOffset(big), 300);
  RemoteDatabase loaded = Load(bytes);
  // After 200 buttons reading stops, so the remote named "after" is not loaded.
  ASSERT_EQ(loaded.RemoteCount(), 1);
  EXPECT_EQ(loaded.Remote(0), big.Remote(0));

  // Remote and scenario counts far past the data end with it.
  RemoteDatabase small = MakeDatabase(1, 1, 1);
  bytes = SaveFixed(small);
  PatchInt32(bytes, 24, INT32_MAX);
  // The file ends with remote 0's free-slot record, so its last four bytes are the command count
  // of that slot's third scenario.
  PatchInt32(bytes, bytes.size() - 4, INT32_MAX);  // scenario 3 of the free slot
  EXPECT_EQ(Load(bytes), small);

  // Negative counts read as none.
  RemoteDatabase negative = MakeDatabase(2, 0, 0);
  bytes = SaveFixed(negative);
  // Remote 0's button count patched to -5 reads as no buttons, which is what it held; a remote
  // count of -1 loads no remote at all.
  PatchInt32(bytes, RemotesOffset(negative), -5);
  EXPECT_EQ(Load(bytes), negative);
  PatchInt32(bytes, 24, -1);
  EXPECT_EQ(Load(bytes).RemoteCount(), 0);
}

TEST(DatabaseFile, RoleEntriesBeyondOrShortOfTheSeventeenRoles) {
  RemoteDatabase database = MakeDatabase(1, 1, 1);
  database.Roles().SetEntry(kRoleUp, L"TV", L"UP");
  database.Roles().SetEntry(kRoleOpenMenu, L"TV", L"MENU");
  const std::string bytes = SaveFixed(database);
  // Each blank entry is two single-space plain fields of 12 bytes in all, so an empty database
  // ends in 17 * 12 bytes of role entries.
  const size_t roles = RolesOffset();
  const std::string blank_entry = Plain(L" ") + Plain(L" ");
  // Row 0 (Up) holds TV/UP and row 4 (open menu) holds TV/MENU; rows 1 to 3 are blank at 12 bytes
  // each.
  const size_t rows_0_to_4 =
      Plain(L"TV").size() * 2 + Plain(L"UP").size() + 3 * 12 + Plain(L"MENU").size();

  // Five entries: the other rows stay blank.
  std::string fewer = bytes;
  // Rows 5 to 16 must be the 12 blank entries before they are cut out and the stored count set to
  // 5.
  ASSERT_EQ(fewer.substr(roles + rows_0_to_4, 12 * 12), [&] {
    std::string blanks;
    for (int i = 0; i < 12; ++i) blanks += blank_entry;
    return blanks;
  }());
  fewer.erase(roles + rows_0_to_4, 12 * 12);
  PatchInt32(fewer, 32, 5);
  EXPECT_EQ(Load(fewer), database);

  // Twenty entries: the three extra ones are read and dropped.
  std::string more = bytes;
  // Three entries (XY/Z and two blank ones) are inserted where the remotes begin, and the stored
  // count is raised to 20.
  more.insert(RemotesOffset(database), Plain(L"XY") + Plain(L"Z") + blank_entry + blank_entry);
  PatchInt32(more, 32, 20);
  EXPECT_EQ(Load(more), database);
}

TEST(DatabaseFile, FilesAreLoadedAndSavedWholeOrNotAtAll) {
  ScratchFolder folder;
  const std::wstring path = folder.File(L"PULT.PUL");
  RemoteDatabase database = SampleDatabase();
  // Loading a file that does not exist fails and leaves an empty database, not the sample.
  EXPECT_FALSE(LoadDatabaseFile(path, database));
  EXPECT_EQ(database, RemoteDatabase());

  ASSERT_TRUE(SaveDatabaseFile(path, SampleDatabase()));
  ASSERT_TRUE(SaveDatabaseFile(path, MakeDatabase(2, 2, 2)));  // replaces the first
  EXPECT_TRUE(LoadDatabaseFile(path, database));
  EXPECT_EQ(database, MakeDatabase(2, 2, 2));
  // No PULT.PUL.tmp file is left beside the saved file.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PULT.PUL.tmp"));

  // A path whose folder does not exist makes the save fail.
  EXPECT_FALSE(SaveDatabaseFile(folder.File(L"missing folder/PULT.PUL"), database));
}

TEST(DatabaseFile, SaveTimeText) {
  // Day, month, minutes and seconds are padded to two digits; the hour is not, as 9:05:00 shows.
  EXPECT_EQ(ShortDateText({2024, 12, 31, 23, 59, 7}), L"31.12.2024 23:59:07");
  EXPECT_EQ(ShortDateText({2024, 3, 7, 9, 5, 0}), L"07.03.2024 9:05:00");
}

}  // namespace
}  // namespace zorvik
