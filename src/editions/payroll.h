// The payroll edition's employee file (.EMP) and totals (.MTD, .QTD, .YTD).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon::editions {

// Hours and days are kept in hundredths, like the money.
struct PayrollTotals {
  Cents gross_pay;
  Cents reported_tips;
  Cents sick_pay;
  Cents vacation_pay;
  Cents reimbursements;
  Cents deductions;          // the sum of the seven ordinary ones
  Cents further_deductions;  // two more, less a credit
  Cents net_pay;
  Cents rate_1_hours;
  Cents rate_2_hours;
  Cents rate_3_hours;
  Cents tips_deemed_wages;
  Cents sick_days;
  Cents vacation_days;

  bool operator==(const PayrollTotals&) const = default;
};

struct Withholding {
  std::string exempt;
  std::string filing_status;
  std::string exemptions;

  bool operator==(const Withholding&) const = default;
};

struct PayRate {
  std::string dollars;
  std::string standard_hours;

  bool operator==(const PayRate&) const = default;
};

// The file keeps even the numbers as texts. All come as stored, with their blanks.
struct Employee {
  std::string number;
  int mark = 0;  // the byte behind the number, whose meaning is the payroll edition's
  std::string last_name;
  std::string first_name;
  std::string middle_initial;
  std::array<std::string, 3> address;
  std::string social_security_number;
  Withholding federal;
  Withholding state;
  std::string pay_type;
  std::string salary;  // dollars
  std::array<PayRate, 3> rates;
  std::string commission_schedule;
  std::string hired;  // "MM/DD/YY"
  std::string terminated;
  std::string department;
  std::string phone;
  std::array<PayrollTotals, 3> to_date = {};  // month, quarter and year

  bool operator==(const Employee&) const = default;
};

// In the order of the file.
std::vector<Employee> ReadEmployees(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
