// The payables edition's vendor file (.10).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon::editions {

// The texts are as stored, with their trailing blanks.
struct Vendor {
  int number = 0;         // by the index
  int stored_number = 0;  // by the record
  std::string name;
  std::array<std::string, 3> address;
  std::string phone;
  int due_days = 0;
  int discount_days = 0;
  int discount_rate = 0;  // hundredths of a percent
  Cents current_purchases;
  Cents current_payments;
  Cents forward_purchases;
  Cents forward_payments;
  Cents high_balance;

  Cents current() const { return current_purchases + current_payments; }
  Cents forward() const { return forward_purchases + forward_payments; }
  Cents year_purchases() const { return forward_purchases + current_purchases; }
  Cents year_payments() const { return forward_payments + current_payments; }

  bool operator==(const Vendor&) const = default;
};

// In the order of the index, whose entries without a record are passed over.
std::vector<Vendor> ReadVendors(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
