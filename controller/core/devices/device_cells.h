// What the controller knows of a device's memory: the cells it uses and the poll limits of
// their transactions.
#pragma once

#include <string_view>

namespace zorvik {

inline constexpr int kPresenceCell = 96;  // above 0 when a device is there
inline constexpr int kTypeCell = 97;
inline constexpr int kSubtypeCell = 98;
inline constexpr int kSwitchStateCell = 99;  // 0 off, anything else on; written 1 or 0

inline constexpr int kPresencePollLimit = 50;
inline constexpr int kDiscoveryPollLimit = 100;  // type, subtype and state during discovery
inline constexpr int kCommandPollLimit = 200;    // device commands

inline constexpr int kFirstDevice = 1;
inline constexpr int kLastDevice = 255;

}  // namespace zorvik
