/*
 * Looks up every account before anything is written, so that a missing one throws while the
 * journal still lacks the entry.
 */
#include "entry/common/postable_entry.h"

namespace quillon {

void WritePostableEntry(Company& company, const JournalEntry& entry,
                        std::optional<int> balancing_account) {
  const Ledger& ledger = company.ledger();
  for (const JournalLine& line : entry.lines) ledger.Require(LedgerGroup::kAccounts, line.account);
  if (balancing_account) ledger.Require(LedgerGroup::kAccounts, *balancing_account);
  company.mutable_journal().WriteJournalEntry(entry);
}

}  // namespace quillon
