/*
 * Checks a BMP file image without decoding its pixels. InspectBitmap reads the 14-byte file header
 * and then either the 12-byte core header or an info header of at least 40 bytes. It then checks
 * planes, depth, side lengths and compression, and checks that uncompressed pixel rows fit between
 * the pixel offset and the end. U32 and U16 index the view directly, so every offset they read is
 * covered by a size test first.
 */
#include "common/module/bitmap_image.h"

#include <cstdint>

namespace zorvik {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // OS/2 BITMAPCOREHEADER
constexpr uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER and its longer successors
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
// Sides above 32768 are refused, which keeps the 64-bit row and image sizes below far from
// overflow.
constexpr int kMaxSide = 1 << 15;

uint32_t U32(std::string_view b, size_t at) {
  return uint32_t{uint8_t(b[at])} | uint32_t{uint8_t(b[at + 1])} << 8 |
         uint32_t{uint8_t(b[at + 2])} << 16 | uint32_t{uint8_t(b[at + 3])} << 24;
}
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

bool KnownDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

std::optional<BitmapInfo> InspectBitmap(std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const uint32_t pixels_at = U32(bytes, 10);
  const uint32_t header_size = U32(bytes, kFileHeaderSize);
  BitmapInfo info;
  uint32_t compression = kRgb;
  uint16_t planes;
  if (header_size == kCoreHeaderSize) {
    info.width = U16(bytes, 18);
    info.height = U16(bytes, 20);
    planes = U16(bytes, 22);
    info.bits_per_pixel = U16(bytes, 24);
  } else if (header_size >= kInfoHeaderSize && header_size <= bytes.size() - kFileHeaderSize) {
    info.width = static_cast<int32_t>(U32(bytes, 18));
    const auto height = static_cast<int32_t>(U32(bytes, 22));
    // Negating INT32_MIN would overflow, so that height is refused before a top-down height is
    // made positive.
    if (height == INT32_MIN) return std::nullopt;
    info.height = height < 0 ? -height : height;
    planes = U16(bytes, 26);
    info.bits_per_pixel = U16(bytes, 28);
    compression = U32(bytes, 30);
  } else {
    return std::nullopt;
  }
  if (pixels_at < kFileHeaderSize + header_size || planes != 1 ||
      !KnownDepth(info.bits_per_pixel) || info.width <= 0 || info.height <= 0 ||
      info.width > kMaxSide || info.height > kMaxSide || pixels_at > bytes.size()) {
    return std::nullopt;
  }
  const bool run_length = (compression == kRle8 && info.bits_per_pixel == 8) ||
                          (compression == kRle4 && info.bits_per_pixel == 4);
  const bool fields =
      compression == kBitFields && (info.bits_per_pixel == 16 || info.bits_per_pixel == 32);
  if (compression != kRgb && !run_length && !fields) return std::nullopt;
  if (run_length) return info;  // compressed rows have no fixed size
  // Rows are padded to 4 bytes: 16 pixels at 24 bits give (384 + 31) / 32 × 4 = 48 bytes, so 16
  // rows need 768.
  const uint64_t row = (uint64_t(info.width) * info.bits_per_pixel + 31) / 32 * 4;
  if (row * uint64_t(info.height) > bytes.size() - pixels_at) return std::nullopt;
  return info;
}

}  // namespace zorvik
