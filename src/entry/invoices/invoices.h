#pragma once

#include "frame/frame.h"

namespace quillon::invoices {

// K03SLI: command 13, enter invoice register.
Successor Run(Frame& frame);

}  // namespace quillon::invoices
