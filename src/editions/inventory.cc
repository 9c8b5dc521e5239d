/*
 * Gives the exports this edition's names with addresses and its items. Names go through a Company
 * and its ledger, whereas items are read straight from their files. The item index may still be in
 * blocks, so the status decides between the single index and a merge in memory. Either way the
 * result is one list of entries that leads to the item records.
 */
#include "editions/inventory.h"

#include "company/company.h"
#include "company/item_index.h"
#include "company/item_layout.h"
#include "encoding/index_image.h"
#include "encoding/record_file.h"
#include "platform/error.h"

namespace quillon::editions {
namespace {

// Both reaching the address file and reading the record are inside the try, so an Error from
// either costs only the address and the name is still exported. Other exceptions pass through.
Address AddressOrNone(Company& company, const LedgerRecord& record) {
  try {
    return company.addresses().ReadAddressRecord(record.address_record());
  } catch (const Error&) {
    return {};
  }
}

// Each block starts with a placeholder, and need not be full.
std::vector<IndexEntry> ReadItemBlocks(Drives& drives, const CompanyId& id, const Status& status) {
  std::vector<IndexEntry> items;
  for (int block = 1; block <= std::ssize(status.blocks); ++block) {
    const int count = status.blocks[block - 1].count;
    // The file of an empty block is not read at all.
    if (count == 0) continue;
    const FilePath path = id.ItemBlockFile(block);
    const std::vector<IndexEntry> entries = LoadIndexEntries(drives, path);
    // The placeholder comes on top of the count, so a block of 3 items needs at least 4 entries.
    // The copy below takes entries 1 to 3 and ignores what follows them.
    if (std::ssize(entries) <= count) throw DamagedFile(path.text(), "it ends too soon");
    items.insert(items.end(), entries.begin() + 1, entries.begin() + 1 + count);
  }
  // The sum over the blocks must equal the status's own total; otherwise items would be missing or
  // surplus without notice.
  if (std::ssize(items) != status.item_count()) {
    throw DamagedFile(id.File(extension::kStatus).text(), "its counts of the items disagree");
  }
  return items;
}

std::vector<IndexEntry> ReadItemEntries(Drives& drives, const CompanyId& id) {
  const Status status = ReadStatusFile(drives, id);
  // A single index has exactly 8000 items per block in the status; a smaller number means blocks.
  if (!status.has_single_item_index()) return ReadItemBlocks(drives, id, status);
  const ItemIndex index = ItemIndex::Read(drives, id, status);
  return {index.items().begin(), index.items().end()};
}

}  // namespace

std::vector<AddressedName> ReadAddressedNames(Drives& drives, const CompanyId& id,
                                              LedgerGroup group) {
  Company company(drives, id);
  std::vector<AddressedName> names;
  for (const LedgerRecord& record : company.ledger().Records(group)) {
    names.push_back({record.number(), record.name, AddressOrNone(company, record)});
  }
  return names;
}

std::vector<Item> ReadItems(Drives& drives, const CompanyId& id) {
  const std::vector<IndexEntry> entries = ReadItemEntries(drives, id);
  const RecordFile file(drives, id.File(extension::kItems), kItemRecordLength);
  std::vector<Item> items;
  for (const auto& [key, record] : entries) {
    // The key is twice the item's number, and that number is checked against the record before it
    // is unpacked.
    RequireItemNumber(file, record, key / 2);
    items.push_back(UnpackItemRecord(file, record));
  }
  return items;
}

}  // namespace quillon::editions
