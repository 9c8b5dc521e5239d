/*
 * Reads and writes the status file as a sequence of numbers in one fixed order. The first number
 * is a length from which the number of item blocks follows, so it has to be known before the
 * layout is read. The counters come next, then the item layout with its blocks, and last the
 * ledger's boundaries. Values are range-checked as they are read, except the two unused counters,
 * and a bad length, layout or order of boundaries throws DamagedFile. Reader and writer share no
 * table of fields, so a change to the order of one must be made in the other.
 */
#include "company/status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "company/backorders.h"
#include "company/item.h"
#include "company/journal.h"
#include "company/orders.h"
#include "encoding/number_text.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

// Counts every number from the journal transfer count to last_block. The leading length and the
// ledger boundaries at the end are not among them.
constexpr int kItemsBeforeBlocks = 19;
constexpr int kItemsOfBlock = 3;
constexpr int kLargestCount = 32767;
constexpr int kLargestEntryNumber = 99'999'999;
constexpr int kLargestDate = 999'999;

std::int64_t ReadInvoiceNumber(TextReader& file) {
  const long double number = std::floor(file.Number());
  // The bound itself is refused because a long double may round it up to 2^63, which would
  // overflow the cast.
  if (std::fabs(number) >= static_cast<long double>(std::numeric_limits<std::int64_t>::max())) {
    throw DamagedFile(file.name(), "the last invoice number is out of range");
  }
  return static_cast<std::int64_t>(number);
}

// Each read takes the next number of the file, so these statements must keep their order, which is
// that of WriteStatusFile.
void ReadCounters(TextReader& file, Status& status) {
  status.transferred_to_receivables = file.Integer(0, Journal::kLastRecord);
  status.last_entry_number = file.Integer(0, kLargestEntryNumber);
  status.transferred_to_general_accounting = file.Integer(0, Journal::kLastRecord);
  status.last_invoice_number = ReadInvoiceNumber(file);
  status.posting_date = Date::FromNumber(file.Integer(0, kLargestDate));
  // The range check up to kPosted ensures that the number is one of the enumerators.
  status.posting = Posting{file.Integer(0, static_cast<int>(Posting::kPosted))};
  status.journal_records = file.Integer(0, Journal::kLastRecord);
  status.journal_lines = file.Integer(0, Journal::kLastRecord);
  status.journal_entries = file.Integer(0, Journal::kLastRecord);
  status.unused_period_count = file.Integer();
  status.unused_count = file.Integer();
  // The placeholder is counted too, so the range runs from 1 for no orders to 501 for 500 open
  // ones.
  status.order_index_entries = file.Integer(1, Orders::kMostOpen + 1);
  status.backorders = file.Integer(0, Backorders::kMostEntries);
  status.daily_invoices = file.Integer(0, Status::kMostDailyInvoices);
}

void ReadItemLayout(TextReader& file, int blocks, Status& status) {
  status.entries_before_items = file.Integer(1, 1);
  status.item_index_entries = file.Integer(1, Status::kSingleIndexCapacity);
  status.item_records = file.Integer(0, kLargestCount);

  // The items of a block, with the number of blocks as hundredths.
  const int layout = WholePart(file.Number() * 100 + 0.5L);
  // A stored 8000.01 becomes 800001 above, which splits into 8000 items per block and 1 block. The
  // added half keeps a value that single precision left slightly low from losing a hundredth.
  status.items_per_block = layout / 100;
  status.layout_blocks = layout % 100;
  if (status.items_per_block < 1 || status.items_per_block > Status::kSingleIndexCapacity) {
    throw DamagedFile(file.name(), "the layout of the item index is out of range");
  }

  status.last_block = file.Integer(0, blocks);
  status.blocks.resize(blocks);
  for (ItemBlock& block : status.blocks) {
    block = {.lowest = file.Integer(0, Item::kHighestNumber),
             .highest = file.Integer(0, Item::kHighestNumber),
             .count = file.Integer(0, Status::kSingleIndexCapacity)};
  }
}

}  // namespace

Status ReadStatusFile(Drives& drives, const CompanyId& id) {
  TextReader file(drives, id.File(extension::kStatus));
  const int block_items = file.Integer(kItemsBeforeBlocks + kItemsOfBlock,
                                       kItemsBeforeBlocks + kItemsOfBlock * Status::kMostBlocks) -
                          kItemsBeforeBlocks;
  // Each block takes three numbers. A length of 22 leaves 3 after the 19 fixed ones and so means
  // one block, while 23 leaves 4 and is refused.
  if (block_items % kItemsOfBlock != 0) throw DamagedFile(file.name(), "its length is impossible");

  Status status;
  ReadCounters(file, status);
  ReadItemLayout(file, block_items / kItemsOfBlock, status);
  for (int& boundary : status.boundaries) {
    // A boundary may lie one past the last position, because it is also the end of the group
    // before it.
    boundary = file.Integer(1, Status::kLastLedgerPosition + 1);
  }
  // Equal neighbours are allowed and mean an empty group; a descending pair would give a group a
  // negative size.
  if (status.boundaries.front() != 1 || !std::ranges::is_sorted(status.boundaries)) {
    throw DamagedFile(file.name(), "the ledger's groups are out of order");
  }
  return status;
}

// Whole numbers are written with all their digits, so that a long invoice number comes back.
void WriteStatusFile(Drives& drives, const CompanyId& id, const Status& status) {
  TextWriter file;
  // The length comes from the blocks actually held, so it agrees with the loop that writes them
  // below.
  file.Integer(kItemsBeforeBlocks + kItemsOfBlock * std::ssize(status.blocks))
      .Integer(status.transferred_to_receivables)
      .Integer(status.last_entry_number)
      .Integer(status.transferred_to_general_accounting)
      .Integer(status.last_invoice_number)
      .Integer(status.posting_date.number())
      .Integer(static_cast<int>(status.posting));
  for (const int count :
       {status.journal_records, status.journal_lines, status.journal_entries,
        status.unused_period_count, status.unused_count, status.order_index_entries,
        status.backorders, status.daily_invoices, status.entries_before_items,
        status.item_index_entries, status.item_records}) {
    file.Integer(count);
  }
  // The blocks go into the hundredths, which holds only up to 99 of them, the limit kMostBlocks
  // sets.
  file.Single(static_cast<float>(status.items_per_block + status.layout_blocks / 100.0));
  file.Integer(status.last_block);
  for (const ItemBlock& block : status.blocks) {
    file.Integer(block.lowest).Integer(block.highest).Integer(block.count);
  }
  for (const int boundary : status.boundaries) file.Integer(boundary);
  drives.Write(id.File(extension::kStatus), file.bytes());
}

}  // namespace quillon
