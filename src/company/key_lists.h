// The three orders of the items. Each is a doubly linked list through the item records; the key
// file (.FKY) holds the ends of the lists and, as samples, every 32nd member with its key.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "company/company_id.h"
#include "company/item.h"
#include "encoding/index_image.h"
#include "encoding/record_file.h"

namespace quillon {

// In memory a list is an array of the members' first records, which is searched by bisection.
// `file` is always the item file.
class KeyLists {
 public:
  // Follows the links. Each list must hold exactly `items`, in order of key.
  static KeyLists ReadItemKeyFile(Drives& drives, const CompanyId& id, const RecordFile& file,
                                  std::span<const IndexEntry> items);
  void WriteItemKeyFile(Drives& drives, const CompanyId& id, const RecordFile& file) const;

  // Those whose key starts with `prefix`.
  std::span<const int> Members(const RecordFile& file, KeyList list, std::string_view prefix) const;

  // The record must hold the key under which it is to be linked, or was linked. A new member goes
  // behind those of equal key. A record that is not among the members of its key is left alone.
  void Insert(RecordFile& file, KeyList list, int record);
  void Remove(RecordFile& file, KeyList list, int record);

 private:
  std::vector<int>& members(KeyList list) { return members_[static_cast<int>(list)]; }
  const std::vector<int>& members(KeyList list) const { return members_[static_cast<int>(list)]; }

  // Links the members at `position` - 1 and at `position`, either of which may be beyond an end.
  void Join(RecordFile& file, KeyList list, int position) const;

  std::array<std::vector<int>, kKeyLists.size()> members_;
};

}  // namespace quillon
