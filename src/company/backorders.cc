/*
 * Keeps all backorders in one table sorted by customer, read and saved as an index image. The
 * number of entries lives in the status, so RecordBackorder and Remove change table and status
 * together, and loading refuses a table whose length disagrees with that number.
 */
#include "company/backorders.h"

#include <algorithm>

#include "company/item.h"
#include "encoding/fields.h"
#include "encoding/index_image.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kEntryLength = 6;

std::vector<Backorder> LoadBackorderTable(Drives& drives, const CompanyId& id, int count) {
  // With no backorders counted the file is not opened, so it need not exist.
  if (count == 0) return {};
  const FilePath path = id.File(extension::kBackorders);
  const std::string name = path.text();
  const std::string table = LoadIndexImage(drives, path);
  // One unused entry leads the table: three backorders take (3 + 1) * 6 = 24 bytes.
  if (Length(table) != (count + 1) * kEntryLength) {
    throw DamagedFile(name, "it does not hold as many backorders as the status counts");
  }
  std::vector<Backorder> entries;
  FieldReader fields(table, name);
  for (fields.Skip(kEntryLength); !fields.AtEnd();) {
    // The braces make the three reads happen in file order, which a call's arguments would not.
    const Backorder entry{fields.Integer() / 2, fields.Integer() / 2, fields.Integer()};
    const int previous_customer = entries.empty() ? 0 : entries.back().customer;
    // Equal customers may follow each other, but a lower one may not; the first is compared with
    // 0, which rules out negative numbers.
    if (entry.customer < previous_customer || entry.item < 1 || entry.item > Item::kHighestNumber ||
        entry.quantity < 1 || entry.quantity > Backorders::kLargestEntry) {
      throw DamagedFile(name, "a backorder is out of order or out of range");
    }
    entries.push_back(entry);
  }
  return entries;
}

void SaveBackorderTable(Drives& drives, const CompanyId& id,
                        const std::vector<Backorder>& entries) {
  FieldWriter table;
  table.Zeros(kEntryLength);
  for (const Backorder& entry : entries) {
    table.Integer(KeyOf(entry.customer)).Integer(KeyOf(entry.item)).Integer(entry.quantity);
  }
  WriteIndexImage(drives, id.File(extension::kBackorders), table.bytes());
}

auto IsFor(int customer, int item) {
  return [=](const Backorder& entry) { return entry.customer == customer && entry.item == item; };
}

}  // namespace

// The loader takes the count from the status when the table is loaded, not at construction. It
// captures `this`, so the object must not move.
Backorders::Backorders(FileSet& files, KeptFile<Status>& status)
    : status_(status),
      entries_(
          files,
          [this](Drives& drives, const CompanyId& id) {
            return LoadBackorderTable(drives, id, status_->backorders);
          },
          SaveBackorderTable) {}

const std::vector<Backorder>& Backorders::entries() const { return *entries_; }

bool Backorders::is_full() const { return status_->backorders >= kMostEntries; }

Quantity Backorders::RecordBackorder(int customer, int item, Quantity shortfall) {
  // A full table also refuses to enlarge an entry that it already holds.
  if (is_full() || shortfall < 1) return 0;
  std::vector<Backorder>& table = entries_.Change();
  auto entry = std::ranges::find_if(table, IsFor(customer, item));
  if (entry == table.end()) {
    // The upper bound lies behind the customer's existing entries, which keeps them in the order
    // they were made.
    entry = table.insert(std::ranges::upper_bound(table, customer, {}, &Backorder::customer),
                         {customer, item, 0});
    ++status_.Change().backorders;
  }
  // An entry of 32,000 with a shortfall of 800 grows by 500 to the limit, and the caller learns
  // from the 500 that 300 were not recorded.
  const Quantity growth = std::min(shortfall, kLargestEntry - entry->quantity);
  entry->quantity += growth;
  return growth;
}

void Backorders::Remove(int customer, int item) {
  // If nothing matches, zero is subtracted and the count stays right.
  const auto removed = std::erase_if(entries_.Change(), IsFor(customer, item));
  status_.Change().backorders -= static_cast<int>(removed);
}

}  // namespace quillon
