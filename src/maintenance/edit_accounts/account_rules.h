// The rules of the chart of accounts.
#pragma once

#include <optional>

#include "company/config.h"
#include "company/ledger.h"

namespace quillon::edit_accounts {

inline constexpr int kHighestAccount = 9998;  // 9999 is the income transfer account

// The number must be from kLowestAccount to kHighestAccount.
AccountClass ClassOfAccount(int number);

// The operator knows the heading 999.5 as 100: among the accounts, 6 to 999 are heading numbers.
int KeyOfShownNumber(LedgerGroup group, int number);
int ShownNumber(const LedgerRecord& record);

enum class AccountUse { kConfiguration, kPurchasePrompts };

std::optional<AccountUse> FindAccountUse(const Config& config, const AccountList& list, int number);

}  // namespace quillon::edit_accounts
