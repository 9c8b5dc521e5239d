/*
 * Holds each key list as a vector of record numbers in key order, in step with the links in the
 * item records. Reading walks the links from the heads in the key file, then checks tails and
 * samples against the result. Insert and Remove change the vector first and let Join mend the
 * links around the changed place. Both take the key from the record, so it must hold the new key
 * before Insert and the old one until Remove is done.
 */
#include "company/key_lists.h"

#include <algorithm>
#include <string>
#include <utility>

#include "company/item_layout.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kListEnds = 2 * kKeyLists.size();
constexpr int kMembersPerSample = 32;

// Rounds up, then subtracts one: 0 members give -1, hence no rows, 32 give 0 and 33 give 1.
int LastSampleRow(std::size_t members) {
  return static_cast<int>((members + kMembersPerSample - 1) / kMembersPerSample) - 1;
}

// The key as a line of the key file can hold it.
std::string SampleKey(const RecordFile& file, int record, KeyList list) {
  std::string key = ReadItemKey(file, record, list);
  std::ranges::replace_if(
      key, [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; }, ' ');
  return key;
}

std::string Unquoted(const std::string& line) {
  const bool quoted = line.size() >= 2 && line.front() == '"' && line.back() == '"';
  // Strips one outer pair, so quotation marks inside the key survive.
  return quoted ? line.substr(1, line.size() - 2) : line;
}

// By record, whether an item starts there.
std::vector<bool> ItemRecords(const RecordFile& file, std::span<const IndexEntry> items) {
  // Records count from 1, so slot 0 stays false.
  std::vector<bool> is_item(file.count() + 1);
  for (const auto& [key, record] : items) {
    RequireItemNumber(file, record, key / 2);
    is_item[record] = true;
  }
  return is_item;
}

// A loop cannot hold the walk: the member at which it closed would need two previous members.
std::vector<int> Walk(const RecordFile& file, KeyList list, int head,
                      const std::vector<bool>& is_item) {
  std::vector<int> members;
  std::string previous_key;
  // The link is read from the current record before exchange moves on, and the old record becomes
  // `previous`.
  for (int record = head, previous = kNoMember; record != kNoMember;
       previous = std::exchange(record, ReadItemLink(file, record, list, Link::kNext))) {
    if (record < 1 || record > file.count() || !is_item[record] ||
        ReadItemLink(file, record, list, Link::kPrevious) != previous) {
      throw DamagedFile(file.name(), "a key list is broken at record " + std::to_string(record));
    }
    std::string key = ReadItemKey(file, record, list);
    // Equal keys may follow each other.
    if (key < previous_key) throw DamagedFile(file.name(), "a key list is out of order");
    previous_key = std::move(key);
    members.push_back(record);
  }
  return members;
}

int MemberAt(const std::vector<int>& members, std::ptrdiff_t position) {
  return position >= 0 && position < std::ssize(members) ? members[position] : kNoMember;
}

}  // namespace

KeyLists KeyLists::ReadItemKeyFile(Drives& drives, const CompanyId& id, const RecordFile& file,
                                   std::span<const IndexEntry> items) {
  TextReader keys(drives, id.File(extension::kItemKeys));
  const auto require = [&](bool sound) {
    if (!sound) throw DamagedFile(keys.name(), "it disagrees with " + file.name());
  };
  const std::vector<bool> is_item = ItemRecords(file, items);
  const auto read_member = [&] {
    const int record = keys.Integer(kNoMember, file.count());
    require(items.empty() ? record == kNoMember : record > 0 && is_item[record]);
    return record;
  };

  KeyLists lists;
  keys.Integer(kListEnds, kListEnds);
  for (const KeyList list : kKeyLists) {
    lists.members(list) = Walk(file, list, read_member(), is_item);
  }
  for (const std::vector<int>& members : lists.members_) {
    // The walk meets no record twice and nothing but items, so an equal count proves that the list
    // holds each item once.
    require(members.size() == items.size() &&
            read_member() == MemberAt(members, std::ssize(members) - 1));
  }
  const int last_row = keys.Integer();
  require(last_row == LastSampleRow(items.size()));
  for (int row = 0; row <= last_row; ++row) {
    for (const KeyList list : kKeyLists) {
      const int record = read_member();
      require(Unquoted(keys.Line()) == SampleKey(file, record, list));
    }
  }
  return lists;
}

void KeyLists::WriteItemKeyFile(Drives& drives, const CompanyId& id, const RecordFile& file) const {
  TextWriter keys;
  keys.Integer(kListEnds);
  for (const std::vector<int>& list : members_) keys.Integer(MemberAt(list, 0));
  for (const std::vector<int>& list : members_) keys.Integer(MemberAt(list, std::ssize(list) - 1));
  const int last_row = LastSampleRow(members_.front().size());
  keys.Integer(last_row);
  for (int row = 0; row <= last_row; ++row) {
    for (const KeyList list : kKeyLists) {
      // With 40 members last_row is 1, and the rows take positions 0 and 32.
      const int record = members(list)[row * kMembersPerSample];
      keys.Integer(record).Line('"' + SampleKey(file, record, list) + '"');
    }
  }
  drives.Write(id.File(extension::kItemKeys), keys.bytes());
}

std::span<const int> KeyLists::Members(const RecordFile& file, KeyList list,
                                       std::string_view prefix) const {
  const std::string wanted(prefix);
  // Keys cut to the prefix length are still in order, so a binary search works: prefix "B" in
  // ALPHA, BAT, BOLT, CUP gives the middle two, and an empty prefix gives all. The span points
  // into the list, so an Insert or Remove there invalidates it.
  const auto start_of_key = [&](int record) {
    return ReadItemKey(file, record, list).substr(0, prefix.size());
  };
  return {std::ranges::lower_bound(members(list), wanted, {}, start_of_key),
          std::ranges::upper_bound(members(list), wanted, {}, start_of_key)};
}

void KeyLists::Insert(RecordFile& file, KeyList list, int record) {
  std::vector<int>& all = members(list);
  const auto key_of = [&](int member) { return ReadItemKey(file, member, list); };
  // A new member goes behind those with an equal key.
  const auto place = all.insert(std::ranges::upper_bound(all, key_of(record), {}, key_of), record);
  const int position = static_cast<int>(place - all.begin());
  // Placing 6 between 4 and 9 links 4 with 6 here, and 6 with 9 in the next call.
  Join(file, list, position);
  Join(file, list, position + 1);
}

void KeyLists::Remove(RecordFile& file, KeyList list, int record) {
  std::vector<int>& all = members(list);
  // The whole key serves as the prefix, which narrows the search; find then picks the record among
  // members with equal keys.
  const std::span<const int> equals = Members(file, list, ReadItemKey(file, record, list));
  const auto found = std::ranges::find(equals, record);
  if (found == equals.end()) return;  // not linked under the key that its record holds
  // Taken before erase, which invalidates the span.
  const int position = static_cast<int>(std::to_address(found) - all.data());
  all.erase(all.begin() + position);
  Join(file, list, position);
}

void KeyLists::Join(RecordFile& file, KeyList list, int position) const {
  // At the ends of the list one side is kNoMember: the first member gets it as its previous link,
  // the last as its next.
  const int before = MemberAt(members(list), position - 1);
  const int behind = MemberAt(members(list), position);
  if (before != kNoMember) WriteItemLink(file, before, list, Link::kNext, behind);
  if (behind != kNoMember) WriteItemLink(file, behind, list, Link::kPrevious, before);
}

}  // namespace quillon
