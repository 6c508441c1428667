// Stored fields read from packages, which come from outside: a field counts only when it is
// whole. Unlike the lenient readers of the data files, these give nothing for a field with an
// unknown mode, a negative length, or more bytes than the stream has left.
#pragma once

#include <optional>
#include <string>

#include "common/byte_stream.h"

namespace zorvik {

// A stored-string field (codec modes 0 to 4).
std::optional<std::wstring> ReadCompleteString(ByteStream& stream);
// A stored-stream field (stream modes 0 to 2).
std::optional<MemoryStream> ReadCompleteStream(ByteStream& stream);

}  // namespace zorvik
