// What the countdown and the on-screen menu share: a black see-through window over every other
// window, with no title bar, that never takes the focus from what the user is watching (the
// remote drives it), dragged by a strip at its top. Its texts are lines of bold Arial, each at a
// place of a table, that shrink when they would not fit; one line may be a separator of
// underscores.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "common/ui/drawing.h"
#include "common/ui/window.h"

namespace zorvik {

// Where an overlay goes when it is shown.
enum class OverlayPlace {
  kCentred,            // in the middle of the foreground window's monitor
  kWhereItIs,          // not moved
  kSameSpotOnMonitor,  // where it was (the user may have dragged it), on the foreground
                       // window's monitor
};

// Where a line of an overlay stands and how large its text is, in pixels of a 96 DPI display.
struct OverlayLabel {
  int control;
  int x, y, width, height;  // a height of 0: the window sizes the line to its text
  int font_pixels;          // the size a text gets when it fits
  int smallest;             // the size a text shrinks to at most
  UINT align = DT_TOP;      // where a drawn text sits in a taller line
  bool keep_end = false;    // a drawn text too long even then loses its middle, not its end
};

class OverlayWindow : public Window {
 public:
  static constexpr BYTE kOpacity = 200;
  // Dragging the window by this strip at its top moves it (96 DPI pixels).
  static constexpr int kDragStripHeight = 28;

  // The lines use the fonts until the window is gone.
  ~OverlayWindow() override { Destroy(); }

 protected:
  // Creates the hidden window and its lines, each a STATIC control of `label_style` at its
  // place, in its font. The size and the places are of a 96 DPI display; the window keeps
  // them scaled to the screen, as PlaceOf gives them.
  bool CreateOverlay(const wchar_t* class_name, const wchar_t* caption, int width, int height,
                     std::span<const OverlayLabel> labels, DWORD label_style);
  // Shows the window over every other without activating it, at `place`.
  void ShowOnTop(OverlayPlace place);

  HWND Label(int control) const { return GetDlgItem(hwnd(), control); }
  // A line's place and font sizes scaled to the screen.
  const OverlayLabel& PlaceOf(int control) const;
  HFONT Font(int pixels) { return fonts_.Get(pixels); }
  // The largest size, from the line's own down to its smallest, at which `text` is at most
  // `width` pixels wide.
  int FittingFont(const OverlayLabel& place, const std::wstring& text, int width);
  // A line of underscores as wide as the separator's place.
  std::wstring SeparatorText(const OverlayLabel& separator);
  // The size of `text` in bold Arial of `pixels` (an empty text is as high as a space and 0 wide).
  SIZE TextSize(int pixels, const std::wstring& text);

  // Never activated by a click; the drag strip answers as a caption.
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::vector<OverlayLabel> labels_;
  BoldArialFonts fonts_;
};

}  // namespace zorvik
