/*
 * A date and time of day, by default midnight on 1 January 1980.
 */
#pragma once

namespace quillon {

struct LocalTime {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalTime&) const = default;
};

}  // namespace quillon
