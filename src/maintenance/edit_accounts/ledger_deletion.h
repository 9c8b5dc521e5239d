// Deleting accounts, customers and vendors, and what forbids it.
#pragma once

#include "maintenance/edit_accounts/ledger_screen.h"

namespace quillon::edit_accounts {

// Nothing may be deleted while the journal holds entries; tells the operator so.
bool CheckJournalIsEmpty(Frame& frame, const LedgerSubject& subject);

void DeleteLedgerRecord(Frame& frame, const LedgerSubject& subject, const LedgerRecord& record);

}  // namespace quillon::edit_accounts
