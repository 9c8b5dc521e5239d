// The item index (.XX): a placeholder, the items by number, then the spare pairs of records.
#pragma once

#include <span>
#include <vector>

#include "company/company_id.h"
#include "company/status.h"
#include "encoding/index_image.h"

namespace quillon {

class ItemIndex {
 public:
  // Throws an error for a company whose index is still in blocks.
  static ItemIndex Read(Drives& drives, const CompanyId& id, const Status& status);
  void Write(Drives& drives, const CompanyId& id) const;

  std::span<const IndexEntry> items() const { return std::span(entries_).subspan(1, count_); }

  // The item's first record, or 0.
  int Find(int number) const;

  // Gives a new number the pair of records that was freed last, or a new pair; returns the first.
  int Add(int number);

  // The number must be there.
  void Remove(int number);

  void CountIn(Status& status) const;

 private:
  // The first position whose key is not below the number's, or the one behind the items.
  int FindItemSlot(int number) const;

  std::vector<IndexEntry> entries_ = {IndexEntry{}};
  int count_ = 0;
};

}  // namespace quillon
