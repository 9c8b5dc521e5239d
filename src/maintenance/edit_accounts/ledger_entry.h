// Adding and changing accounts, customers and vendors.
#pragma once

#include "maintenance/edit_accounts/ledger_screen.h"

namespace quillon::edit_accounts {

// Adds one record after another, until the operator presses F1.
void AddLedgerRecords(Frame& frame, const LedgerSubject& subject);
void ChangeLedgerRecord(Frame& frame, const LedgerSubject& subject, LedgerRecord record);

}  // namespace quillon::edit_accounts
