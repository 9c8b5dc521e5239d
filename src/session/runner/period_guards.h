#pragma once

#include "frame/frame.h"

namespace quillon::runner {

// Whether the company is ready for the current command, an end of period or of year. If not, the
// operator has been told why.
bool CheckPeriodGuards(Frame& frame);

}  // namespace quillon::runner
