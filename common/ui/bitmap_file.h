// Pictures that come as BMP file images (the icons of command modules).
#pragma once

#include <windows.h>

#include <string_view>

#include "common/win32/unique_handle.h"

namespace zorvik {

// The image drawn into a new bitmap of `width` x `height` pixels, stretched to fill it; null
// when the bytes are no complete bitmap.
UniqueBitmap BitmapFromFileImage(std::string_view bytes, int width, int height);

}  // namespace zorvik
