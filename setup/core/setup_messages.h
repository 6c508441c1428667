// What setup and the uninstaller show and ask through their windows, and the fixed texts of
// setup's messages and progress steps.
#pragma once

#include <string>

namespace zorvik {

enum class SetupIcon { kError, kQuestion, kInformation };

struct SetupMessage {
  std::wstring text;
  std::wstring caption;
  SetupIcon icon = SetupIcon::kError;

  bool operator==(const SetupMessage&) const = default;
};

// The folders of the user's shell that shortcuts go to.
enum class ShellFolder { kPrograms, kDesktop };

inline constexpr wchar_t kWriteTestFileName[] = L"test.tmp";

inline constexpr wchar_t kStopCaption[] = L"STOP! ";
inline constexpr wchar_t kSetupCaption[] = L"УСТАНОВКА  ";

}  // namespace zorvik
