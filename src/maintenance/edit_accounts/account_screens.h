#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// The screens of the control accounts and of the departments' accounts. False if the operator
// backs out of the first.
bool EditConfiguredAccounts(Frame& frame, Config& config, AccountList& list);

}  // namespace quillon::edit_accounts
