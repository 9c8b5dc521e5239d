/*
 * Splits a host time into local calendar fields, undoing tm's years since 1900 and months from 0;
 * a failed conversion gives a default LocalTime.
 */
#include "platform/host_clock.h"

namespace quillon {

LocalTime LocalTimeOf(std::time_t time) {
  std::tm parts = {};
  if (localtime_r(&time, &parts) == nullptr) return {};
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = parts.tm_sec};
}

}  // namespace quillon
