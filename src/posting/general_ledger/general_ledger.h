// K03GLP, the last phase of posting: gives each account its amount, and prints the general ledger.
#pragma once

#include "frame/frame.h"

namespace quillon::general_ledger {

Successor Run(Frame& frame);

}  // namespace quillon::general_ledger
