/*
 * Turns a Notice's buttons and icon into MessageBoxW style flags, and folds the box's reply back
 * into a NoticeAnswer.
 */
#include "common/ui/win32_notices.h"

namespace zorvik {
namespace {

UINT ButtonsStyle(NoticeButtons buttons) {
  switch (buttons) {
    case NoticeButtons::kOk: return MB_OK;
    case NoticeButtons::kYesNo: return MB_YESNO;
    case NoticeButtons::kYesNoCancel: return MB_YESNOCANCEL;
    case NoticeButtons::kOkCancel: return MB_OKCANCEL;
  }
  // A value outside the enumerators falls through the switch and gets a plain OK box.
  return MB_OK;
}

UINT IconStyle(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::kInformation: return MB_ICONINFORMATION;
    case NoticeIcon::kQuestion: return MB_ICONQUESTION;
    case NoticeIcon::kError: return MB_ICONERROR;
  }
  // An unknown icon shows as an error.
  return MB_ICONERROR;
}

}  // namespace

NoticeAnswer ShowNotice(HWND owner, const Notice& notice, NoticeButtons buttons) {
  switch (MessageBoxW(owner, notice.text.c_str(), notice.caption.c_str(),
                      ButtonsStyle(buttons) | IconStyle(notice.icon))) {
    // OK and Yes both count as kYes; any other reply, including a failed call, becomes kCancel.
    case IDYES:
    case IDOK: return NoticeAnswer::kYes;
    case IDNO: return NoticeAnswer::kNo;
    default: return NoticeAnswer::kCancel;
  }
}

}  // namespace zorvik
