// This edition's own files, as the exports read them: without a session, and so perhaps before the
// queue runner has merged a converted company's item index.
#pragma once

#include <string>
#include <vector>

#include "company/addresses.h"
#include "company/company_id.h"
#include "company/item.h"
#include "company/ledger.h"
#include "platform/drives.h"

namespace quillon::editions {

struct AddressedName {
  int number = 0;
  std::string name;
  Address address;  // empty lines if there is none, or if the address file cannot be read

  bool operator==(const AddressedName&) const = default;
};

// The customers or the vendors, in order of number.
std::vector<AddressedName> ReadAddressedNames(Drives& drives, const CompanyId& id,
                                              LedgerGroup group);

// In order of number, from the single index or from its older blocks. Each has all ten branch
// quantities as stored, however many branches the company has.
std::vector<Item> ReadItems(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
