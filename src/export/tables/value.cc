/*
 * Turns the numbers and texts of a ledger into the characters written to a file, each marked as
 * number or text. Amounts held as whole hundredths or thousandths get their point by inserting it
 * among the digits, so nothing is rounded.
 */
#include "export/tables/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "encoding/text.h"

namespace quillon::tables {
namespace {

// Fixed notation of the largest double needs 309 digits.
constexpr std::size_t kLongestReal = 400;

bool IsSeparator(char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\x1A'; }

Value Signed(bool negative, std::string magnitude) {
  if (negative) magnitude.insert(0, 1, '-');
  return {true, std::move(magnitude)};
}

// Minus 5 cents becomes "05", ".05" and "-.05"; minus 5 thousandths becomes "0005", "0.005" and
// "-0.005". fewest_digits must not be less than decimals.
Value WithDecimals(std::int64_t number, int decimals, int fewest_digits) {
  const std::string text = std::to_string(number);
  std::string digits = PadLeft(text.substr(number < 0 ? 1 : 0), fewest_digits, '0');
  return Signed(number < 0, digits.insert(digits.size() - decimals, 1, '.'));
}

Value Shortest(std::floating_point auto number) {
  std::array<char, kLongestReal> buffer = {};
  // The last byte is held back and stays zero, which ends the string.
  std::to_chars(buffer.begin(), buffer.end() - 1, std::abs(number), std::chars_format::fixed);
  const std::string digits = buffer.data();
  return Signed(number < 0, digits.substr(digits.starts_with("0.") ? 1 : 0));
}

}  // namespace

Value Text(std::string_view text) {
  Value value = {false, std::string(text)};
  std::ranges::replace_if(value.text, IsSeparator, ' ');
  return value;
}

Value Whole(std::int64_t number) { return {true, std::to_string(number)}; }

// Kept apart from double: 0.1 as a float gives ".1", but widened first it would give
// ".10000000149011612".
Value Real(float number) { return Shortest(number); }

Value Real(double number) { return Shortest(number); }

Value FormatCents(Cents amount) { return WithDecimals(amount.value(), 2, 2); }

Value FormatThousandths(std::int64_t thousandths) { return WithDecimals(thousandths, 3, 4); }

}  // namespace quillon::tables
