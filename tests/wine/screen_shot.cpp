#include "tests/wine/screen_shot.h"

#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "controller/ui/base/drawing.h"

namespace zorvik {
namespace {

using Bytes = std::vector<uint8_t>;

void PutBigEndian(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char type[4], const Bytes& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, crc32(0, out.data() + start, static_cast<uInt>(out.size() - start)));
}

// A PNG of 8-bit RGB rows, each row led by filter byte 0.
Bytes EncodePng(int width, int height, const Bytes& rows) {
  uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
  Bytes packed(packed_size);
  if (compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()), 6) !=
      Z_OK) {
    return {};
  }
  packed.resize(packed_size);
  Bytes header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

// The pixels of `area` of the screen (0x00RRGGBB, rows from the top), or nothing when they
// cannot be read.
std::vector<uint32_t> CaptureScreen(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<uint32_t> pixels;
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT)) {
      const auto* first = static_cast<const uint32_t*>(bits);
      pixels.assign(first, first + static_cast<size_t>(width) * height);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// PNG rows (RGB, each led by filter byte 0) of a picture `width` pixels wide.
Bytes PngRows(const std::vector<uint32_t>& pixels, int width) {
  Bytes rows;
  rows.reserve(pixels.size() * 3 + pixels.size() / std::max(width, 1) + 1);
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (i % width == 0) rows.push_back(0);
    const uint32_t pixel = pixels[i];
    rows.insert(rows.end(), {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                             static_cast<uint8_t>(pixel)});
  }
  return rows;
}

bool WritePng(const std::wstring& folder, const std::wstring& name,
              const std::vector<uint32_t>& pixels, int width, int height) {
  if (pixels.empty()) return false;
  const Bytes png = EncodePng(width, height, PngRows(pixels, width));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream file(std::filesystem::path(folder) / (name + L".png"), std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return !png.empty() && file.good();
}

// Lets other programs repaint what came into view.
void Settle(int milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  while (static_cast<int>(end - GetTickCount()) > 0) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(20);
  }
}

}  // namespace

bool SaveScreenShot(const std::wstring& folder, const std::wstring& name) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  return WritePng(folder, name, CaptureScreen({0, 0, width, height}), width, height);
}

Picture CaptureWindow(HWND window) {
  RECT place;
  if (!GetWindowRect(window, &place)) return {};
  Picture picture{place.right - place.left, place.bottom - place.top, {}};
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  if (picture.width <= 0 || picture.height <= 0) return {};
  const UINT redraw = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
  if (place.left >= 0 && place.top >= 0 && place.right <= screen_width &&
      place.bottom <= screen_height) {
    RedrawWindow(window, nullptr, nullptr, redraw);
    Settle(300);
    picture.pixels = CaptureScreen(place);
    return picture.pixels.empty() ? Picture{} : picture;
  }
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  bool captured = true;
  const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  for (int top = 0; top < picture.height && captured; top += screen_height) {
    for (int left = 0; left < picture.width && captured; left += screen_width) {
      SetWindowPos(window, nullptr, -left, -top, 0, 0, flags);
      RedrawWindow(window, nullptr, nullptr, redraw);
      Settle(500);
      const int part_width = std::min(screen_width, picture.width - left);
      const int part_height = std::min(screen_height, picture.height - top);
      const std::vector<uint32_t> part = CaptureScreen({0, 0, part_width, part_height});
      captured = !part.empty();
      for (int row = 0; row < part_height && captured; ++row) {
        std::copy_n(part.begin() + static_cast<ptrdiff_t>(row) * part_width, part_width,
                    picture.pixels.begin() +
                        static_cast<ptrdiff_t>(top + row) * picture.width + left);
      }
    }
  }
  SetWindowPos(window, nullptr, place.left, place.top, 0, 0, flags);
  return captured ? picture : Picture{};
}

bool SavePicture(const Picture& picture, const std::wstring& folder, const std::wstring& name) {
  return WritePng(folder, name, picture.pixels, picture.width, picture.height);
}

}  // namespace zorvik
