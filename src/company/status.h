// The status file (.S): the counters that the programs share.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "company/company_id.h"
#include "encoding/date.h"
#include "platform/drives.h"

namespace quillon {

enum class Posting { kNothingEntered = 0, kUnposted = 1, kPosted = 2 };

// One block of the item index.
struct ItemBlock {
  int lowest = 0;
  int highest = 0;
  int count = 0;

  bool operator==(const ItemBlock&) const = default;
};

// As constructed, the status of a new company. The members from `journal_records` on belong to
// the stores, which keep them in step with their files.
struct Status {
  static constexpr int kSingleIndexCapacity = 8000;
  static constexpr int kMostBlocks = 99;
  static constexpr int kMostDailyInvoices = 32767;

  // The group of the ledger index that holds the free records, and the index's last position.
  static constexpr int kFreeGroup = 6;
  static constexpr int kLastLedgerPosition = 5016;

  int transferred_to_receivables = 0;  // journal records
  int last_entry_number = 0;
  int transferred_to_general_accounting = 0;
  std::int64_t last_invoice_number = 0;
  Date posting_date = kEarliestDate;
  Posting posting = Posting::kNothingEntered;

  int journal_records = 0;
  int journal_lines = 0;
  int journal_entries = 0;
  int unused_period_count = 0;
  int unused_count = 1;
  int order_index_entries = 1;  // with the placeholder
  int backorders = 0;
  int daily_invoices = 0;
  int entries_before_items = 1;
  int item_index_entries = 1;  // with the placeholder
  int item_records = 0;
  int items_per_block = kSingleIndexCapacity;
  int layout_blocks = 1;
  int last_block = 0;  // 0 until the company has had an item
  std::vector<ItemBlock> blocks = {ItemBlock{}};

  // Ledger group g has the index positions boundaries[g] to boundaries[g + 1] - 1.
  std::array<int, 8> boundaries = {1, 18, 18, 18, 18, 18, 18, 18};

  int item_count() const { return item_index_entries - entries_before_items; }

  // False for a converted company whose index blocks the queue runner has yet to merge.
  bool has_single_item_index() const { return items_per_block == kSingleIndexCapacity; }

  bool operator==(const Status&) const = default;
};

Status ReadStatusFile(Drives& drives, const CompanyId& id);
void WriteStatusFile(Drives& drives, const CompanyId& id, const Status& status);

}  // namespace quillon
