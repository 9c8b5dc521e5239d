// What the sort phase and the general-ledger posting have in common.
#pragma once

#include <string_view>

#include "company/company.h"
#include "company/ledger.h"
#include "frame/frame.h"

namespace quillon {

// The program's heading, with the as-of date below it.
void ShowPhaseHeading(Frame& frame, std::string_view subtitle);

// Classes and headings take no amounts.
bool IsPostedTo(const LedgerRecord& record);

// Throws an error that names the account and the ledger's file unless the ledger has it, and it
// takes amounts.
void RequirePostable(Company& company, int account);

}  // namespace quillon
