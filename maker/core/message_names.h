// Window-message names of message-module projects and their numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zorvik {

struct MessageNameRow {
  std::string_view name;
  uint16_t value;
};

inline constexpr int kUnknownMessage = 0xFFFF;

// The 227 names in the order of the message drop-down lists; WM_COMMAND first.
std::span<const MessageNameRow> MessageNameTable();

// The value of a message name, letter case ignored, no blanks trimmed; 0xFFFF when unknown.
int MessageNumber(std::wstring_view name);

}  // namespace zorvik
