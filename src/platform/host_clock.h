#pragma once

#include <ctime>

#include "platform/machine.h"

namespace quillon {

// In the host's time zone.
LocalTime LocalTimeOf(std::time_t time);

class HostClock : public Clock {
 public:
  LocalTime Now() override { return LocalTimeOf(std::time(nullptr)); }
};

}  // namespace quillon
