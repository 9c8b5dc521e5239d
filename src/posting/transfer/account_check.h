#pragma once

#include "frame/frame.h"

namespace quillon::transfer {

// Looks in `target` for every account that the transferred entries can touch. Tells the operator
// of each one that is missing, and returns whether all are there.
bool CheckAccountConsistency(Frame& frame, const CompanyId& target);

}  // namespace quillon::transfer
