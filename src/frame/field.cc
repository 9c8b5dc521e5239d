#include "frame/field.h"

#include <algorithm>
#include <cmath>

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {

int Field::number() const { return WholePart(value); }

double FieldValue(std::string_view text) {
  constexpr std::size_t kLongestNumber = 38;
  return ValueOfText(text.substr(0, std::min(text.find_first_of("EeDd"), kLongestNumber)));
}

bool FieldText::HasRoomFor(int code) const {
  const bool typeable = (code >= ' ' && code <= 'Z') || (code >= 'a' && code <= 'z');
  return typeable && Length(text_) < length_;
}

bool FieldText::Admit(char character) {
  if (mode_ == FieldMode::kDigits && !IsDigit(character)) return false;
  if (mode_ == FieldMode::kNumber && !AdmitsInNumber(character)) return false;
  if (mode_ == FieldMode::kYesNo) {
    character = UpperCaseLetters({&character, 1}).front();
    if (character != 'Y' && character != 'N') return false;
  }
  text_ += character;
  return true;
}

bool FieldText::CanBeNegated() const {
  return !text_.empty() && (mode_ != FieldMode::kNumber || text_.find('-') == std::string::npos);
}

Field FieldText::Accept(bool negated) const {
  if (text_.empty()) return {Exit::kEmpty};
  if (text_ == " ") return {Exit::kBlank, text_};

  double value = FieldValue(text_);
  if (mode_ == FieldMode::kNumber && text_.find('.') != std::string::npos) {
    value = std::floor(value * 100 + 0.5);
  }
  if (negated || has_trailing_minus()) value = -value;
  return {Exit::kAccepted, text_, value == 0 ? 0 : value};
}

bool FieldText::AdmitsInNumber(char character) const {
  if (has_trailing_minus()) return false;
  if (character == '-') return !text_.starts_with('-');
  const std::size_t point = text_.find('.');
  if (point == std::string::npos) return character == '.' || IsDigit(character);
  return IsDigit(character) && Length(text_.substr(point + 1)) < decimals_;
}

bool FieldText::has_trailing_minus() const {
  return mode_ == FieldMode::kNumber && text_.size() > 1 && text_.ends_with('-');
}

}  // namespace quillon
