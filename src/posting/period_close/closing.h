// What closing does to the books. Each is one save.
#pragma once

#include "company/company.h"

namespace quillon::period_close {

// Adds the period's amounts to the balances forward, and starts an empty period.
void ClosePeriod(Company& company);

// Clears the income and expense accounts and the items' figures, and starts an empty period.
void CloseYear(Company& company);

}  // namespace quillon::period_close
