/*
 * Turns a stored value into the text that a form shows, lets keys change that text in place, and
 * turns it back into a value. FormEngine calls Type and Edit until the entry ends, then value().
 * Between calls the text is no longer than the field, and the cursor lies within the text or just
 * behind it; picture() and Type rely on this.
 */
#include "export/zema/form/field_text.h"

#include <algorithm>
#include <cstdint>

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon::zema {
namespace {

constexpr char kFreePlace = '_';

std::string WithoutLeading(std::string text, const std::string& characters) {
  // Text made up of these characters alone becomes empty, since npos erases to the end.
  return text.erase(0, text.find_first_not_of(characters));
}

std::string AlignRight(const std::string& text, int length, char fill) {
  if (fill == ' ' || !text.starts_with('-')) return PadLeft(text, length, fill);
  // The sign stays in front of the padding: "-5" in 4 places with "0" becomes "-005".
  return "-" + PadLeft(text.substr(1), length - 1, fill);
}

}  // namespace

std::string AlignedText(const FormField& field, std::string_view value) {
  std::string text = Slice(value, 0, field.length);
  if (field.is_number() && field.has(kMustFill)) return AlignRight(text, field.length, '0');
  if (field.alignment == 'R') return AlignRight(text, field.length, field.fill);
  if (field.alignment == 'L') return WithoutLeading(text, {' ', field.fill});
  return text;
}

FieldText::FieldText(const FormField& field, std::string_view value)
    : field_(field), text_(AlignedText(field, value)) {}

std::string FieldText::picture() const {
  return text_ + std::string(field_.length - text_.size(), kFreePlace);
}

std::string FieldText::value() const {
  if (field_.is_number()) {
    const int number = WholePart(ValueOfText(text_));
    // A short number is held to 16 bits, so 40000 becomes 32767.
    return std::to_string(field_.is_short ? std::clamp(number, INT16_MIN, INT16_MAX) : number);
  }
  const std::size_t last = text_.find_last_not_of({kFreePlace, ' ', '\0'});
  // If no character was found, last + 1 wraps to 0 and the value is empty.
  return WithoutLeading(text_.substr(0, last + 1), {field_.fill});
}

bool FieldText::Type(char character) {
  const char capital = UpperCaseLetters({&character, 1}).front();
  if (field_.is_number() && !IsDigit(character)) return false;
  if (field_.type == 'A' && !IsCapital(capital) && character != ' ') return false;
  // At the end of the text, replace appends. In a full field the character is dropped but counts
  // as accepted, so there is no beep.
  if (!is_full()) text_.replace(cursor_++, 1, 1, field_.has(kCapitals) ? capital : character);
  return true;
}

bool FieldText::Edit(Command command) {
  switch (command) {
    case Command::kClear: cursor_ = 0; [[fallthrough]];
    case Command::kEraseRest: text_.erase(cursor_); return true;
    case Command::kLeft: cursor_ = std::max(cursor_ - 1, 0); return true;
    case Command::kRight: cursor_ = std::min(cursor_ + 1, Length(text_)); return true;
    case Command::kRubOut:
      if (cursor_ > 0) text_.erase(--cursor_, 1);
      return true;
    default: return command == Command::kIgnored || command == Command::kAlsoIgnored;
  }
}

std::optional<Command> FieldText::Fault() const {
  if (field_.has(kRequired) && TrimBlanks(text_).empty()) return Command::kRequired;
  if (field_.has(kMustFill) && Length(TrimBlanks(text_)) < field_.length) {
    return Command::kNotFilled;
  }
  return std::nullopt;
}

}  // namespace quillon::zema
