#pragma once

#include "frame/frame.h"

namespace quillon::journals {

// K03JNL: the period's journals, commands 21 to 24 and 26. Those that follow one another in the
// queue are printed in one run.
Successor Run(Frame& frame);

}  // namespace quillon::journals
