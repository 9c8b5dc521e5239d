// Which journal lines are posted one by one, and which as part of a summary.
#pragma once

#include <optional>
#include <string>

#include "company/config.h"
#include "company/journal.h"
#include "company/ledger.h"
#include "posting/summary.h"

namespace quillon::sort_phase {

// The chains that a line joins.
struct Placement {
  bool in_account_chain = false;
  std::optional<LedgerGroup> second_chain;  // that of its customer or vendor

  bool operator==(const Placement&) const = default;
};

// Most journals hold only one side of an entry. The summary supplies the other, and the period's
// net income as a pair of amounts that cancel.
class Classifier {
 public:
  // `journal` names the file that the lines come from.
  Classifier(const Config& config, const AccountList& list, std::string journal);

  // Adds the line, whose account must not be negative, to the summary. A line that cannot be posted
  // is thrown as damage of the journal.
  Placement PostJournalLine(JournalCode code, const JournalLine& line);

  const Summary& summary() const { return summary_; }

 private:
  // The entries that end every summary, counted back from its end.
  enum Control { kTransfer = 1, kCapital, kCashSales, kReceivables, kPayables, kReceipts, kChecks };

  Cents& AmountOf(Control control) { return summary_.end()[-control].amount; }
  void AddNetIncome(const JournalLine& line);
  void AddByPosition(const JournalLine& line);

  // Returns false if the line's account has no entry of that type before the control entries.
  bool AddToOwnEntry(SummaryType type, const JournalLine& line);
  std::optional<LedgerGroup> ClassifyAccount(JournalCode code, const JournalLine& line) const;

  Config config_;
  std::string journal_;
  Summary summary_;
};

}  // namespace quillon::sort_phase
