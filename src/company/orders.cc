/*
 * Stores open purchase orders in a record file, with an index sorted by vendor and a map of the
 * free records. Add takes records from the map, Update gives back those no longer needed, and the
 * status counts the index entries. Loading checks these against each other: the index needs the
 * status and the records, and the map needs the orders found through the index. A change to an
 * order must therefore keep all four in step.
 */
#include "company/orders.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "company/order_layout.h"
#include "platform/error.h"

namespace quillon {
namespace {

// Without the placeholder.
std::span<const IndexEntry> OpenOrders(const std::vector<IndexEntry>& index) {
  return std::span(index).subspan(1);
}

std::vector<Order> UnpackOrders(const RecordFile& file, std::span<const IndexEntry> entries) {
  std::vector<Order> orders;
  for (const IndexEntry entry : entries) orders.push_back(UnpackOrder(file, entry));
  return orders;
}

// The map in which exactly the records of the orders are taken.
OrderMap MapOf(const std::vector<Order>& orders, const RecordFile& file) {
  OrderMap map = OrderMap::Whole();
  for (const Order& order : orders) {
    for (const int record : RecordsOf(order)) {
      // The range is tested first because IsFree and Take accept only records up to the last. A
      // record already taken belongs to an earlier order or comes twice in this one.
      if (record > OrderMap::kLastRecord || !map.IsFree(record)) {
        throw DamagedFile(file.name(),
                          "record " + std::to_string(record) + " is out of range or used twice");
      }
      map.Take(record);
    }
  }
  return map;
}

void WritePurchaseOrderIndex(Drives& drives, const CompanyId& id,
                             const std::vector<IndexEntry>& index) {
  WriteIndexEntries(drives, id.File(extension::kOrderIndex), index);
}

}  // namespace

Orders::Orders(FileSet& files, KeptFile<Status>& status)
    : status_(status),
      records_(files, extension::kOrders, kOrderRecordLength),
      index_(
          files, [this](Drives& drives, const CompanyId& id) { return LoadPOIndex(drives, id); },
          WritePurchaseOrderIndex),
      map_(
          files, [this](Drives& drives, const CompanyId& id) { return LoadMap(drives, id); },
          [](Drives& drives, const CompanyId& id, const OrderMap& map) { map.Write(drives, id); }) {
}

void Orders::CreateFiles(Drives& drives, const CompanyId& id) {
  drives.Write(id.File(extension::kOrders), "");
  WritePurchaseOrderIndex(drives, id, {IndexEntry{}});
  OrderMap().Write(drives, id);
}

int Orders::count() const { return status_->order_index_entries - 1; }

std::vector<Order> Orders::All() const { return UnpackOrders(*records_, OpenOrders(*index_)); }

std::vector<Order> Orders::OfVendor(int vendor) const {
  const std::span<const IndexEntry> open = OpenOrders(*index_);
  // A vendor may have several orders, which lie side by side under one key. The two bounds enclose
  // them, or give an empty range if there are none.
  const auto first = std::ranges::lower_bound(open, KeyOf(vendor), {}, &IndexEntry::key);
  const auto last = std::ranges::upper_bound(open, KeyOf(vendor), {}, &IndexEntry::key);
  return UnpackOrders(*records_, {first, last});
}

Order Orders::Add(const Order& order) {
  if (order.lines.empty()) throw std::logic_error("An order must have a line");
  // One record more than there are lines, for the header. The answer may be shorter than asked
  // for.
  const std::vector<int> records = map_->FreeRecords(1 + static_cast<int>(order.lines.size()));
  if (count() >= kMostOpen || records.size() < 2) throw Refusal("PO Limit Exceeded");

  Order stored = order;
  stored.header_record = records.front();
  // When too few records are free, the last lines are dropped: with 4 free records an order of 5
  // lines is stored with its first 3. The returned order shows what was kept.
  stored.lines.resize(records.size() - 1);
  for (std::size_t i = 0; i < stored.lines.size(); ++i) stored.lines[i].record = records[i + 1];
  // Comes before the changes to map, index and status, so a quantity that PackOrder refuses leaves
  // those as they were.
  PackOrder(records_.Change(), stored);
  for (const int record : records) map_.Change().Take(record);

  std::vector<IndexEntry>& index = index_.Change();
  const IndexEntry entry{KeyOf(order.vendor), stored.header_record};
  // The upper bound puts the order behind the vendor's earlier ones. The search starts behind the
  // placeholder, which must stay at position 0.
  index.insert(
      std::ranges::upper_bound(index.begin() + 1, index.end(), entry.key, {}, &IndexEntry::key),
      entry);
  ++status_.Change().order_index_entries;
  return UnpackOrder(*records_, entry);
}

void Orders::Update(const Order& order) {
  OrderMap& map = map_.Change();
  std::vector<IndexEntry>& index = index_.Change();
  // Vendor and header record must both match, so an update cannot move an order to another vendor.
  const auto entry = std::find(index.begin() + 1, index.end(),
                               IndexEntry{KeyOf(order.vendor), order.header_record});
  if (entry == index.end()) throw std::logic_error("Only an open order can be updated");

  // The records are read from the stored order before it is overwritten, since its old chain is
  // the only list of them.
  std::vector<int> freed = RecordsOf(UnpackOrder(*records_, *entry));
  // An order without lines is closed: its entry goes, and all its records are freed, the header's
  // included.
  if (order.lines.empty()) {
    index.erase(entry);
    --status_.Change().order_index_entries;
  } else {
    for (const int kept : RecordsOf(order)) {
      // What remains in `freed` is what the order gave up: stored in 4, 5, 6 and 7 and now naming
      // 4, 5 and 7, it frees 6. A record that is new or named twice is not found here and is
      // refused.
      if (std::erase(freed, kept) == 0) throw std::logic_error("An order cannot gain a line");
    }
    PackOrder(records_.Change(), order);
  }
  for (const int record : freed) map.Free(record);
}

// The map is made from the orders, so this also mends one that is damaged.
void Orders::RecoverSpace() {
  // All orders must be in memory, and MapOf must have accepted their records, before the file is
  // cleared. Each is then written back to the records it had, so the index stays valid.
  const std::vector<Order> orders = All();
  map_.Replace(MapOf(orders, *records_));
  records_.Clear();
  for (const Order& order : orders) PackOrder(records_.Change(), order);
}

std::vector<IndexEntry> Orders::LoadPOIndex(Drives& drives, const CompanyId& id) const {
  const FilePath path = id.File(extension::kOrderIndex);
  std::vector<IndexEntry> index = LoadIndexEntries(drives, path);
  if (std::ssize(index) != status_->order_index_entries) {
    throw DamagedFile(path.text(), "it does not hold as many entries as the status counts");
  }
  int previous = 0;
  for (const auto& [key, record] : OpenOrders(index)) {
    // Equal keys are allowed, as a vendor can have several orders. An odd key is refused because
    // KeyOf gives even ones.
    if (key < previous || key % 2 != 0 || record < 1 || record > OrderMap::kLastRecord) {
      throw DamagedFile(path.text(), "an entry is out of order or out of range");
    }
    if (record > records_->count()) {
      throw DamagedFile(path.text(), "an entry names record " + std::to_string(record) +
                                         ", which " + records_->name() + " does not have");
    }
    previous = key;
  }
  // Works on the local index, because All would ask for the index that is still being loaded. The
  // map is discarded; unpacking also checks each chain of lines.
  MapOf(UnpackOrders(*records_, OpenOrders(index)), *records_);  // no two orders share a record
  return index;
}

OrderMap Orders::LoadMap(Drives& drives, const CompanyId& id) const {
  OrderMap map = OrderMap::Read(drives, id);
  for (const Order& order : All()) {
    // A used record marked as free would be handed out again by Add. The reverse, a record marked
    // as taken that no order uses, is accepted and only costs space until RecoverSpace.
    if (std::ranges::any_of(RecordsOf(order), [&](int record) { return map.IsFree(record); })) {
      throw DamagedFile(id.File(extension::kOrderMap).text(), "it gives an order's record as free");
    }
  }
  return map;
}

}  // namespace quillon
