// Numbers as text. The "number text" of a value starts with a sign position, a blank or "-".
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// " 12" or "-12"
template <std::integral Integer>
std::string NumberText(Integer value) {
  std::string text = std::to_string(value);
  if (text.front() != '-') text.insert(0, 1, ' ');
  return text;
}

// A 4-byte real, to 7 significant digits: " 8000.01", " .5", " 1.234568E+07".
std::string SingleText(float value);

// An 8-byte real, to 16 significant digits: " 1234.5", " 1D+16".
std::string DoubleText(long double value);

// At least `width` digits, with leading zeros.
std::string ZeroPadded(std::int64_t value, int width);

// The number at the start of `text`, after any blanks: sign, digits, point and an exponent behind
// E or D. A text that starts with none, or with one too large for a real, gives 0.
double ValueOfText(std::string_view text);

// The number that `text` holds, if it holds one and nothing else but blanks.
std::optional<long double> ParseNumber(std::string_view text);

// The largest whole number not above `value`, stopping at the ends of an int.
int WholePart(long double value);

}  // namespace quillon
