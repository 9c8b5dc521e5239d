#pragma once

#include "posting/transfer/diskettes.h"

namespace quillon::transfer {

// Appends the posted entries that general accounting or receivables has not had yet to the
// journal of a company there.
void TransferJournals(Frame& frame, Diskettes& diskettes, Edition edition);

}  // namespace quillon::transfer
