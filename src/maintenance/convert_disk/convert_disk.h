#pragma once

#include "frame/frame.h"

namespace quillon::convert_disk {

// K03UPG: command 99, which converts the items of the oldest form of data disk.
Successor Run(Frame& frame);

}  // namespace quillon::convert_disk
