/*
 * Links journal records into chains in memory, then stores them once. AppendToChain must get the
 * lines in journal order, because it adds at the tail. A line can join an account's chain and a
 * customer's or vendor's at once, so its record holds two links. When the last line is in, either
 * StoreIn or StoreInFiles takes the result.
 */
#include "posting/sort_phase/chains.h"

#include "posting/phase.h"

namespace quillon::sort_phase {

// Positions and records count from 1, so each vector has an unused element 0, and a 0 in a head or
// link means none.
Chains::Chains(Company& company)
    : company_(company),
      ends_(LastChainPosition(company.status()) + 1),
      links_(company.status().journal_records + 1),
      chained_(links_.size()) {}

void Chains::AppendToChain(LedgerGroup group, int number, int record) {
  const Ledger& ledger = company_.ledger();
  const bool is_account = group == LedgerGroup::kAccounts;
  if (is_account) RequirePostable(company_, number);
  const int position = ledger.FindLedgerIndexEntry(group, number);
  if (position == 0) {
    throw Error(ErrorNumber::kBadData,
                (group == LedgerGroup::kCustomers ? "Customer " : "Vendor ") +
                    std::to_string(number) + " is in the journal but not in the ledger " +
                    company_.id().File(extension::kLedger).text());
  }

  // If records 5 and 9 are an account's lines, 5 becomes head and tail; then links_[5].account
  // becomes 9, and so does the tail.
  Ends& ends = ends_[position];
  if (ends.head == 0) {
    ends.head = record;
  } else {
    (is_account ? links_[ends.tail].account : links_[ends.tail].second) = record;
  }
  ends.tail = record;
  chained_[record] = true;
}

void Chains::StoreIn(PostingWorkArea& area) const {
  for (int position = 1; position < std::ssize(ends_); ++position) {
    area.set_head(position, ends_[position].head);
  }
  for (int record = 1; record < std::ssize(links_); ++record) {
    area.set_links(record, links_[record]);
  }
}

void Chains::StoreInFiles() const {
  Save save = company_.BeginSave();
  WriteEnds();
  WriteLinks();
  save.Commit();
}

void Chains::WriteEnds() const {
  using enum LedgerGroup;
  // The position runs on from group to group, so the groups must be listed in the order of the
  // index.
  int position = 1;
  for (const LedgerGroup group : {kAccounts, kCustomers, kVendors, kDepartments}) {
    for (int left = company_.ledger().count(group); left > 0; --left, ++position) {
      LedgerRecord record = company_.ledger().ReadLedgerRecord(position);
      const Ends& ends = ends_[position];
      // Accounts without lines have zero ends here, which clears chains left from an earlier
      // posting.
      if (record.chain_head == ends.head && record.chain_tail == ends.tail) continue;
      record.chain_head = ends.head;
      record.chain_tail = ends.tail;
      company_.mutable_ledger().WriteLedgerRecord(group, record);
    }
  }
}

// The last line of a chain is written too: an earlier posting, under another configuration, may
// have linked it to a line that is now part of a summary.
void Chains::WriteLinks() const {
  for (int record = 1; record < std::ssize(links_); ++record) {
    if (!chained_[record]) continue;
    company_.mutable_journal().WriteLinks(record, links_[record].account, links_[record].second);
  }
}

}  // namespace quillon::sort_phase
