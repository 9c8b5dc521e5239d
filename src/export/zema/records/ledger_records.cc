/*
 * Fills the records of accounts, customers, vendors and employees from general-accounting data,
 * which lacks many of their fields. What is lacking is still written, as blanks, zeros or empty
 * days, so that the fields after it keep their places. The account, customer and vendor records
 * share WriteBalances for their balance figures.
 */
#include "export/account_groups.h"
#include "export/zema/records/data_record.h"
#include "export/zema/records/records.h"

namespace quillon::zema {
namespace {

constexpr int kLastDepartmentAccount = 9998;
constexpr std::string_view kNoPhone = "0000000000";

// Writes three figures in a row: 100.00 forward and -25.00 current are followed by 75.00.
void WriteBalances(DataRecord& record, const LedgerRecord& source) {
  record.Amount(source.forward).Amount(source.current);
  record.Real(Dollars(source.forward) + Dollars(source.current));
}

}  // namespace

std::string AccountRecord(const LedgerRecord& account) {
  const int number = account.number();
  // Accounts from 9999 up are given department 0; 9998 is the last that DepartmentOfAccount is
  // asked about.
  const int department = number <= kLastDepartmentAccount ? DepartmentOfAccount(number) : 0;
  DataRecord record;
  WriteBalances(record.Text(account.name, Ledger::kNameLength), account);
  record.Integer(number).Integer(department).Integer(AccountTypeOf(number));
  return record.Integer(account.class_or_address).bytes();
}

std::string LedgerCustomerRecord(const LedgerRecord& customer) {
  DataRecord record;
  // The three zero bytes fill out a name field that is longer than the ledger's names.
  record.Integer(customer.number()).Text(customer.name, Ledger::kNameLength).Zeros(3);
  record.Text("", 3 * 30).Text(kNoPhone, 10);
  WriteBalances(record, customer);
  record.Text("", 1).Real(0).Text("", 2);      // type, payment and category
  return record.Zeros(2 * 2 + 9 * 8).bytes();  // times past due, aging and history
}

std::string LedgerVendorRecord(const LedgerRecord& vendor) {
  DataRecord record;
  record.Integer(vendor.number()).Text(vendor.name, Ledger::kNameLength);
  record.Text("", 3 * 22).Text(kNoPhone, 10);
  // Two integers of 2 bytes and four numbers of 8, 36 bytes in all: the stretch where VendorRecord
  // puts its due days, discount days, rate, purchases, payments and high balance.
  record.Zeros(2 * 2 + 4 * 8);  // terms and this period's amounts
  WriteBalances(record, vendor);
  return record.Zeros(4 * 8).bytes();  // purchases and payments to date
}

std::string LedgerEmployeeRecord(const editions::LedgerEmployee& employee) {
  DataRecord record;
  record.Integer(employee.number).Text("", 15).Text(employee.name, Ledger::kNameLength);
  record.Text("", 1 + 3 * 25 + 9 + 10);  // initial, address, social security number and phone
  record.Day("").Day("").Integer(0);     // hired, terminated and department
  record.Text("", 2).Integer(0).Text("", 2).Integer(0).Text("", 1);  // withholding and pay type
  record.Zeros(7 * 8 + 2 + 13 * 3 * 8);                              // rates and totals
  for (const auto& [month, quarter, year] : employee.accounts) {
    record.Amount(month).Amount(quarter).Amount(year);
  }
  return record.Integer(0).bytes();
}

}  // namespace quillon::zema
