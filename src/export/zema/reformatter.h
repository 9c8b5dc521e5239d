#pragma once

#include "frame/frame.h"

namespace quillon::zema {

// KVOFORM: builds ZEMA data files and catalogue objects from a company of any edition.
Successor Run(Frame& frame);

}  // namespace quillon::zema
