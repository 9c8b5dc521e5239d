// The older layout of the item index, in numbered block files.
#include "company/company_files.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "company/company.h"
#include "company/item_layout.h"
#include "platform/error.h"

namespace quillon {
namespace {

// Lays the items out in the order given, each in the next pair of records: 1, 3, 5 and so on, the
// same numbers that WriteBlock puts into the index. An item that RequireStorable refuses ends this
// before the file's changes are written.
void WriteItemsAndKeys(Drives& drives, const CompanyId& id, std::span<const Item> items) {
  RecordFile file = RecordFile::Empty(id.File(extension::kItems), kItemRecordLength);
  KeyLists lists;
  for (const Item& item : items) {
    RequireStorable(item);
    const int record = file.count() + 1;
    PackItemRecord(file, record, item);
    // Insert is given only the record number, so the record must be packed before a list can place
    // it.
    for (const KeyList list : kKeyLists) lists.Insert(file, list, record);
  }
  file.WriteChanges(drives);
  lists.WriteItemKeyFile(drives, id, file);
}

// Writes the file of a block, counted from 1, and returns what the status says of it.
ItemBlock WriteBlock(Drives& drives, const CompanyId& id, int block, std::span<const Item> items) {
  // Entry 0 stays an empty placeholder, and slots behind the last item stay empty too. A block
  // past the end of the items gets a file of empty entries and a count of 0.
  std::vector<IndexEntry> entries(1 + kItemsPerBlock);
  ItemBlock summary;
  const int first = (block - 1) * kItemsPerBlock;
  for (int i = first; i < first + kItemsPerBlock && i < std::ssize(items); ++i) {
    entries[++summary.count] = {KeyOf(items[i].number), i * kRecordsPerItem + 1};
    summary.lowest = items[first].number;
    summary.highest = items[i].number;
  }
  WriteIndexEntries(drives, id.ItemBlockFile(block), entries);
  return summary;
}

std::vector<IndexEntry> JoinedBlocks(Drives& drives, const CompanyId& id, const Status& status) {
  std::vector<IndexEntry> joined(1);
  for (int block = 1; block <= status.last_block; ++block) {
    const std::vector<IndexEntry> entries = LoadIndexEntries(drives, id.ItemBlockFile(block));
    // The placeholder takes one entry, so a count of 3 needs at least 4.
    if (std::ssize(entries) <= status.blocks[block - 1].count) {
      throw DamagedFile(id.ItemBlockFile(block).text(), "it ends too soon");
    }
    joined.insert(joined.end(), entries.begin() + 1, entries.end());
  }
  // Cuts the unused slots of the last block, leaving the placeholder and one entry for each pair
  // of records.
  joined.resize(1 + status.item_records / kRecordsPerItem);
  return joined;
}

}  // namespace

void WriteItemsInBlockLayout(Drives& drives, const CompanyId& id, std::span<const Item> items,
                             int blocks, Status status) {
  const int count = static_cast<int>(items.size());
  if (count > blocks * kItemsPerBlock) throw Refusal("Item Limit Exceeded");
  // Greater-or-equal finds repeated numbers as well as falling ones; the index needs strictly
  // rising keys.
  if (std::ranges::adjacent_find(items, std::greater_equal(), &Item::number) != items.end()) {
    throw std::logic_error("The item numbers must ascend");
  }
  WriteItemsAndKeys(drives, id, items);
  status.item_index_entries = count + 1;
  status.item_records = count * kRecordsPerItem;
  status.items_per_block = kItemsPerBlock;
  status.layout_blocks = blocks;
  // Rounds up: with 100 items to a block, 201 items would need 3 blocks, and no items need 0.
  status.last_block = (count + kItemsPerBlock - 1) / kItemsPerBlock;
  status.blocks.clear();
  for (int block = 1; block <= blocks; ++block) {
    status.blocks.push_back(WriteBlock(drives, id, block, items));
  }
  WriteStatusFile(drives, id, status);
}

void MergeItemIndexBlocks(Drives& drives, const CompanyId& id) {
  Company company(drives, id);
  if (company.status().has_single_item_index()) return;

  Save save = company.BeginSave();
  Status& status = company.mutable_status();
  // The blocks must be joined while the status still describes them and before their files are
  // deleted.
  WriteIndexEntries(drives, id.File(extension::kItemIndex), JoinedBlocks(drives, id, status));
  for (int block = 1; block <= std::ssize(status.blocks); ++block) {
    drives.Delete(id.ItemBlockFile(block));
  }
  status.items_per_block = Status::kSingleIndexCapacity;
  status.layout_blocks = 1;
  // CountIn fills in the first block's summary, so one must remain.
  status.blocks.resize(1);
  ItemIndex::Read(drives, id, status).CountIn(status);

  // The blocks are given up only for an index that leads to every item.
  for (const int number : company.items().Numbers()) company.items().Require(number);
  Addresses::StartFile(drives, id);
  save.Commit();
}

}  // namespace quillon
