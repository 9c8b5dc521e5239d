/*
 * Formats amounts right-aligned in a fixed width by way of Format, which puts in the point, the
 * commas and the sign, and gives stars for an amount beyond the limit.
 */
#include "frame/amounts.h"

#include <cmath>

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {
namespace {

constexpr AmountFormat kPrintFormat;

std::string Fit(std::string_view body, int width) {
  const std::string text = PadLeft(body, width);
  return text.substr(text.size() - width);
}

std::string TooLarge(AmountFormat format) { return Fit("**** ", format.width); }

std::string Format(Cents amount, bool negative, AmountFormat format) {
  const Cents size = Abs(amount);
  if (size > format.limit || size > kPrintFormat.limit) return TooLarge(format);

  // For 123456 cents group starts at 4, giving 1234.56, and then falls to 1, giving 1,234.56. For
  // 5 cents the padding gives 05 and the result is .05.
  std::string body = ZeroPadded(size.value(), 2);
  int group = Length(body) - 2;
  body.insert(group, 1, '.');
  while ((group -= 3) > 0) body.insert(group, 1, ',');
  return Fit(body + (negative ? '-' : ' '), format.width);
}

}  // namespace

std::string FormatAmount(Cents amount, AmountFormat format) {
  return Format(amount, amount.is_negative(), format);
}

std::string FormatAmountPrint(Cents amount) { return FormatAmount(amount, kPrintFormat); }

std::string FormatAmountPrint(long double cents) {
  // Written as a negation so that a NaN counts as too large as well. The margin of 1 leaves values
  // near the limit to Format, which judges them after rounding.
  if (!(std::fabs(cents) <= kPrintFormat.limit.real() + 1)) return TooLarge(kPrintFormat);
  return Format(Cents::Round(cents), cents < 0, kPrintFormat);
}

}  // namespace quillon
