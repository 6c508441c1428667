// Small drawing helpers shared by the controller's windows.
#pragma once

#include <windows.h>

namespace zorvik {

// The colour `part` / `whole` of the way from `from` to `to`, channel by channel.
COLORREF BlendColour(COLORREF from, COLORREF to, int part, int whole);

// A 32-bit bitmap of `width` x `height` pixels whose rows run from the top, one 0x00RRGGBB
// value per pixel.
BITMAPINFO TopDownBitmapInfo(int width, int height);

}  // namespace zorvik
