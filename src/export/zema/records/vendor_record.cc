/*
 * Turns a payables vendor into a record in which purchases and payments are written without sign
 * where they stand alone, and with their signs where they are added to each other.
 */
#include <cmath>

#include "export/zema/records/data_record.h"
#include "export/zema/records/records.h"

namespace quillon::zema {

std::string VendorRecord(const editions::Vendor& vendor) {
  constexpr int kTextLength = 22;
  const double purchases = Dollars(vendor.current_purchases);
  const double payments = Dollars(vendor.current_payments);
  const double forward_purchases = Dollars(vendor.forward_purchases);
  const double forward_payments = Dollars(vendor.forward_payments);

  DataRecord record;
  record.Integer(vendor.stored_number).Text(vendor.name, kTextLength);
  // Pads the name to the ledger's name length, so that the address starts at the same offset here
  // as in LedgerVendorRecord.
  record.Zeros(Ledger::kNameLength - kTextLength);
  for (const std::string& line : vendor.address) record.Text(line, kTextLength);
  record.Text(Without(vendor.phone, "-/"), 10);
  record.Integer(vendor.due_days).Integer(vendor.discount_days).Real(vendor.discount_rate / 100.0);
  // With purchases of 500.00 and payments of -200.00 these two fields get 500.00 and 200.00, while
  // the sum on the next line keeps the signs and gives 300.00.
  record.Real(std::fabs(purchases)).Real(std::fabs(payments)).Amount(Abs(vendor.high_balance));
  record.Real(forward_purchases + forward_payments).Real(purchases + payments);
  record.Real(purchases + payments + forward_purchases + forward_payments);
  record.Real(std::fabs(forward_purchases)).Real(std::fabs(forward_payments));
  record.Real(std::fabs(payments + forward_payments));
  return record.Real(std::fabs(purchases + forward_purchases)).bytes();
}

}  // namespace quillon::zema
