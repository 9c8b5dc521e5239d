// A company in the middle of its month, with something in every file, and the other editions'
// companies of the same code that the transfer and the exports read.
#pragma once

#include "platform/drives.h"
#include "support/company_builder.h"

namespace quillon {

// Two departments, two branch locations and FIFO; items with layers, two open orders, a backorder
// and an unposted journal of every kind.
CompanyBuilder TradingCompany();

// Writes TradingCompany and the other editions' ACME01 on drive C.
void GivenTradingCompanies(Drives& drives);

}  // namespace quillon
