#pragma once

#include "frame/frame.h"

namespace quillon::company_code {

// K03NCO: command 71, create company, and command 74, change company code.
Successor Run(Frame& frame);

}  // namespace quillon::company_code
