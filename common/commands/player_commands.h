// The commands that the controller sends to Winamp and Windows Media Player: the id goes as
// the wParam of WM_COMMAND to the player's main window; the text names it to the user.
#pragma once

#include <array>
#include <span>

namespace zorvik {

struct PlayerCommand {
  int id;
  const wchar_t* text;
};

std::span<const PlayerCommand> WinampCommands();       // list `WinampCmd`, 54 commands
std::span<const PlayerCommand> MediaPlayerCommands();  // list `WMPCmd`, 84 commands

inline constexpr wchar_t kWinampClass[] = L"Winamp v1.x";
inline constexpr wchar_t kMediaPlayerClass[] = L"WMPlayerApp";

}  // namespace zorvik
