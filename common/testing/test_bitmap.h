// Small BMP file images for tests: 24 bits per pixel, bottom-up, every pixel one colour.
#pragma once

#include <cstdint>
#include <string>

namespace zorvik {

// Rows are padded to a multiple of four bytes: width 5 needs 15 bytes of pixels, so a row is 16.
inline std::string TestBitmap(int width, int height, uint32_t colour = 0x00FF00FF) {
  const int row = (width * 3 + 3) / 4 * 4;
  const uint32_t pixels = static_cast<uint32_t>(row * height);
  std::string bmp;
  auto put = [&bmp](uint32_t value, int bytes) {
    // Low byte first, so a colour written as 0x00RRGGBB lands as blue, green, red.
    for (int i = 0; i < bytes; ++i) bmp += static_cast<char>(value >> (8 * i));
  };
  bmp += "BM";
  // File header: 54 header bytes plus the pixels, a reserved zero, then the pixels' offset.
  put(54 + pixels, 4);
  put(0, 4);
  put(54, 4);
  // Info header: its size, the width, a positive height for bottom-up rows, one plane, 24 bits.
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixels, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(colour, 3);
    for (int pad = width * 3; pad < row; ++pad) bmp += '\0';
  }
  return bmp;
}

}  // namespace zorvik
