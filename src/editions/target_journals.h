// The writing side of the transfer: this edition's entries, appended to another edition's journal.
//
// Each call is one run of the transfer, in which the first cash receipt and the first invoice get
// a negative date. It writes the journal and the status file, and must be made inside the save
// that also records how far this company has been transferred. Entries of a kind that the target
// does not take, and more than its journal has room for, are thrown as a Refusal.
#pragma once

#include <span>

#include "company/company_id.h"
#include "company/journal.h"
#include "platform/drives.h"

namespace quillon::editions {

// Takes cash receipts, invoices, merchandise purchased and general-journal entries; the last get
// the target's next entry numbers. The target becomes unposted.
void WriteTargetJournalGA(Drives& drives, const CompanyId& id,
                          std::span<const JournalEntry> entries);

// Takes invoices, which also go into the customer-invoice index if the target keeps one, and cash
// receipts, whose lines all go to `cash_account`.
void WriteTargetJournalAR(Drives& drives, const CompanyId& id,
                          std::span<const JournalEntry> entries, int cash_account);

}  // namespace quillon::editions
