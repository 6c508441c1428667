#include "common/window_capture.h"

namespace zorvik {
namespace {

// An owner value below this is no window handle.
constexpr std::uintptr_t kLowestOwner = 32;

}  // namespace

std::uintptr_t CapturedWindow(const CaptureScene& scene) {
  if (scene.foreground == 0 || scene.foreground == scene.dialog) return 0;
  std::uintptr_t target = scene.foreground;
  if (scene.skin_mode && scene.foreground_owner >= kLowestOwner) target = scene.foreground_owner;
  if (scene.skipped != 0 && target == scene.skipped) return 0;
  return target;
}

}  // namespace zorvik
