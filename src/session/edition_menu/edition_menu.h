// K03QMN: takes the company, the dates and a queue of commands, and hands them to the runner.
#pragma once

#include "frame/frame.h"

namespace quillon::edition_menu {

Successor Run(Frame& frame);

}  // namespace quillon::edition_menu
