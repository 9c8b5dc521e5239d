#pragma once

#include "maintenance/edit_accounts/ledger_screen.h"

namespace quillon::edit_accounts {

// Takes the name, a customer's or vendor's address, and the confirmation, on a screen that shows
// the labels. `function` is kAdd or kChange. False if the operator backs out of the name.
bool EditLedgerDraft(Console& console, const LedgerSubject& subject, Function function,
                     LedgerDraft& draft);

}  // namespace quillon::edit_accounts
