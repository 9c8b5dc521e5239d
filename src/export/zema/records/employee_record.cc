/*
 * Turns a payroll employee into one record, in which many figures arrive as text and leave as
 * numbers. EmployeeRecord calls WritePerson, WriteTerms and WriteTotals in the order of the file,
 * then adds the account digits and the mark. Each step appends to the same DataRecord, so neither
 * the calls nor the fields within them can change places.
 */
#include <array>

#include "encoding/number_text.h"
#include "export/zema/records/data_record.h"
#include "export/zema/records/records.h"

namespace quillon::zema {
namespace {

constexpr int kNameLength = 15;
constexpr int kAddressLineLength = 25;
constexpr int kLedgerAccountsLength = 192;

using Totals = std::array<Cents, 13>;

// The order here is the order in the file. Hours and days are held as Cents too, so 4000 goes out
// as 40.0, and the two kinds of deductions become one total.
Totals InRecordOrder(const editions::PayrollTotals& totals) {
  return {
      totals.gross_pay,    totals.reported_tips,     totals.sick_pay,
      totals.vacation_pay, totals.reimbursements,    totals.deductions + totals.further_deductions,
      totals.net_pay,      totals.rate_1_hours,      totals.rate_2_hours,
      totals.rate_3_hours, totals.tips_deemed_wages, totals.sick_days,
      totals.vacation_days};
}

// "N" stands for no phone, and a leading 1 is the long-distance prefix.
std::string PhoneDigits(std::string_view phone) {
  if (phone.starts_with('N')) return "";
  // "1-555-123-4567" gives "5551234567". An empty phone stays empty.
  return Without(phone.substr(phone.starts_with('1') ? 1 : 0), "-/ ");
}

// A figure may have one blank before it, in the place of its sign.
std::string_view Figure(std::string_view text) { return text.substr(0, text.find(' ', 1)); }

void WritePerson(DataRecord& record, const editions::Employee& employee) {
  record.Integer(LeadingInteger(employee.number)).Text(employee.last_name, kNameLength);
  // The first name takes 15 characters, and zeros fill its field up to Ledger::kNameLength.
  record.Text(employee.first_name, kNameLength).Zeros(Ledger::kNameLength - kNameLength);
  record.Text(employee.middle_initial, 1);
  for (const std::string& line : employee.address) record.Text(line, kAddressLineLength);
  record.Text(Without(employee.social_security_number, "- "), 9);
  record.Text(PhoneDigits(employee.phone), 10);
  // A blank date of leaving goes out as 11/11/11, day 4273.
  record.Day(employee.hired).Day(employee.terminated).Integer(LeadingInteger(employee.department));
}

void WriteTerms(DataRecord& record, const editions::Employee& employee) {
  for (const editions::Withholding& tax : {employee.federal, employee.state}) {
    record.Text(tax.exempt, 1).Text(tax.filing_status, 1).Integer(LeadingInteger(tax.exemptions));
  }
  record.Text(employee.pay_type, 1).Real(ValueOfText(employee.salary));
  for (const auto& [dollars, standard_hours] : employee.rates) {
    // Only the whole hours count, though the field is a real: "37.5" is written as 37.0.
    record.Real(ValueOfText(Figure(dollars))).Real(LeadingInteger(Figure(standard_hours)));
  }
  record.Integer(LeadingInteger(employee.commission_schedule));
}

void WriteTotals(DataRecord& record, const editions::Employee& employee) {
  const Totals month = InRecordOrder(employee.to_date[0]);
  const Totals quarter = InRecordOrder(employee.to_date[1]);
  const Totals year = InRecordOrder(employee.to_date[2]);
  for (std::size_t i = 0; i < month.size(); ++i) {
    // The three periods of one total stand side by side, so the record does not hold a whole month
    // before the quarter.
    record.Amount(month[i]).Amount(quarter[i]).Amount(year[i]);
  }
}

}  // namespace

std::string EmployeeRecord(const editions::Employee& employee) {
  DataRecord record;
  WritePerson(record, employee);
  WriteTerms(record, employee);
  WriteTotals(record, employee);
  // These are 192 digits '0', not zero bytes, which is why Text writes them and not Zeros.
  record.Text(std::string(kLedgerAccountsLength, '0'), kLedgerAccountsLength);
  return record.Integer(employee.mark).bytes();
}

}  // namespace quillon::zema
