// Replacing a data file without ever losing it: the new contents go to a temporary file in the
// same folder, which is moved over the old file only once it is completely written and on the
// disk.
#pragma once

#include <functional>
#include <string>

#include "common/byte_stream.h"

namespace zorvik {

// Calls `write` with a stream on a temporary file beside `path`, then replaces `path` by it.
// False when the temporary file cannot be created, `write` returns false, a write or the close
// fails, or the move fails; the temporary file is removed then and `path` keeps its old
// contents (or stays missing).
bool SafeSave(const std::wstring& path, const std::function<bool(ByteStream&)>& write);

// The temporary file's name for `path`.
std::wstring SafeSaveTempPath(const std::wstring& path);

}  // namespace zorvik
