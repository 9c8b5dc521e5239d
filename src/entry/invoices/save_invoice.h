// What an invoice does to the books.
#pragma once

#include "company/company.h"
#include "entry/invoices/distribution.h"
#include "entry/invoices/invoice.h"
#include "handover/document_area.h"

namespace quillon::invoices {

// An invoice as the operator has confirmed it.
struct Sale {
  Invoice invoice;
  Distribution distribution;
  int branch = 0;  // where the goods leave from; 0 in a company without branch locations
  bool backorder_shortfalls = false;
};

enum class Backordering { kComplete, kLimitExceeded };

// One save over the backorders, the items, the cost of sales, the journal and the status.
Backordering SaveInvoice(Company& company, const Sale& sale);

// A save of its own.
void RecordDailyInvoice(Company& company, const Sale& sale);

Document AsDocument(const Sale& sale);

}  // namespace quillon::invoices
