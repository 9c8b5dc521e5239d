/*
 * Holds the price arithmetic of invoice lines, the numbering of invoices and the stock figure that
 * limits a sale.
 */
#include "entry/invoices/invoice.h"

#include <algorithm>

namespace quillon::invoices {
namespace {

constexpr std::int64_t kHighestAutomaticNumber = 99'999;

// A discount of 1250 is 12.5 percent and gives a factor of 0.875.
float DiscountFactor(int hundredths) {
  const float percent = static_cast<float>(hundredths) / 100;
  return 1 - percent / 100;
}

}  // namespace

Cents InvoiceLine::net_price() const {
  return Cents::Round(price.real() * DiscountFactor(discount));
}

// Rounds once, after multiplying by the quantity. Ten at 1.04 less 10 percent come to 9.36,
// whereas ten times the net price of 0.94 would be 9.40.
Cents InvoiceLine::extended_price() const {
  return Cents::Round(static_cast<long double>(sold) * DiscountFactor(discount) * price.real());
}

Cents InvoiceLine::TaxAt(float rate) const {
  return Cents::Round(static_cast<long double>(sold) * rate * DiscountFactor(discount) *
                      price.real());
}

Cents Invoice::total() const {
  Cents sum;
  for (const InvoiceLine& line : lines) sum += line.total();
  return sum;
}

bool Invoice::has_shortfall() const {
  return std::ranges::any_of(lines, [](const InvoiceLine& line) { return line.shortfall() > 0; });
}

InvoiceNumber NextInvoiceNumber(InvoiceNumbering numbering, std::int64_t last) {
  std::int64_t next = last + 1;
  // Without automatic numbering the text is left empty, but the value still moves on by one.
  if (numbering != InvoiceNumbering::kAutomatic) return {"", next};
  // 99,999 is followed by 1.
  if (next < 1 || next > kHighestAutomaticNumber) next = 1;
  return {std::to_string(next), next};
}

Quantity AvailableQuantity(const Item& item, int branch) {
  return branch == 0 ? item.on_hand() : item.at_branch.at(branch - 1);
}

}  // namespace quillon::invoices
