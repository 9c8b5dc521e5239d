// The item file (.INV) with its index (.XX) and its key lists (.FKY), which are kept in step.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "company/config.h"
#include "company/item.h"
#include "company/item_index.h"
#include "company/kept_file.h"
#include "company/key_lists.h"
#include "company/status.h"

namespace quillon {

class Items {
 public:
  Items(FileSet& files, KeptFile<Status>& status, const KeptFile<Config>& config);

  static void CreateFiles(Drives& drives, const CompanyId& id);

  int count() const;
  bool Contains(int number) const;
  std::optional<Item> Find(int number) const;

  // Throws an error that names the number if there is no such item.
  Item Require(int number) const;

  // The item numbers, ascending. Walk them and read one item at a time.
  std::vector<int> Numbers() const;

  // The item numbers in the order of a key list: all, or those whose key starts with `prefix`.
  std::vector<int> NumbersInKeyOrder(KeyList list, std::string_view prefix = "") const;

  // One above the highest number, if that is a valid one.
  std::optional<int> SuggestedNumber() const;
  bool HasRoom() const;

  // The number must be new. Refuses with "Item Limit Exceeded" without room.
  void AddItem(const Item& item);

  // Replaces the item of that number, and links it anew in each list whose key has changed.
  // The quantities of branch locations that the company does not have are stored as 0.
  void WriteItemRecord(const Item& item);
  void DeleteItem(int number);

 private:
  friend class Company;

  int RecordOf(int number) const;
  Item AsStored(Item item) const;

  KeptFile<Status>& status_;
  const KeptFile<Config>& config_;
  KeptFile<ItemIndex> index_;
  KeptRecords records_;
  KeptFile<KeyLists> key_lists_;
};

}  // namespace quillon
