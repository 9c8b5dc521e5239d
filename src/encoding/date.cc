/*
 * Turns packed dates into text and words and back, and decides which typed dates are accepted.
 * Parsing lets impossible dates through, so typed text is parsed first and then checked against
 * the calendar and the earliest date.
 */
#include "encoding/date.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {
namespace {

struct Month {
  std::string_view name;
  int days;
};

constexpr std::array<Month, 12> kMonths = {{
    {"January", 31},
    {"February", 28},
    {"March", 31},
    {"April", 30},
    {"May", 31},
    {"June", 30},
    {"July", 31},
    {"August", 31},
    {"September", 30},
    {"October", 31},
    {"November", 30},
    {"December", 31},
}};

}  // namespace

Date Date::FromText(std::string_view text) {
  const auto part = [&](int start) {
    // A part such as "-5" becomes 0; left negative, it would borrow from its neighbours in the
    // packed number.
    return std::clamp(WholePart(ValueOfText(Slice(text, start, 2))), 0, 99);
  };
  return Date(part(0), part(3), part(6));
}

bool Date::IsInCalendar() const {
  if (month() < 1 || month() > 12) return false;
  // Full years run from 1969 to 2068 and 2000 is a leap year, so no century exception is needed.
  const bool leap_day = month() == 2 && year() % 4 == 0;
  return day() >= 1 && day() <= kMonths[month() - 1].days + (leap_day ? 1 : 0);
}

std::string Date::text() const {
  return ZeroPadded(month(), 2) + "/" + ZeroPadded(day(), 2) + "/" + ZeroPadded(year(), 2);
}

std::strong_ordering Date::operator<=>(const Date& other) const {
  // The full year goes before the packed number, so that 50301 (2005) sorts after 860105 (1986).
  return std::tuple(is_set(), full_year(), number_) <=>
         std::tuple(other.is_set(), other.full_year(), other.number_);
}

std::string DateInWords(Date date) {
  // A missing date sorts before the earliest one, so month 0 never reaches the table index below.
  if (date < kEarliestDate || date.month() > 12) date = kEarliestDate;
  return std::string(kMonths[date.month() - 1].name) + NumberText(date.day()) + "," +
         NumberText(date.full_year());
}

std::optional<Date> CheckDateEntry(std::string_view text) {
  std::string digits(text);
  if (digits.size() == 8) digits.erase(5, 1).erase(2, 1);
  if (digits.size() != 6 || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  const Date date = Date::FromText(digits.insert(4, "/").insert(2, "/"));
  if (!date.IsInCalendar() || date < kEarliestDate) return std::nullopt;
  return date;
}

}  // namespace quillon
