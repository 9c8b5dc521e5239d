#pragma once

#include "frame/frame.h"

namespace quillon::start_up {

// Lets the operator specify the drives. Returns once they are saved and in the system area.
void ConfigureDrives(Frame& frame);

}  // namespace quillon::start_up
