#pragma once

#include "posting/transfer/diskettes.h"

namespace quillon::transfer {

// Brings in the customers and vendors of the editions to which the company transfers.
void CopyCustomersVendors(Frame& frame, Diskettes& diskettes);

}  // namespace quillon::transfer
