// An invoice and its arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "company/config.h"
#include "company/item.h"
#include "encoding/cents.h"
#include "encoding/date.h"

namespace quillon::invoices {

// The discount factor and the tax rate are 4-byte reals, so a result that should fall exactly on
// half a cent may come out a cent lower.
struct InvoiceLine {
  int item = 0;
  Quantity ordered = 0;  // negative for a return
  Quantity sold = 0;
  Cents price;       // before discount
  int discount = 0;  // in hundredths of a percent
  Cents tax;
  Quantity from_backorder = 0;  // the quantity of the backorder that the line fills, if any

  Cents net_price() const;
  Cents extended_price() const;
  Cents TaxAt(float rate) const;
  Cents total() const { return extended_price() + tax; }
  Quantity shortfall() const { return ordered - sold; }
};

struct InvoiceNumber {
  std::string text;
  std::int64_t value = 0;  // what the next invoice's number follows on

  bool operator==(const InvoiceNumber&) const = default;
};

struct Customer {
  int number = 0;
  std::string name = "CASH";

  bool is_cash() const { return number == 0; }
};

struct Invoice {
  Date date;
  InvoiceNumber number;
  Customer customer;
  std::string reference;  // the customer's purchase order
  std::vector<InvoiceLine> lines;

  Cents total() const;
  bool has_shortfall() const;
};

InvoiceNumber NextInvoiceNumber(InvoiceNumbering numbering, std::int64_t last);

// What can be sold at a branch location, or with location 0 by a company that has none.
Quantity AvailableQuantity(const Item& item, int branch);

}  // namespace quillon::invoices
