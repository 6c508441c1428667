// Small drawing helpers shared by the controller's windows.
#pragma once

#include <windows.h>

#include <map>

namespace zorvik {

// The colour `part` / `whole` of the way from `from` to `to`, channel by channel.
COLORREF BlendColour(COLORREF from, COLORREF to, int part, int whole);

// A 32-bit bitmap of `width` x `height` pixels whose rows run from the top, one 0x00RRGGBB
// value per pixel.
BITMAPINFO TopDownBitmapInfo(int width, int height);

// Bold Arial by pixel height, each size made once and deleted with the cache (after the windows
// that use them: keep the cache a member of the window class).
class BoldArialFonts {
 public:
  BoldArialFonts() = default;
  BoldArialFonts(const BoldArialFonts&) = delete;
  BoldArialFonts& operator=(const BoldArialFonts&) = delete;
  ~BoldArialFonts();

  HFONT Get(int pixels);

 private:
  std::map<int, HFONT> fonts_;
};

}  // namespace zorvik
