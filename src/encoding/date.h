#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// A date as the files keep it: two digits each for year, month and day. It need not be in the
// calendar, since some screens take a 31st of any month. Years 00 to 68 are 2000 to 2068, and
// dates are ordered accordingly.
class Date {
 public:
  constexpr Date() = default;
  constexpr Date(int month, int day, int year) : number_(year % 100 * 10000 + month * 100 + day) {}

  // From YYMMDD; 50301 is March 1, 2005.
  static constexpr Date FromNumber(int number) {
    return Date(number / 100 % 100, number % 100, number / 10000);
  }

  // From "MM/DD/YY". A part that is not a number counts as 0, so the bare mask gives no date.
  static Date FromText(std::string_view text);

  constexpr int number() const { return number_; }
  constexpr int month() const { return number_ / 100 % 100; }
  constexpr int day() const { return number_ % 100; }
  constexpr int year() const { return number_ / 10000; }
  constexpr int full_year() const { return FullYear(year()); }
  static constexpr int FullYear(int year) { return year + (year <= 68 ? 2000 : 1900); }

  // Month 00 means no date.
  constexpr bool is_set() const { return month() != 0; }
  bool IsInCalendar() const;

  // "MM/DD/YY"
  std::string text() const;

  bool operator==(const Date&) const = default;

  // No date comes before every date.
  std::strong_ordering operator<=>(const Date& other) const;

 private:
  int number_ = 0;
};

// The date of a company that has never posted; the reports know none before it.
inline constexpr Date kEarliestDate(1, 1, 77);

// "January 5, 1986". A date before kEarliestDate is taken as that.
std::string DateInWords(Date date);

// A calendar date from 1977 on, typed as MMDDYY or as MM/DD/YY with any separators.
std::optional<Date> CheckDateEntry(std::string_view text);

}  // namespace quillon
