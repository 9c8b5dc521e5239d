#pragma once

#include "frame/frame.h"

namespace quillon::financial {

// K03FIN: command 32, the income statements, 33, the trial balance, and 73, the schedules.
Successor Run(Frame& frame);

// K03SCH: the schedules alone.
Successor RunSchedules(Frame& frame);

}  // namespace quillon::financial
