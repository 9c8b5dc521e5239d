// The entry programs' way into the journal.
#pragma once

#include <optional>

#include "company/company.h"

namespace quillon {

// Inside a save: appends the entry. `balancing_account` takes the side that the entry leaves to the
// posting. Throws an error that names the account if the ledger lacks that one or a line's, since
// the journal could then not be posted in balance.
void WritePostableEntry(Company& company, const JournalEntry& entry,
                        std::optional<int> balancing_account = std::nullopt);

}  // namespace quillon
