/*
 * Formats reals in a fixed number of significant digits and parses numbers from text. Both parsers
 * share TakeNumber, which shortens the view it is given; they differ in how they treat what is
 * left. For "12 X", ValueOfText gives 12 and ParseNumber gives nothing.
 */
#include "encoding/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "encoding/text.h"

namespace quillon {
namespace {

constexpr long double kLargestReal = 1.7e38L;

std::string RealText(long double value, int precision, char exponent_letter) {
  if (value == 0) return " 0";
  char scientific[48];
  std::snprintf(scientific, sizeof scientific, "%.*Le", precision - 1, std::fabs(value));
  const std::string_view printed = scientific;
  const std::size_t letter = printed.find('e');
  // Infinity and NaN print without an exponent and come out as 0.
  if (letter == std::string_view::npos) return " 0";

  std::string digits(printed.substr(0, letter));
  digits.erase(1, 1);
  digits.erase(digits.find_last_not_of('0') + 1);
  // The number of digits before the point, zero or negative for small values. 8000.01 prints as
  // 8.000010e+03, leaving digits 800001 and 4 whole digits.
  const int whole_digits = std::atoi(scientific + letter + 1) + 1;

  // The exponent form is used when either side of the point needs more than `precision` digits. As
  // a single, 12345678 has 8 whole digits and becomes 1.234568E+07.
  if (whole_digits > precision || Length(digits) - whole_digits > precision) {
    if (digits.size() > 1) digits.insert(1, 1, '.');
    digits.append(1, exponent_letter).append(printed.substr(letter + 1));
  } else if (whole_digits <= 0) {
    // For .05, whole_digits is -1, so one zero goes between the point and the 5.
    digits.insert(0, -whole_digits, '0').insert(0, 1, '.');
  } else if (whole_digits < Length(digits)) {
    digits.insert(whole_digits, 1, '.');
  } else {
    // Puts back the zeros stripped above: 8000 was cut to "8" and needs 4 digits.
    digits.resize(whole_digits, '0');
  }
  return digits.insert(0, 1, value < 0 ? '-' : ' ');
}

// Takes the number off the front of `text`.
std::optional<long double> TakeNumber(std::string_view& text) {
  std::string number;
  const auto take_one_of = [&](std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    number += text.front();
    text.remove_prefix(1);
    return true;
  };
  const auto take_digits = [&] {
    int count = 0;
    while (take_one_of("0123456789")) ++count;
    return count;
  };

  while (text.starts_with(' ')) text.remove_prefix(1);
  take_one_of("+-");
  int digits = take_digits();
  if (take_one_of(".")) digits += take_digits();
  if (digits == 0) return std::nullopt;
  if (take_one_of("EeDd")) {
    // strtold does not know D as an exponent letter. An exponent without digits is ignored by it,
    // so "1E" gives 1.
    number.back() = 'E';
    take_one_of("+-");
    take_digits();
  }
  const long double value = std::strtold(number.c_str(), nullptr);
  if (std::fabs(value) > kLargestReal) return std::nullopt;
  // Turns a negative zero into a plain one.
  return value == 0 ? 0 : value;
}

}  // namespace

std::string SingleText(float value) { return RealText(value, 7, 'E'); }

std::string DoubleText(long double value) { return RealText(value, 16, 'D'); }

std::string ZeroPadded(std::int64_t value, int width) {
  return PadLeft(std::to_string(value), width, '0');
}

double ValueOfText(std::string_view text) {
  return static_cast<double>(TakeNumber(text).value_or(0));
}

std::optional<long double> ParseNumber(std::string_view text) {
  // This must come first, since the test below looks at what TakeNumber left behind.
  const std::optional<long double> value = TakeNumber(text);
  return text.find_first_not_of(' ') == std::string_view::npos ? value : std::nullopt;
}

int WholePart(long double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamping comes before the cast, which is undefined for values outside an int. Rounding goes
  // downwards: -2.5 gives -3.
  return static_cast<int>(std::clamp<long double>(std::floor(value), Limits::min(), Limits::max()));
}

}  // namespace quillon
