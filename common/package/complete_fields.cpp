/*
 * Validates a stored field by reading its header ahead (the mode, any key bytes and the length),
 * then seeks back to where the field starts and hands it to the lenient reader from
 * stored_fields.h. That reader therefore sees only fields whose declared size fits the bytes left.
 * KeySize gives the number of key bytes for each codec mode.
 */
#include "common/package/complete_fields.h"

#include "common/stored_fields.h"

namespace zorvik {
namespace {

// Bytes between a string field's mode byte and its length.
std::optional<size_t> KeySize(uint8_t mode) {
  // Any mode not listed gives nothing, which makes ReadCompleteString reject the field.
  switch (mode) {
    case kCodecPlain:
    case kCodecBase64:
      return 0;
    case kCodecRolling:
    case kCodecBase64Rolling:
      return 1;
    case kCodecXor:
      return 4;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::wstring> ReadCompleteString(ByteStream& stream) {
  const uint64_t start = stream.Position();
  uint8_t mode = 0;
  int32_t length = 0;
  if (!stream.ReadByte(mode)) return std::nullopt;
  const auto key = KeySize(mode);
  // Checks run in order and stop at the first failure, which leaves the stream not rewound. The
  // length is compared with what remains after the key and the length itself.
  if (!key || stream.ReadBytes(*key).size() != *key || !stream.ReadInt32(length) || length < 0 ||
      static_cast<uint64_t>(length) > stream.Remaining() || !stream.Seek(start)) {
    return std::nullopt;
  }
  return ReadStoredString(stream);
}

std::optional<MemoryStream> ReadCompleteStream(ByteStream& stream) {
  const uint64_t start = stream.Position();
  int32_t mode = 0;
  int64_t size = 0;
  uint8_t key = 0;
  // Layout: an int32 mode from 0 to 2, an int64 size, and one key byte only when the mode is not
  // 0.
  if (!stream.ReadInt32(mode) || mode < 0 || mode > 2 || !stream.ReadInt64(size) || size < 0 ||
      (mode != 0 && !stream.ReadByte(key)) || static_cast<uint64_t>(size) > stream.Remaining() ||
      !stream.Seek(start)) {
    return std::nullopt;
  }
  return ReadStoredStream(stream);
}

}  // namespace zorvik
