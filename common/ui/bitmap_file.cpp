#include "common/ui/bitmap_file.h"

#include <cstring>
#include <vector>

#include "common/module/bitmap_image.h"

namespace zorvik {
namespace {

constexpr size_t kFileHeaderSize = 14;
// GDI reads a colour table of up to 256 entries after the info header whatever the file
// holds; the copy is padded so that such a read stays inside it.
constexpr size_t kLargestColourTable = 256 * sizeof(RGBQUAD);

}  // namespace

UniqueBitmap BitmapFromFileImage(std::string_view bytes, int width, int height) {
  const std::optional<BitmapInfo> info = InspectBitmap(bytes);
  if (!info) return {};
  uint32_t pixels_at = 0;
  std::memcpy(&pixels_at, bytes.data() + 10, sizeof pixels_at);
  // An aligned copy of everything after the file header.
  std::vector<uint32_t> dib((bytes.size() - kFileHeaderSize + kLargestColourTable + 3) / 4, 0);
  std::memcpy(dib.data(), bytes.data() + kFileHeaderSize, bytes.size() - kFileHeaderSize);
  const auto* header = reinterpret_cast<const BITMAPINFO*>(dib.data());
  const auto* pixels = reinterpret_cast<const char*>(dib.data()) + (pixels_at - kFileHeaderSize);

  const HDC screen = GetDC(nullptr);
  UniqueBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
  UniqueMemoryDc dc(CreateCompatibleDC(screen));
  ReleaseDC(nullptr, screen);
  if (!bitmap.Get() || !dc.Get()) return {};
  const HGDIOBJ previous = SelectObject(dc.Get(), bitmap.Get());
  SetStretchBltMode(dc.Get(), COLORONCOLOR);
  const int drawn = StretchDIBits(dc.Get(), 0, 0, width, height, 0, 0, info->width, info->height,
                                  pixels, header, DIB_RGB_COLORS, SRCCOPY);
  SelectObject(dc.Get(), previous);
  if (drawn == 0 || drawn == static_cast<int>(GDI_ERROR)) return {};
  return bitmap;
}

}  // namespace zorvik
