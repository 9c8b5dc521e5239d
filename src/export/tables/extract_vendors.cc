// The payables edition's vendors.
#include <cstdlib>

#include "editions/payables.h"
#include "export/tables/extractors.h"

namespace quillon::tables {
namespace {

// The terms go out as texts, without a sign.
std::string TermText(int term) { return term == 0 ? " " : std::to_string(std::abs(term)); }

// "2.50", "0.25", ".05" or "0 "
std::string PercentText(int hundredths) {
  // The steps by example: 250 becomes "250", then "2.50"; 25 becomes "025", then "0.25"; 5 becomes
  // "05", then ".05". Zero comes from TermText as one blank, is padded to "0 " and gets no point.
  std::string text = TermText(hundredths);
  if (text.size() < 3) text.insert(0, 1, '0');
  // The padding above leaves at least two characters, so the position cannot fall below zero.
  if (hundredths != 0) text.insert(text.size() - 2, 1, '.');
  return text;
}

// Due days, discount days and the percentage are wrapped as texts, so a DIF file marks them as
// text and not as values; zero days show as a blank. The year to date is the sum of the forward
// and current balances, worked out here.
Cells VendorCells(const editions::Vendor& vendor) {
  return {
      {"Vendor Number", Whole(vendor.number)},
      {"Vendor Name", Text(vendor.name)},
      {"Address L1", Text(vendor.address[0])},
      {"Address L2", Text(vendor.address[1])},
      {"Address L3", Text(vendor.address[2])},
      {"Phone", Text(vendor.phone)},
      {"Due Days", Text(TermText(vendor.due_days))},
      {"Discount Days", Text(TermText(vendor.discount_days))},
      {"Discount Percent", Text(PercentText(vendor.discount_rate))},
      {"Current Purchases", FormatCents(vendor.current_purchases)},
      {"Current Payments", FormatCents(vendor.current_payments)},
      {"High Balance", FormatCents(vendor.high_balance)},
      {"Balance Forward", FormatCents(vendor.forward())},
      {"Current Activity", FormatCents(vendor.current())},
      {"Year To Date", FormatCents(vendor.forward() + vendor.current())},
      {"Balance Fwd Purchases", FormatCents(vendor.forward_purchases)},
      {"Balance Fwd Payments", FormatCents(vendor.forward_payments)},
      {"YTD Payments", FormatCents(vendor.year_payments())},
      {"YTD Purchases", FormatCents(vendor.year_purchases())},
  };
}

}  // namespace

Table ExportVendors(Drives& drives, const CompanyId& id) {
  return Tabulate(editions::ReadVendors(drives, id), VendorCells);
}

}  // namespace quillon::tables
