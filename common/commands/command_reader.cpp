/*
 * Walks a command string field by field with a cursor that starts after the group and action. Each
 * read moves past a 7-character field and the dot after it. The first read that finds too little
 * text or a bad number clears ok_. From then on every read gives empty or zero, so a caller can
 * read a whole layout and check ok() once at the end.
 */
#include "common/commands/command_reader.h"

#include "common/command_fields.h"

namespace zorvik {
namespace {

constexpr size_t kFieldStep = kFieldWidth + 1;  // a field and the "." after it

std::wstring_view Slice(std::wstring_view text, size_t position, size_t length) {
  // A string shorter than the position gives an empty view instead of reaching substr with an
  // out-of-range position.
  return position < text.size() ? text.substr(position, length) : std::wstring_view();
}

}  // namespace

CommandReader::CommandReader(std::wstring_view command)
    : command_(command),
      group_(Slice(command, 0, kFieldWidth)),
      action_(Slice(command, kFieldStep, kFieldWidth)),
      position_(2 * kFieldStep) {}

std::wstring_view CommandReader::Field() {
  // Needs all 7 characters: for "VOLUME_.MUTE___" (15 characters) the cursor starts at 16, and 16
  // + 7 > 15, so the first Field fails.
  if (!ok_ || position_ + kFieldWidth > command_.size()) {
    ok_ = false;
    return {};
  }
  const std::wstring_view field = command_.substr(position_, kFieldWidth);
  position_ += kFieldStep;
  return field;
}

int32_t CommandReader::Number() {
  const std::wstring_view field = Field();
  const auto value = ParseNumberField(field);
  if (!value) ok_ = false;
  return ok_ ? *value : 0;
}

bool CommandReader::Flag() { return IsTrueField(Field()); }

KeyModifiers CommandReader::Modifiers() {
  KeyModifiers modifiers;
  modifiers.alt = Flag();
  modifiers.ziva = Flag();
  modifiers.shift = Flag();
  return modifiers;
}

std::wstring_view CommandReader::CountedText() {
  const int32_t length = Number();
  if (!ok_ || length < 0 || position_ + length > command_.size()) {
    ok_ = false;
    return {};
  }
  const std::wstring_view text = command_.substr(position_, length);
  // A length of 3 read at 16 leaves the cursor at 24; the text is characters 24 to 26, and the
  // cursor moves to 28, past the "." that ends the text.
  position_ += static_cast<size_t>(length) + 1;
  return text;
}

bool ActsAt(int32_t delay, std::wstring_view repeat, int pulse) {
  if (repeat == kFalseField) return pulse == delay;
  if (repeat == kTrueField) return pulse >= delay;
  return false;
}

}  // namespace zorvik
