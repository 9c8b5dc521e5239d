// The receivables edition's accounts, customer list (.CL) and payment definitions (.RL).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "company/addresses.h"
#include "company/company_id.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon::editions {

struct Customer {
  int number = 0;         // by the index
  int stored_number = 0;  // by the record
  std::string name;       // like the address, without trailing blanks
  Address address;
  std::int64_t phone = 0;           // a 1 and then 7 or 10 digits; 0 for none
  char type = 'A';                  // A, F (fixed payment), P (payment definition) or V (revolving)
  Cents payment;                    // for type P, the code of the definition
  std::string category;             // as stored
  std::array<Cents, 4> aging = {};  // the current period first
  Cents finance_charges;            // this year
  Cents total_charges;              // this year
  Cents high_balance;
  Cents credits;  // this period
  Cents debits;   // this period
  Cents unaged;   // a part of the balance that is in no aging period
  int past_due_this_year = 0;
  int past_due_ever = 0;

  bool operator==(const Customer&) const = default;
};

// In the order of the index.
std::vector<Customer> ReadCustomers(Drives& drives, const CompanyId& id);

// The payment amounts, by code.
std::map<int, Cents> ReadPaymentDefinitions(Drives& drives, const CompanyId& id);

// The numbers of the general-ledger accounts that the company may post to.
std::set<int> ReadReceivablesAccounts(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
