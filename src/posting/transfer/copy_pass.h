#pragma once

#include "frame/frame.h"

namespace quillon::transfer {

// One pass of the copy, and one save: adds the customers of `source` that the company lacks, or
// such vendors as the operator chooses. Returns false if the ledger or the disk has run out of
// room, which the operator has been told.
bool CopyLedgerAccounts(Frame& frame, const CompanyId& source, LedgerGroup group,
                        bool with_addresses);

}  // namespace quillon::transfer
