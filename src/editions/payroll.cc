/*
 * Reads the payroll employees and then their totals. The status file gives the number of
 * employees, which alone decides how many records are read from the employee file and from each of
 * the three totals files. Nothing in a totals record is compared with the employee: the two belong
 * together only because they stand at the same position, so the list must stay in file order until
 * the totals are in.
 */
#include "editions/payroll.h"

#include <string_view>

#include "editions/status.h"
#include "encoding/fields.h"
#include "encoding/record_file.h"

namespace quillon::editions {
namespace {

// An employee takes three records, which are read as one.
constexpr int kRecordLength = 128;
constexpr int kEmployeeLength = 3 * kRecordLength;
constexpr int kNumberLength = 4;
constexpr int kNamesOffset = 6;
constexpr int kNameLength = 15;
constexpr int kAddressLineLength = 25;
constexpr int kSocialSecurityLength = 11;
constexpr int kExemptionsLength = 2;
constexpr int kPayTypeOffset = kRecordLength + 15;
constexpr int kFigureLength = 9;
constexpr int kHiredOffset = 2 * kRecordLength + 55;
constexpr int kDateLength = 8;
constexpr int kDepartmentLength = 2;
constexpr int kPhoneLength = 12;

// The totals of a period take two records of twelve amounts, likewise read as one.
constexpr std::array<std::string_view, 3> kTotalsFiles = {"MTD", "QTD", "YTD"};
// Twelve amounts of eight bytes fill 96 of these, so the second record has to be reached by its
// offset and not by reading on.
constexpr int kTotalsRecordLength = 100;
constexpr int kOrdinaryDeductions = 7;

// Takes the four bytes at the reader's position and leaves it behind them. The reader is passed by
// reference so that the state's block can follow the federal one.
Withholding ReadWithholding(FieldReader& fields) {
  Withholding tax;
  tax.exempt = fields.Bytes(1);
  tax.filing_status = fields.Bytes(1);
  tax.exemptions = fields.Bytes(kExemptionsLength);
  return tax;
}

// The fields run on from each position set with At. The state's withholding covers bytes 127 to
// 130 and so crosses the end of the first record, which works only because the three records are
// read as one.
Employee ReadEmployeeRecord(FieldReader fields) {
  Employee employee;
  employee.number = fields.Bytes(kNumberLength);
  employee.mark = fields.Byte();
  employee.last_name = fields.At(kNamesOffset).Bytes(kNameLength);
  employee.first_name = fields.Bytes(kNameLength);
  employee.middle_initial = fields.Bytes(1);
  for (std::string& line : employee.address) line = fields.Bytes(kAddressLineLength);
  employee.social_security_number = fields.Bytes(kSocialSecurityLength);
  employee.federal = ReadWithholding(fields);
  employee.state = ReadWithholding(fields);

  employee.pay_type = fields.At(kPayTypeOffset).Bytes(1);
  employee.salary = fields.Bytes(kFigureLength);
  for (PayRate& rate : employee.rates) {
    rate.dollars = fields.Bytes(kFigureLength);
    rate.standard_hours = fields.Bytes(kFigureLength);
  }
  employee.commission_schedule = fields.Bytes(1);

  employee.hired = fields.At(kHiredOffset).Bytes(kDateLength);
  employee.terminated = fields.Bytes(kDateLength);
  employee.department = fields.Bytes(kDepartmentLength);
  employee.phone = fields.Bytes(kPhoneLength);
  return employee;
}

PayrollTotals ReadPayrollTotals(FieldReader fields) {
  PayrollTotals totals;
  totals.gross_pay = fields.Amount();
  totals.reported_tips = fields.Amount();
  totals.sick_pay = fields.Amount();
  totals.vacation_pay = fields.Amount();
  totals.reimbursements = fields.Amount();
  // These seven follow the five amounts above and complete the twelve of the first record.
  for (int i = 0; i < kOrdinaryDeductions; ++i) totals.deductions += fields.Amount();

  totals.further_deductions = fields.At(kTotalsRecordLength).Amount();
  totals.further_deductions += fields.Amount();
  // The third amount is a credit: 500 and 200 less 150 leave 550.
  totals.further_deductions -= fields.Amount();
  totals.net_pay = fields.Amount();
  totals.rate_1_hours = fields.Amount();
  totals.rate_2_hours = fields.Amount();
  totals.rate_3_hours = fields.Amount();
  totals.tips_deemed_wages = fields.Amount();
  totals.sick_days = fields.Amount();
  totals.vacation_days = fields.Amount();
  return totals;
}

}  // namespace

std::vector<Employee> ReadEmployees(Drives& drives, const CompanyId& id) {
  const int count = ReadPayrollStatus(drives, id);
  // With no employees, neither the employee file nor the totals are opened.
  if (count == 0) return {};
  const RecordFile file(drives, id.File("EMP"), kEmployeeLength);
  std::vector<Employee> employees;
  for (int i = 0; i < count; ++i) employees.push_back(ReadEmployeeRecord(file.Read(i + 1)));

  // The position in kTotalsFiles is also the position in to_date, so the order of the one fixes
  // the meaning of the other.
  for (std::size_t period = 0; period < kTotalsFiles.size(); ++period) {
    const RecordFile totals(drives, id.File(kTotalsFiles[period]), 2 * kTotalsRecordLength);
    for (int i = 0; i < count; ++i) {
      employees[i].to_date[period] = ReadPayrollTotals(totals.Read(i + 1));
    }
  }
  return employees;
}

}  // namespace quillon::editions
