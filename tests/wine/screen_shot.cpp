#include "tests/wine/screen_shot.h"

#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "common/ui/drawing.h"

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

// Hands what this process drew to the display: under Wine a thread about to wait for messages
// first flushes every window of its process to the X server.
void FlushOwnDrawing() { MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0); }

// The pixels of `area` once two captures in a row agree (another program's drawing reaches the
// display a moment after its thread went idle), or the last one read if the area keeps changing
// for two seconds. Nothing when the screen cannot be read.
std::vector<uint32_t> CaptureSettled(const RECT& area) {
  std::vector<uint32_t> last = CaptureScreen(area);
  const DWORD start = GetTickCount();
  while (!last.empty() && GetTickCount() - start < 2000) {
    FlushOwnDrawing();
    std::vector<uint32_t> next = CaptureScreen(area);
    if (next == last) break;
    last = std::move(next);
  }
  return last;
}

bool Answers(HWND window, int timeout_ms) {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                             static_cast<UINT>(timeout_ms), &ignored) != 0;
}

BOOL CALLBACK SettleShown(HWND window, LPARAM) {
  if (IsWindowVisible(window)) SettleWindow(window);
  return TRUE;
}

// Wine's own tray window, and tooltips, which show over any program.
bool IsOverEveryProgram(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return std::wstring(name) == L"Shell_TrayWnd" || std::wstring(name) == L"tooltips_class32";
}

bool OfThisProgram(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

BOOL CALLBACK FindFront(HWND window, LPARAM data) {
  RECT place, on_screen;
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!IsWindowVisible(window) || IsIconic(window) || !GetWindowRect(window, &place) ||
      !IntersectRect(&on_screen, &place, &screen) || IsOverEveryProgram(window) ||
      OfThisProgram(window)) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}

// The part of `pixels` (a picture `width` wide) inside `area`, both in screen coordinates.
Picture Part(const std::vector<uint32_t>& pixels, int width, int height, RECT area) {
  const RECT screen = {0, 0, width, height};
  if (!IntersectRect(&area, &area, &screen)) return {};
  Picture part{area.right - area.left, area.bottom - area.top, {}};
  for (int row = area.top; row < area.bottom; ++row) {
    const auto first = pixels.begin() + static_cast<ptrdiff_t>(row) * width + area.left;
    part.pixels.insert(part.pixels.end(), first, first + part.width);
  }
  return part;
}

}  // namespace

bool SettleWindow(HWND window, int timeout_ms) {
  // A thread that does not answer would not paint either, and RedrawWindow would wait for it.
  if (!IsWindow(window) || !Answers(window, timeout_ms)) return false;
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const bool answered = Answers(window, timeout_ms);
  FlushOwnDrawing();
  return answered;
}

HWND FrontWindow() {
  HWND front = nullptr;
  EnumWindows(FindFront, reinterpret_cast<LPARAM>(&front));
  return front;
}

bool SaveScreenShot(const std::wstring& folder, const std::wstring& name, HWND shown) {
  EnumWindows(SettleShown, 0);
  if (!shown) shown = FrontWindow();
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  const std::vector<uint32_t> pixels = CaptureSettled({0, 0, width, height});
  if (!WritePng(folder, name, pixels, width, height)) return false;
  RECT place;
  return shown && GetWindowRect(shown, &place) && ShowsContent(Part(pixels, width, height, place));
}

Picture CaptureWindow(HWND window) {
  RECT place;
  if (!GetWindowRect(window, &place)) return {};
  Picture picture{place.right - place.left, place.bottom - place.top, {}};
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  if (picture.width <= 0 || picture.height <= 0) return {};
  if (place.left >= 0 && place.top >= 0 && place.right <= screen_width &&
      place.bottom <= screen_height) {
    SettleWindow(window);
    picture.pixels = CaptureSettled(place);
    return picture.pixels.empty() ? Picture{} : picture;
  }
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  bool captured = true;
  const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  for (int top = 0; top < picture.height && captured; top += screen_height) {
    for (int left = 0; left < picture.width && captured; left += screen_width) {
      SetWindowPos(window, nullptr, -left, -top, 0, 0, flags);
      SettleWindow(window);
      const int part_width = std::min(screen_width, picture.width - left);
      const int part_height = std::min(screen_height, picture.height - top);
      const std::vector<uint32_t> part = CaptureSettled({0, 0, part_width, part_height});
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

std::wstring ShotFolder() {
  wchar_t folder[MAX_PATH] = L"";
  const DWORD length = GetEnvironmentVariableW(L"ZORVIK_SHOT_DIR", folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? folder : L"";
}

bool ShowsContent(const Picture& picture) {
  // A window left blank, or one whose drawing failed, is one colour but for a border or rounded
  // corners; every window of the suite draws far more than this in other colours.
  constexpr double kMostOfOneColour = 0.97;
  std::unordered_map<uint32_t, size_t> counts;
  size_t most = 0;
  for (const uint32_t pixel : picture.pixels) most = std::max(most, ++counts[pixel]);
  return !picture.pixels.empty() &&
         static_cast<double>(most) < kMostOfOneColour * static_cast<double>(picture.pixels.size());
}

}  // namespace zorvik
