// The message boxes every program of the suite shows: a fixed text, a caption that keeps its
// trailing blanks, an icon and a choice of buttons. Portable code asks through Notices; each
// program shows them with Win32Notices (common/ui), tests record them (common/testing).
#pragma once

#include <string>

namespace zorvik {

enum class NoticeIcon { kInformation, kQuestion, kError };
enum class NoticeButtons { kOk, kYesNo, kYesNoCancel, kOkCancel };
// OK answers kYes; closing a box that has Cancel answers kCancel.
enum class NoticeAnswer { kYes, kNo, kCancel };

struct Notice {
  std::wstring text;
  std::wstring caption;
  NoticeIcon icon = NoticeIcon::kError;

  bool operator==(const Notice&) const = default;
};

class Notices {
 public:
  virtual ~Notices() = default;

  // Shows `notice` with `buttons` until the user answers.
  virtual NoticeAnswer Present(const Notice& notice, NoticeButtons buttons) = 0;

  // With OK alone.
  void Tell(const Notice& notice) { Present(notice, NoticeButtons::kOk); }
  // With Yes and No; true for Yes.
  bool AskYesNo(const Notice& question) {
    return Present(question, NoticeButtons::kYesNo) == NoticeAnswer::kYes;
  }

  // The usual kinds: a message with the information icon, an error, a Yes/No question with the
  // question icon and one with the information icon.
  void ShowMessage(const std::wstring& text, const std::wstring& caption) {
    Tell({text, caption, NoticeIcon::kInformation});
  }
  void ShowError(const std::wstring& text, const std::wstring& caption) {
    Tell({text, caption, NoticeIcon::kError});
  }
  bool Ask(const std::wstring& text, const std::wstring& caption) {
    return AskYesNo({text, caption, NoticeIcon::kQuestion});
  }
  bool AskWithInformationIcon(const std::wstring& text, const std::wstring& caption) {
    return AskYesNo({text, caption, NoticeIcon::kInformation});
  }
};

}  // namespace zorvik
