#pragma once

#include "maintenance/edit_accounts/ledger_screen.h"

namespace quillon::edit_accounts {

// The function menu of the accounts, the customers or the vendors.
void MaintainLedger(Frame& frame, const LedgerSubject& subject);

}  // namespace quillon::edit_accounts
