// The suite's message boxes: Notices shown with MessageBoxW.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "common/notices.h"

namespace zorvik {

// One message box owned by `owner` (none when null).
NoticeAnswer ShowNotice(HWND owner, const Notice& notice, NoticeButtons buttons);

// Message boxes owned by the window `owner` names at the time of each (none without it).
class Win32Notices : public Notices {
 public:
  explicit Win32Notices(std::function<HWND()> owner = {}) : owner_(std::move(owner)) {}

  NoticeAnswer Present(const Notice& notice, NoticeButtons buttons) override {
    return ShowNotice(owner_ ? owner_() : nullptr, notice, buttons);
  }

 private:
  std::function<HWND()> owner_;
};

}  // namespace zorvik
