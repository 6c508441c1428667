// PULT.PUL, the stored remote database: a 56-byte header ("PUL", 1.0, the save time, the
// remote count, the selected remote, the number of role entries), a creation note and a
// signature, the menu-role entries, then every remote with its button records. Names and
// command strings are stored with a codec mode drawn at random from 1 to 4 per field, so two
// saves of the same database differ byte for byte.
#pragma once

#include <string>

#include "common/byte_stream.h"
#include "common/data/remote_database.h"
#include "common/ole_date.h"
#include "common/random_source.h"

namespace zorvik {

inline constexpr char kDatabaseMagic[] = "PUL";
inline constexpr int kDatabaseHeaderSize = 56;

// The short Russian form of a save time in the file's note, e.g. "07.03.2024 9:05:00".
std::wstring ShortDateText(const DateTime& time);

// Writes the whole file to `stream`.
void WriteDatabase(ByteStream& stream, const RemoteDatabase& database, const DateTime& time,
                   RandomSource& random = SystemRandom());

// Replaces `database` by the one stored in `stream`. False, leaving an empty database, when the
// stream does not start with "PUL". A damaged or cut file never reads out of bounds: reading
// stops where the data ends or where a count exceeds the limits (201 remotes, 200 buttons),
// keeping what was read; a selected index that names no loaded remote selects none.
bool ReadDatabase(ByteStream& stream, RemoteDatabase& database);

// The same on a file. Loading a missing or unreadable file leaves an empty database and gives
// false. Saving writes a temporary file beside `path` and moves it over the old file only when
// complete; false, with the old file untouched, when anything failed.
bool LoadDatabaseFile(const std::wstring& path, RemoteDatabase& database);
bool SaveDatabaseFile(const std::wstring& path, const RemoteDatabase& database,
                      const DateTime& time = LocalNow(),
                      RandomSource& random = SystemRandom());

}  // namespace zorvik
