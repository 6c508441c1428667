// The fixed item lists of the parameter dialogs; a command stores the index of an item.
#pragma once

#include <array>
#include <string_view>

namespace zorvik {

inline constexpr std::array<std::wstring_view, 3> kMonitorPowerNames = {
    L"Легкое засыпание (не все компь-ры)", L"Спящий режим", L"Полное выключение"};
inline constexpr std::array<std::wstring_view, 3> kMouseButtonNames = {L"Левая", L"Средняя",
                                                                       L"Правая"};
inline constexpr std::array<std::wstring_view, 2> kWheelDirectionNames = {L"Вверх", L"Вниз"};
inline constexpr std::array<std::wstring_view, 4> kCursorDirectionNames = {L"Вправо", L"Влево",
                                                                           L"Вверх", L"Вниз"};
// The commands of a switch device (list `Vikl1`).
inline constexpr std::array<std::wstring_view, 3> kSwitchActionNames = {L"вкл/выкл", L"включить",
                                                                        L"выключить"};

}  // namespace zorvik
