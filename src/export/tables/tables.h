// K99DIF: builds DIF and Pendrel files from the ledgers of any edition, and does the first part of
// a transfer to Corvane.
#pragma once

#include "frame/frame.h"

namespace quillon::tables {

Successor Run(Frame& frame);

}  // namespace quillon::tables
