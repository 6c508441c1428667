// Which window a window picker takes: the dialogs that fill a window class by following the
// foreground window while they are shown (in the controller and in the module maker) decide it
// here, from plain handle values.
#pragma once

#include <cstdint>

namespace zorvik {

// What a tick of the capture sees, as plain handle values (0: none).
struct CaptureScene {
  std::uintptr_t foreground = 0;
  // The foreground window's owner as its window data stores it (GWLP_HWNDPARENT).
  std::uintptr_t foreground_owner = 0;
  std::uintptr_t dialog = 0;
  std::uintptr_t skipped = 0;  // the program's own window when it is never taken, else 0
  bool skin_mode = false;  // "Метод поиска ... имеющий скин (шкуру)" chosen
};

// The window whose class (and caption) the picker shows now, or 0 to keep what it shows: not
// the dialog itself, in skin mode the owner when its value is 32 or more, not the skipped window.
std::uintptr_t CapturedWindow(const CaptureScene& scene);

}  // namespace zorvik
