// The window titles by which WinLIRC, the receiver program, is found.
#pragma once

namespace zorvik {

inline constexpr wchar_t kWinlircWindowTitle[] = L"WinLIRC";
inline constexpr wchar_t kWinlircConfigurationTitle[] = L"WinLIRC Configuration";
inline constexpr wchar_t kWinlircErrorTitle[] = L"WinLIRC Error";

}  // namespace zorvik
