/*
 * Finds, adds and deletes ledger records through an index that is sorted by key within each group,
 * so the records themselves stay where they are in the file. The status holds the boundaries
 * between the groups; behind the last group come free entries, whose records can be used again. A
 * lookup bisects its group's stretch of the index, then reads the record that the entry names and
 * checks it against that entry. Index and boundaries describe each other, so an insertion or a
 * deletion must change both.
 */
#include "company/ledger.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kMostAccounts = 500;
constexpr int kMostRecords = 5000;
constexpr int kFreeGroup = Status::kFreeGroup;

constexpr std::array kGroupNames = {"Account", "Customer", "Vendor", "Department"};

// A key is twice the number: key 24 among the vendors gives "Vendor 12". The odd key of a heading
// is rounded down.
std::string Describe(LedgerGroup group, int key) {
  return kGroupNames.at(static_cast<int>(group)) + (" " + std::to_string(key / 2));
}

std::vector<IndexEntry> LoadLedgerIndex(Drives& drives, const CompanyId& id, const Status& status) {
  const FilePath path = id.File(extension::kLedgerIndex);
  std::vector<IndexEntry> index = LoadIndexEntries(drives, path);
  const int size = status.boundaries.back();
  if (std::ssize(index) != size) {
    throw DamagedFile(path.text(), "it does not hold as many entries as the status counts");
  }
  // Position 0 is a placeholder, so the other size - 1 positions must share the records 1 to size
  // - 1. Passing this loop means that each record is named exactly once, free ones included, and
  // ReserveLedgerPosition counts on that for the number of a new record.
  std::vector<bool> taken(size);
  for (int position = 1; position < size; ++position) {
    const int record = index[position].record;
    if (record < 1 || record >= size || taken[record]) {
      throw DamagedFile(path.text(), "a record number is out of range or given twice");
    }
    taken[record] = true;
  }
  for (int group = 0; group < kFreeGroup; ++group) {
    int previous = 0;
    for (int position = status.boundaries[group]; position < status.boundaries[group + 1];
         ++position) {
      // Starting from 0 refuses keys below 1, and an equal key is refused as a duplicate. The
      // bisection in FindLedgerSlot needs this order. Free entries are not looked at, since their
      // keys mean nothing.
      if (index[position].key <= previous) throw DamagedFile(path.text(), "it is out of order");
      previous = index[position].key;
    }
  }
  return index;
}

// A free record need never have been written.
int HighestRecordInUse(const std::vector<IndexEntry>& index, const Status& status) {
  const auto in_use = std::span(index).first(status.boundaries[kFreeGroup]).subspan(1);
  return in_use.empty() ? 0 : std::ranges::max(in_use, {}, &IndexEntry::record).record;
}

}  // namespace

Ledger::Ledger(FileSet& files, KeptFile<Status>& status)
    : status_(status),
      index_(
          files,
          [this](Drives& drives, const CompanyId& id) {
            // The boundaries are needed to check the index, and the callback of records_ below
            // needs both, so the dependence runs from status to index to records.
            return LoadLedgerIndex(drives, id, *status_);
          },
          [](Drives& drives, const CompanyId& id, const std::vector<IndexEntry>& index) {
            WriteIndexEntries(drives, id.File(extension::kLedgerIndex), index);
          }),
      records_(files, extension::kLedger, kLedgerRecordLength,
               [this] { return HighestRecordInUse(*index_, *status_); }) {}

bool Ledger::Contains(LedgerGroup group, int number) const {
  return FindLedgerIndexEntry(group, number) != 0;
}

std::optional<LedgerRecord> Ledger::Find(LedgerGroup group, int number) const {
  // KeyOf gives an even key, so a search by number does not find a heading; that takes FindByKey
  // with the odd key.
  return FindByKey(group, KeyOf(number));
}

std::optional<LedgerRecord> Ledger::FindByKey(LedgerGroup group, int key) const {
  const int position = PositionOfKey(group, key);
  if (position == 0) return std::nullopt;
  return ReadLedgerRecord(position);
}

LedgerRecord Ledger::Require(LedgerGroup group, int number) const {
  return ReadLedgerRecord(RequirePosition(group, KeyOf(number)));
}

std::string Ledger::NameOf(LedgerGroup group, int number) const {
  return Find(group, number).value_or(LedgerRecord{}).name;
}

std::vector<LedgerRecord> Ledger::Records(LedgerGroup group) const {
  std::vector<LedgerRecord> records;
  records.reserve(count(group));
  for (int position = Begin(group); position < End(group); ++position) {
    records.push_back(ReadLedgerRecord(position));
  }
  return records;
}

int Ledger::count(LedgerGroup group) const { return End(group) - Begin(group); }

int Ledger::HighestNumber(LedgerGroup group) const {
  return count(group) == 0 ? 0 : (*index_)[End(group) - 1].key / 2;
}

int Ledger::FindLedgerIndexEntry(LedgerGroup group, int number) const {
  return PositionOfKey(group, KeyOf(number));
}

LedgerRecord Ledger::ReadLedgerRecord(int position) const {
  const IndexEntry entry = index_->at(position);
  LedgerRecord record = UnpackLedgerRecord(records_->Read(entry.record));
  const auto damaged = [&](const std::string& fault) {
    return DamagedFile(records_->name(), "record " + std::to_string(entry.record) + fault);
  };
  if (record.key != entry.key) {
    // Either file may be at fault, so the index is named too.
    throw damaged(" disagrees with the index " +
                  NameBeside(records_->name(), extension::kLedgerIndex));
  }
  if (record.chain_head < 0 || record.chain_tail < 0) throw damaged(" has a link out of range");
  // Only the accounts keep a class in this field. In the groups behind them it is an address
  // record, which is not checked here.
  if (position < End(LedgerGroup::kAccounts) && (record.account_class() < AccountClass::kAssets ||
                                                 record.account_class() > AccountClass::kExpense)) {
    throw damaged(" is of no account class");
  }
  return record;
}

bool Ledger::HasRoom() const {
  // The boundary less 1 is the number of records in use, without the placeholder. At 5000 there
  // are 4999 records and one more fits; at 5001 there is no room.
  return count(LedgerGroup::kAccounts) < kMostAccounts &&
         status_->boundaries[kFreeGroup] - 1 < kMostRecords;
}

void Ledger::WriteLedgerRecord(LedgerGroup group, const LedgerRecord& record) {
  const int position = RequirePosition(group, record.key);
  // The key is unchanged, so the entry keeps its place and neither index nor status needs a
  // change.
  records_.Change().Write((*index_)[position].record, PackLedgerRecord(record));
}

void Ledger::InsertLedgerRecord(LedgerGroup group, const LedgerRecord& record) {
  // Key 0 is what a deleted entry is given, and LoadLedgerIndex would refuse it within a group.
  if (record.key < 1 || PositionOfKey(group, record.key) != 0) {
    throw std::logic_error(Describe(group, record.key) + " cannot be added");
  }
  const int first_free = status_->boundaries[kFreeGroup];
  if (first_free > Status::kLastLedgerPosition) throw Refusal("Account Limit Exceeded");
  // Packed before anything is changed, so that a failure here leaves index, status and file as
  // they were.
  const std::string bytes = PackLedgerRecord(record);

  RecordFile& file = records_.Change();
  ReserveLedgerPosition();
  std::vector<IndexEntry>& index = index_.Change();
  const auto slot = index.begin() + FindLedgerSlot(group, record.key);
  // Brings the first free entry to the slot and shifts those between up by one. With accounts at 1
  // to 2, customers at 3 to 4 and the first free entry at 5, a new highest account gets slot 3:
  // entry 5 moves there, and the customers move to 4 and 5.
  std::rotate(slot, index.begin() + first_free, index.begin() + first_free + 1);
  slot->key = record.key;
  MoveBoundariesBehind(group, +1);
  file.Write(slot->record, bytes);
}

void Ledger::ReserveLedgerPosition() {
  const int first_free = status_->boundaries[kFreeGroup];
  if (std::ssize(*index_) > first_free) return;
  // No entry is free here, so the records below first_free are all in use and first_free itself is
  // the next new number. The total in the status must grow with the index, or the next load would
  // refuse it.
  index_.Change().push_back({.record = first_free});
  ++status_.Change().boundaries.back();
}

void Ledger::DeleteLedgerRecord(LedgerGroup group, int number) {
  const int position = RequirePosition(group, KeyOf(number));
  std::vector<IndexEntry>& index = index_.Change();
  const auto slot = index.begin() + position;
  slot->key = 0;
  // Moves the entry behind the last one in use; lowering the boundaries then makes it the first
  // free entry. It keeps its record number, so the next insertion uses that record again.
  std::rotate(slot, slot + 1, index.begin() + status_->boundaries[kFreeGroup]);
  MoveBoundariesBehind(group, -1);
}

int Ledger::Begin(LedgerGroup group) const { return status_->boundaries[static_cast<int>(group)]; }

int Ledger::End(LedgerGroup group) const {
  return status_->boundaries[static_cast<int>(group) + 1];
}

int Ledger::FindLedgerSlot(LedgerGroup group, int key) const {
  const auto first = index_->begin();
  return static_cast<int>(std::ranges::lower_bound(first + Begin(group), first + End(group), key,
                                                   {}, &IndexEntry::key) -
                          first);
}

int Ledger::PositionOfKey(LedgerGroup group, int key) const {
  const int position = FindLedgerSlot(group, key);
  // The slot may be the group's end, where the entry belongs to another group or does not exist,
  // so the range is tested before the key. Position 0 can mean "not found" because it holds the
  // placeholder.
  return position < End(group) && (*index_)[position].key == key ? position : 0;
}

int Ledger::RequirePosition(LedgerGroup group, int key) const {
  const int position = PositionOfKey(group, key);
  if (position != 0) return position;
  throw Error(ErrorNumber::kBadData, Describe(group, key) + " is not in " + records_->name());
}

void Ledger::MoveBoundariesBehind(LedgerGroup group, int by) {
  auto& boundaries = status_.Change().boundaries;
  // Stops at the start of the free entries. The last boundary is the size of the index, which
  // moving an entry in or out of the free ones does not change.
  for (int next = static_cast<int>(group) + 1; next <= kFreeGroup; ++next) boundaries[next] += by;
}

}  // namespace quillon
