// The journals that list each entry's detail and its net amount.
#pragma once

#include "reports/journals/listing.h"

namespace quillon::journals {

void PrintCashReceipts(Listing& listing);
void PrintInvoiceRegister(Listing& listing);
void PrintPurchases(Listing& listing);
void PrintPurchasesByDueDate(Listing& listing);

}  // namespace quillon::journals
