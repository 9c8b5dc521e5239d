#pragma once

#include "frame/frame.h"

namespace quillon::runner {

// On diskettes, each menu's programs are on a diskette of their own. Has the operator change from
// that of `previous_menu` to that of `menu` if need be; false if the operator declines.
bool CheckProgramDiskette(Frame& frame, int previous_menu, int menu);

}  // namespace quillon::runner
