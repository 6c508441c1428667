// What setup's windows share: their caption with the version, the pictures of the wizard, and
// the look of the borderless windows.
#pragma once

#include <windows.h>

#include <string>

namespace zorvik {

// "Установка Zorvik ver " + the version.
std::wstring SetupCaption();

// The full-screen background: for pixel row y of a client `height` rows high, red and green
// 255 * y / height, blue the low byte of -(8 * y / height).
COLORREF SetupBackgroundAt(int y, int height);

// The wizard's picture at the left: a remote in front of the screen it drives.
void DrawWizardPicture(HDC dc, const RECT& area);
// The folder page's picture: a disk and the product's folder on it.
void DrawFolderPicture(HDC dc, const RECT& area);

// Tahoma in `pixels` height, bold or not.
HFONT MakeTahoma(int pixels, bool bold);

}  // namespace zorvik
