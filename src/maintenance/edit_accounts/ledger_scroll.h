#pragma once

#include "maintenance/edit_accounts/ledger_screen.h"

namespace quillon::edit_accounts {

// Asks where to begin, and rolls the numbers and names up the screen.
void ScrollLedger(Frame& frame, const LedgerSubject& subject);

}  // namespace quillon::edit_accounts
