/*
 * Keeps the item records, their index and their key lists in step, with the counts carried in the
 * status. A lookup goes from number to record by the index, then checks that the record bears that
 * number; halving an index key gives the item number. Changes run inside a save and in a fixed
 * order, because the key lists are checked against records and index when loaded, and find their
 * members by the keys that the records hold.
 */
#include "company/items.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "company/item_layout.h"
#include "platform/error.h"

namespace quillon {

Items::Items(FileSet& files, KeptFile<Status>& status, const KeptFile<Config>& config)
    : status_(status),
      config_(config),
      index_(
          files,
          [this](Drives& drives, const CompanyId& id) {
            return ItemIndex::Read(drives, id, *status_);
          },
          [](Drives& drives, const CompanyId& id, const ItemIndex& index) {
            index.Write(drives, id);
          }),
      records_(files, extension::kItems, kItemRecordLength,
               [this] { return status_->item_records; }),
      key_lists_(
          files,
          [this](Drives& drives, const CompanyId& id) {
            return KeyLists::ReadItemKeyFile(drives, id, *records_, index_->items());
          },
          [this](Drives& drives, const CompanyId& id, const KeyLists& lists) {
            lists.WriteItemKeyFile(drives, id, *records_);
          }) {}

void Items::CreateFiles(Drives& drives, const CompanyId& id) {
  RecordFile file = RecordFile::Empty(id.File(extension::kItems), kItemRecordLength);
  file.WriteChanges(drives);
  KeyLists().WriteItemKeyFile(drives, id, file);
  ItemIndex().Write(drives, id);
}

int Items::count() const { return status_->item_count(); }

bool Items::Contains(int number) const { return index_->Find(number) != 0; }

std::optional<Item> Items::Find(int number) const {
  // Absence from the index gives nullopt, but a record that fails the check in RecordOf still
  // throws.
  if (!Contains(number)) return std::nullopt;
  return Require(number);
}

Item Items::Require(int number) const { return UnpackItemRecord(*records_, RecordOf(number)); }

std::vector<int> Items::Numbers() const {
  std::vector<int> numbers;
  numbers.reserve(count());
  for (const IndexEntry& entry : index_->items()) numbers.push_back(entry.key / 2);
  return numbers;
}

std::vector<int> Items::NumbersInKeyOrder(KeyList list, std::string_view prefix) const {
  std::vector<int> numbers;
  for (const int record : key_lists_->Members(*records_, list, prefix)) {
    numbers.push_back(ReadItemNumber(*records_, record));
  }
  return numbers;
}

std::optional<int> Items::SuggestedNumber() const {
  // The count guards back() against an empty index. Numbers 10 and 40 give 41; gaps are not
  // offered, even when the highest number is taken.
  const int highest = count() == 0 ? 0 : index_->items().back().key / 2;
  if (highest >= Item::kHighestNumber) return std::nullopt;
  return highest + 1;
}

bool Items::HasRoom() const { return status_->item_index_entries < Status::kSingleIndexCapacity; }

void Items::AddItem(const Item& item) {
  if (Contains(item.number)) {
    throw std::logic_error("Item " + std::to_string(item.number) + " cannot be added twice");
  }
  if (!HasRoom()) throw Refusal("Item Limit Exceeded");
  const Item stored = AsStored(item);

  // The lists come first: when they are read, they are checked against the other two.
  KeyLists& lists = key_lists_.Change();
  RecordFile& file = records_.Change();
  const int record = index_.Change().Add(item.number);
  PackItemRecord(file, record, stored);
  // Insert reads the key from the record, so the record is packed first.
  for (const KeyList list : kKeyLists) lists.Insert(file, list, record);
  index_->CountIn(status_.Change());
}

void Items::WriteItemRecord(const Item& item) {
  const int record = RecordOf(item.number);
  const Item stored = AsStored(item);
  RecordFile& file = records_.Change();
  std::vector<KeyList> changed;
  for (const KeyList list : kKeyLists) {
    // Compared while the record still holds the old keys. A list whose key is unchanged keeps its
    // links, which PackItemRecord leaves alone.
    if (KeyText(item, list) != ReadItemKey(file, record, list)) changed.push_back(list);
  }
  // Remove searches by the key in the record, so it must come before the new item is packed, and
  // Insert after.
  for (const KeyList list : changed) key_lists_.Change().Remove(file, list, record);
  PackItemRecord(file, record, stored);
  for (const KeyList list : changed) key_lists_.Change().Insert(file, list, record);
}

void Items::DeleteItem(int number) {
  const int record = RecordOf(number);
  // The lists may load here, while the index still names the item; taking it out of the index
  // first would make their check fail.
  for (const KeyList list : kKeyLists) key_lists_.Change().Remove(records_.Change(), list, record);
  index_.Change().Remove(number);
  index_->CountIn(status_.Change());
}

int Items::RecordOf(int number) const {
  const int record = index_->Find(number);
  if (record == 0) {
    throw Error(ErrorNumber::kBadData,
                "Item " + std::to_string(number) + " is not in " + records_->name());
  }
  RequireItemNumber(*records_, record, number);
  return record;
}

Item Items::AsStored(Item item) const {
  // With 2 branches, at_branch[0] and at_branch[1] stay and the rest become 0. The clamp holds the
  // start between 0 and kMostBranches whatever the configuration says.
  std::fill(item.at_branch.begin() + std::clamp(config_->branches(), 0, kMostBranches),
            item.at_branch.end(), 0);
  RequireStorable(item);
  return item;
}

}  // namespace quillon
