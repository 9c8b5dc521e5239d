/*
 * Reads a company's files afresh and gathers the text of each fault it finds. The status comes
 * first, because its numbers give the lengths and counts that the later checks compare with; if it
 * cannot be read, no other check runs. The ledger check collects the address records that the
 * address check then accounts for, so those two must keep their order. A fault travels as an Error
 * from where it is found to the runner, which keeps its text and goes on with the next check.
 */
#include "support/invariants.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "encoding/index_image.h"
#include "encoding/number_text.h"
#include "encoding/record_file.h"
#include "encoding/text.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

// The offsets and item numbers here are written out on purpose, apart from those of the stores.
class Checker {
 public:
  Checker(Drives& drives, const CompanyId& id) : drives_(drives), id_(id) {}

  std::vector<std::string> Faults() {
    if (!Run(&Checker::ReadStatus)) return faults_;
    for (const auto check :
         {&Checker::CheckJournal, &Checker::CheckLedger, &Checker::CheckAddresses,
          &Checker::CheckItems, &Checker::CheckOrders, &Checker::CheckBackorders,
          &Checker::CheckDailyInvoices, &Checker::CheckMonthly}) {
      Run(check);
    }
    return faults_;
  }

 private:
  // A check ends at its first fault.
  bool Run(void (Checker::*check)()) {
    // An exception that is not an Error passes through and ends the whole run.
    try {
      (this->*check)();
      return true;
    } catch (const Error& error) {
      faults_.emplace_back(error.what());
      return false;
    }
  }

  void Expect(bool holds, const char* extension, const char* fault) const {
    if (!holds) throw DamagedFile(id_.File(extension).text(), fault);
  }

  RecordFile Records(const char* extension, int length) const {
    return RecordFile(drives_, id_.File(extension), length);
  }

  std::vector<IndexEntry> Index(const char* extension, int entries) const {
    std::vector<IndexEntry> index = LoadIndexEntries(drives_, id_.File(extension));
    // The expected number counts the placeholder at position 0, so the real entries start at 1.
    // Asking for more than 0 also makes sure that index[0] exists.
    Expect(entries > 0 && std::ssize(index) == entries, extension,
           "its length is not the status's");
    Expect(index[0] == IndexEntry{}, extension, "it has no placeholder");
    return index;
  }

  void ReadStatus() {
    TextReader file(drives_, id_.File("S"));
    // The first number counts the items behind it and is kept at index 0, so that item n is
    // status_[n]. The checks read as far as status_[22], so fewer than 22 items would put them out
    // of range.
    status_ = {file.Integer(22, 316)};
    for (int item = 1; item <= status_[0]; ++item) status_.push_back(WholePart(file.Number()));
    for (int& boundary : boundaries_) boundary = file.Integer();
    // The eight boundaries enclose seven groups: group g takes the positions from boundaries_[g]
    // up to but not including boundaries_[g + 1]. Equal neighbours are allowed and mean an empty
    // group.
    Expect(boundaries_[0] == 1 && std::ranges::is_sorted(boundaries_), "S",
           "its boundaries do not ascend");
  }

  // Only the general journal stores both sides of its entries.
  void CheckJournal() {
    const RecordFile file = Records("J", 17);
    int record = 0;
    int lines = 0;
    int entries = 0;
    // An entry is a header, its lines and its texts, one record each. With a last line of 1 and
    // text counts of 1 and 0 it takes 1 + 2 + 1 = 4 records. An entry that runs past the status's
    // count ends the loop too and is caught by the comparison behind it.
    for (; record < status_[7]; ++entries) {
      FieldReader header = file.Read(++record);
      const int code = header.Byte();
      Expect(code >= 1 && code <= 6, "J", "a code is unknown");
      const int last_line = header.At(13).Byte();
      Cents sum;
      for (int i = 0; i <= last_line; ++i, ++lines) {
        FieldReader line = file.Read(++record);
        Expect(line.Byte() == 129 + i, "J", "a line has the wrong mark");
        sum += line.At(5).Amount();
        Expect(line.Word() <= status_[7] && line.Word() <= status_[7], "J",
               "a link is out of range");
      }
      Expect(code != 6 || sum.is_zero(), "J", "a general-journal entry does not balance");
      // The header's reader still stands behind the byte at 13, where the two text counts follow,
      // so nothing else may be read from it in between.
      for (int texts = header.Byte() + header.Byte(); texts > 0; --texts) {
        Expect(file.Read(++record).Byte() == 0, "J", "a text has the wrong mark");
      }
    }
    Expect(record == status_[7] && lines == status_[8] && entries == status_[9], "J",
           "its counts are not the status's");
    Expect(status_[1] <= record && status_[3] <= record, "S", "more is transferred than entered");
  }

  void CheckLedger() {
    const RecordFile file = Records("L", 51);
    const std::vector<IndexEntry> index = Index("X", boundaries_[7]);
    std::set<int> records;
    for (int group = 0; group <= 6; ++group) {
      for (int position = boundaries_[group]; position < boundaries_[group + 1]; ++position) {
        const auto [key, record] = index[position];
        // The positions 1 to boundaries_[7] - 1 are as many as the records allowed here. As none
        // may come twice, each ledger record is given exactly once, be it used or free.
        Expect(record >= 1 && record < boundaries_[7] && records.insert(record).second, "X",
               "a record is out of range or given twice");
        if (group == 6) {
          Expect(key == 0, "X", "a free record has a key");
          continue;
        }
        // Keys rise within a group, but a group may start below the last key of the group before
        // it.
        Expect(position == boundaries_[group] || key > index[position - 1].key, "X",
               "it is out of order");
        FieldReader fields = file.Read(record);
        const int address = fields.Integer();
        Expect(fields.Integer() == key, "L", "a record disagrees with the index");
        if (group == 1 || group == 2) addresses_.push_back(address);
      }
    }
  }

  // Every record is free or belongs to one customer or vendor.
  void CheckAddresses() {
    const RecordFile file = Records("ADD", 90);
    FieldReader header = file.Read(1);
    const int highest = header.Integer();
    Expect(highest >= 1 && highest <= file.count(), "ADD", "its highest record is not there");
    // Starts with the records that must have an owner; the free list and the accounts then strike
    // off one each. Record 1 is the header, and 6 and 7 are exempt.
    std::set<int> unclaimed;
    for (int record = 2; record <= highest; ++record) {
      if (record != 6 && record != 7) unclaimed.insert(record);
    }
    // The record is struck off before it is read, so a number out of range is reported instead of
    // followed, and a list that loops fails at its second visit.
    for (int record = header.Integer(); record != 0; record = file.Read(record).Integer()) {
      Expect(unclaimed.erase(record) == 1, "ADD", "its free list is broken");
    }
    for (const int record : addresses_) {
      // These three numbers may stand in several accounts, so they claim nothing.
      if (record == 0 || record == 6 || record == 7) continue;
      Expect(unclaimed.erase(record) == 1, "ADD", "an address is free, missing or shared");
    }
    Expect(unclaimed.empty(), "ADD", "a record is neither free nor used");
  }

  // The index of a company that is still in blocks is checked once it has been merged.
  void CheckItems() {
    if (status_[18] != 8000) return;
    const RecordFile file = Records("INV", 73);
    // An item takes two records and is known by the odd one. If status_[17] is 8, the index has 5
    // entries, and behind the placeholder the records 1, 3, 5 and 7 must each come once.
    const std::vector<IndexEntry> index = Index("XX", status_[17] / 2 + 1);
    const int count = status_[16] - status_[15];
    Expect(count >= 0 && count < std::ssize(index) && file.count() >= status_[17], "S",
           "it counts items that are not there");
    std::set<int> slots;
    std::set<int> items;
    for (int position = 1; position < std::ssize(index); ++position) {
      const auto [key, record] = index[position];
      Expect(record % 2 == 1 && record < status_[17] && slots.insert(record).second, "XX",
             "a record is out of range or given twice");
      // The first `count` entries are items with rising keys, the first of them compared with the
      // placeholder; the entries behind them are free and have key 0.
      Expect(position <= count ? key > index[position - 1].key : key == 0, "XX",
             "it is out of order");
      if (position > count) continue;
      // The key is halved to get the number in the record: 246 stands for 0123.
      Expect(file.Read(record).At(28).Bytes(4) == ZeroPadded(key / 2, 4), "INV",
             "a record disagrees with the index");
      items.insert(record);
    }
    // Without items both positions are 0, so the lowest and the highest are compared with the
    // placeholder.
    Expect(status_[20] == index[std::min(count, 1)].key / 2 &&
               status_[21] == index[count].key / 2 && status_[22] == count,
           "S", "its lowest, highest or count of items is wrong");
    CheckKeyFile(file, items);
  }

  // The keys are compared as text. The padding makes the numbers of list 0 sort by value, as 00009
  // comes before 00010 but 9 would come after 10.
  static std::string Key(const RecordFile& file, int record, int list) {
    const std::string bytes(file.Read(record).bytes());
    if (list == 0) return ZeroPadded(file.Read(record).Integer(), 5) + bytes.substr(34, 12);
    return list == 1 ? bytes.substr(46, 15) : bytes.substr(32, 2);
  }

  // Walks one list from its head to the link -1. `unseen` is a copy, so each list starts with all
  // the items and must use up every one; a record met twice is no longer in it, which also ends a
  // loop.
  std::vector<int> KeyList(const RecordFile& file, int list, int head, std::set<int> unseen) const {
    std::vector<int> members;
    for (int record = head, previous = -1; record != -1;) {
      Expect(unseen.erase(record) == 1, "INV", "a key list loops or holds what is no item");
      // Each list has a pair of links, the next record before the previous one, at 61, 65 or 69.
      FieldReader links = file.Read(record).At(61 + 4 * list);
      const int next = links.Integer();
      Expect(links.Integer() == previous, "INV", "a key list has a wrong link back");
      Expect(previous == -1 || Key(file, previous, list) <= Key(file, record, list), "INV",
             "a key list is out of order");
      members.push_back(record);
      previous = std::exchange(record, next);
    }
    Expect(unseen.empty(), "INV", "a key list lacks an item");
    return members;
  }

  // The file holds the number 6, three heads, three tails, the number of the last sample and then
  // the samples. The reader moves only forward, so the checks must follow this order.
  void CheckKeyFile(const RecordFile& file, const std::set<int>& items) const {
    TextReader keys(drives_, id_.File("FKY"));
    Expect(keys.Integer() == 6, "FKY", "it does not have six list ends");
    std::array<std::vector<int>, 3> lists;
    for (int list = 0; list < 3; ++list) lists[list] = KeyList(file, list, keys.Integer(), items);
    for (const std::vector<int>& members : lists) {
      Expect(keys.Integer() == (members.empty() ? -1 : members.back()), "FKY", "a tail is wrong");
    }
    // The last sample is counted from 0: 33 items give 64 / 32 - 1 = 1, for samples at positions 0
    // and 32, and no items give -1. The size must be signed for that.
    Expect(keys.Integer() == (std::ssize(items) + 31) / 32 - 1, "FKY",
           "it has the wrong number of samples");
    for (std::size_t position = 0; position < items.size(); position += 32) {
      for (int list = 0; list < 3; ++list) {
        const int record = lists[list][position];
        Expect(keys.Integer() == record && keys.Line() == '"' + Key(file, record, list) + '"',
               "FKY", "a sample is wrong");
      }
    }
    Expect(keys.AtEnd(), "FKY", "it goes on behind its samples");
  }

  void CheckOrders() {
    const RecordFile file = Records("PO", 14);
    const std::vector<IndexEntry> index = Index("POX", status_[12]);
    Expect(std::ranges::is_sorted(index, {}, &IndexEntry::key), "POX", "it is out of order");
    // One bit for each of 4096 records, set while the record is free. Record 10 is bit 64 of byte
    // 1, as 9 / 8 is 1 and 128 >> 1 is 64.
    std::string map(512, '\xFF');
    for (const IndexEntry& entry : std::span(index).subspan(1)) {
      Expect(file.Read(entry.record).At(12).Integer() != 0, "PO", "an order has no line");
      for (int record = entry.record; record != 0; record = file.Read(record).At(12).Integer()) {
        Expect(record >= 1 && record <= 4096, "PO", "a link is out of range");
        char& byte = map[(record - 1) / 8];
        const int bit = 128 >> (record - 1) % 8;
        // A bit already cleared means that two chains share the record or that one loops, so the
        // walk ends in either case.
        Expect((byte & bit) != 0, "PO", "a record is in a chain twice");
        byte = static_cast<char>(byte & ~bit);
      }
    }
    std::string stored = drives_.Read(id_.File("PBM"));
    // The shorter map covers 3072 records. The rest count as free, so a chain that goes beyond
    // them makes the comparison fail.
    if (stored.size() == 384) stored.resize(512, '\xFF');
    Expect(stored == map, "PBM", "it disagrees with the orders");
  }

  void CheckBackorders() {
    if (status_[13] == 0) return;
    const std::string table = LoadIndexImage(drives_, id_.File("BO"));
    // Each entry is three numbers in six bytes, and six bytes stand before the first: 3 entries
    // make 24 bytes.
    Expect(status_[13] <= 200 && Length(table) == 6 * (status_[13] + 1), "BO",
           "its length is not the status's");
    std::set<std::pair<int, int>> pairs;
    int previous = 0;
    for (FieldReader fields = FieldReader(table, "BO").Skip(6); !fields.AtEnd();) {
      const int customer = fields.Integer();
      // The exchange yields the customer before and stores this one. Equal neighbours pass, as a
      // customer may have several entries.
      Expect(customer >= std::exchange(previous, customer), "BO", "it is out of order");
      Expect(pairs.emplace(customer, fields.Integer()).second, "BO", "an entry stands twice");
      const int quantity = fields.Integer();
      Expect(quantity >= 1 && quantity <= 32500, "BO", "a quantity is out of range");
    }
  }

  void CheckDailyInvoices() {
    if (status_[14] == 0) return;
    TextReader file(drives_, id_.File("VO"));
    int invoices = 0;
    for (; !file.AtEnd(); ++invoices) {
      for (int line = 0; line < 4; ++line) file.Line();
      // Behind its four lines an invoice gives a count n and then 4n + 3 numbers, so a count of 2
      // is followed by 11.
      for (int numbers = 4 * file.Integer() + 3; numbers > 0; --numbers) file.Number();
    }
    Expect(invoices == status_[14], "VO", "its count is not the status's");
  }

  void CheckMonthly() {
    const RecordFile file = Records("M", 8);
    // The count is tested first, so that the last record is read only if there is one.
    Expect(file.count() > 10 && file.Read(file.count()).Double() == -1, "M",
           "it has no end marker");
  }

  Drives& drives_;
  const CompanyId& id_;
  std::vector<int> status_;  // by item number
  std::array<int, 8> boundaries_ = {};
  std::vector<int> addresses_;  // of the customers and vendors
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> BrokenInvariants(Drives& drives, const CompanyId& id) {
  return Checker(drives, id).Faults();
}

}  // namespace quillon
