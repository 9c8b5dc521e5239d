#pragma once

#include <string>

#include "company/journal.h"
#include "company/ledger.h"
#include "frame/report.h"
#include "posting/summary.h"

namespace quillon::general_ledger {

// What stands before an amount: where it comes from, and its folio.
Line PostingLineText(const JournalEntry& entry);
Line SummaryLineText(SummaryType type);

// The printed general ledger. Each account is begun, given its amounts and ended.
class LedgerReport {
 public:
  LedgerReport(Report& report, std::string company_name, std::string as_of);

  void BeginAccount(const LedgerRecord& account);
  void PrintPostingLine(Line text, Cents amount);

  // Returns the sum of the account's amounts.
  Cents EndAccount();
  void PrintPostingTotals();

 private:
  void PrintLedgerHeading();

  Report& report_;
  std::string company_name_;
  std::string as_of_;
  Cents forward_total_;
  Cents period_total_;

  // Of the account under way, whose line is held back until it has something to show.
  Line account_line_;
  bool has_postings_ = false;
  Cents forward_;
  Cents current_;
};

}  // namespace quillon::general_ledger
