/*
 * Keeps a document's date as three optional parts, so that it can be blank or half typed.
 * EnterSessionDate moves an index over the parts, forwards on a valid entry and backwards on
 * Backspace, while AskPart reads, checks, stores and redraws a single one. A Date is put together
 * only when all three are present.
 */
#include "entry/common/session_date.h"

#include <algorithm>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "entry/common/fields.h"

namespace quillon {
namespace {

// These values index parts_, kNames and the rules' columns, and must keep the order of DatePart,
// which is cast to them.
enum Part { kMonth, kDay, kYear };

constexpr std::array<std::string_view, 3> kNames = {"Month", "Day", "Year"};
constexpr int kPartLength = 2;
// The day is checked before the year is known, so a leap year lets February 29 through.
constexpr int kLeapYear = 80;

}  // namespace

SessionDate::SessionDate(Console& console, const DateRules& rules, Date date)
    : console_(console), rules_(rules) {
  Reset(date);
}

void SessionDate::Reset(Date date) {
  parts_ = {};
  if (date.is_set()) parts_ = {date.month(), date.day(), date.year()};
}

bool SessionDate::is_set() const {
  return std::ranges::all_of(parts_, [](std::optional<int> part) { return part.has_value(); });
}

Date SessionDate::date() const {
  if (!is_set()) return {};
  return {parts_[kMonth].value_or(0), parts_[kDay].value_or(0), parts_[kYear].value_or(0)};
}

void SessionDate::Show() const {
  console_.NormalColour();
  for (const int part : {kMonth, kDay, kYear}) {
    console_.WriteAt(kRow, rules_.columns[part], std::string(kNames[part]) + ":");
    console_.ShowValue(BoxOf(part), TextOf(part));
  }
}

Exit SessionDate::EnterSessionDate(DatePart first) {
  int part = static_cast<int>(first);
  while (part >= kMonth && part <= kYear) {
    const Exit exit = AskPart(part);
    if (IsEndOrFlush(exit)) return exit;
    if (exit == Exit::kBack) --part;
    if (exit == Exit::kAccepted) ++part;
  }
  // Backspace on the month leaves the index at -1; an accepted year leaves it at 3.
  return part < kMonth ? Exit::kBack : Exit::kAccepted;
}

FieldBox SessionDate::BoxOf(int part) const {
  // One more for the colon: "Month:" in column 18 puts its field in column 24.
  return {kRow, rules_.columns[part] + Length(kNames[part]) + 1, kPartLength};
}

std::string SessionDate::TextOf(int part) const {
  const std::optional<int> value = parts_[part];
  return value ? ZeroPadded(*value, kPartLength) : "";
}

bool SessionDate::IsValid(int part, int value) const {
  if (part == kYear) return Date::FullYear(value) >= rules_.first_year;
  if (part == kMonth) return value >= 1 && value <= 12;
  // January stands in when the month is ignored or not yet typed, so any day from 1 to 31 passes.
  const int month = rules_.day_fits_month ? parts_[kMonth].value_or(1) : 1;
  return Date(month, value, kLeapYear).IsInCalendar();
}

Exit SessionDate::AskPart(int part) {
  const Field field = AskUntilValid(
      console_, [&] { return console_.EnterDigitsWithDefault(BoxOf(part), TextOf(part)); },
      [&](const Field& typed) -> Fault {
        // A blank part has no default to fall back on, so Enter alone is refused there.
        if (!typed.text.empty() && IsValid(part, typed.number())) return std::nullopt;
        return "Invalid " + std::string(kNames[part]);
      });
  if (field.is_entered()) parts_[part] = field.number();
  // Redrawn after an abandoned field too, which puts the stored value back on the screen.
  Show();
  return field.is_entered() ? Exit::kAccepted : field.exit;
}

}  // namespace quillon
