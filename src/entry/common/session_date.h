// The date of a document, on row 2 of the entry programs.
#pragma once

#include <array>
#include <optional>

#include "encoding/date.h"
#include "frame/console.h"
#include "frame/dialogue.h"

namespace quillon {

struct DateRules {
  std::array<int, 3> columns = {18, 35, 50};  // of "Month:", "Day:" and "Year:"
  int first_year = 1978;
  bool day_fits_month = false;  // otherwise every month has a 31st; February always has a 29th
};

enum class DatePart { kMonth, kDay, kYear };

class SessionDate {
 public:
  static constexpr int kRow = 2;

  // A date that is not set leaves the three parts blank.
  SessionDate(Console& console, const DateRules& rules, Date date);

  void Reset(Date date);

  // Whether all three parts are there; until then date() is no date.
  bool is_set() const;
  Date date() const;

  void Show() const;

  // Takes the parts from `first` on, with whatever function keys are set. Returns kAccepted from
  // behind the year, kBack from before the month, kEnd or kFlush.
  Exit EnterSessionDate(DatePart first = DatePart::kMonth);

 private:
  FieldBox BoxOf(int part) const;
  std::string TextOf(int part) const;
  bool IsValid(int part, int value) const;
  Exit AskPart(int part);

  Console& console_;
  DateRules rules_;
  std::array<std::optional<int>, 3> parts_;
};

}  // namespace quillon
