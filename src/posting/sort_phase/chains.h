#pragma once

#include <vector>

#include "company/company.h"
#include "posting/work_area.h"

namespace quillon::sort_phase {

// For each account, customer and vendor, its lines in the order of the journal.
class Chains {
 public:
  explicit Chains(Company& company);

  // Throws an error that names the number if the ledger does not have it.
  void AppendToChain(LedgerGroup group, int number, int record);

  void StoreIn(PostingWorkArea& area) const;

  // One save, of the ledger's heads and tails and the journal's links.
  void StoreInFiles() const;

 private:
  struct Ends {
    int head = 0;
    int tail = 0;
  };

  void WriteEnds() const;
  void WriteLinks() const;

  Company& company_;
  std::vector<Ends> ends_;         // by ledger-index position
  std::vector<ChainLinks> links_;  // by journal record
  std::vector<bool> chained_;      // by journal record
};

}  // namespace quillon::sort_phase
