// The payroll edition's employees.
#include <cmath>

#include "editions/payroll.h"
#include "encoding/number_text.h"
#include "export/tables/extractors.h"

namespace quillon::tables {
namespace {

using editions::Employee;
using editions::PayrollTotals;

// The pointer to member names an amount without saying whose, so one entry serves the month, the
// quarter and the year.
struct TotalColumn {
  std::string_view name;
  Cents PayrollTotals::*amount;
};

// Each entry becomes three columns, in this order, so the 13 of them make 39. Hours and days are
// held as Cents like the money, which lets all of them be formatted alike.
constexpr TotalColumn kTotals[] = {
    {"Gross Pay", &PayrollTotals::gross_pay},
    {"Reported Tips", &PayrollTotals::reported_tips},
    {"Sick Pay", &PayrollTotals::sick_pay},
    {"Vacation Pay", &PayrollTotals::vacation_pay},
    {"Expense Reim", &PayrollTotals::reimbursements},
    {"Deductions", &PayrollTotals::deductions},
    {"Net Pay", &PayrollTotals::net_pay},
    {"Rate 1 Hours", &PayrollTotals::rate_1_hours},
    {"Rate 2 Hours", &PayrollTotals::rate_2_hours},
    {"Rate 3 Hours", &PayrollTotals::rate_3_hours},
    {"Tips Deemed Wages", &PayrollTotals::tips_deemed_wages},
    {"Sick Days", &PayrollTotals::sick_days},
    {"Vacation Days", &PayrollTotals::vacation_days},
};

// The edition stores these numbers as text; this makes a numeric cell of them.
Value Digits(std::string_view text) { return Real(ValueOfText(text)); }

// The text has at most eight decimals. Going by way of them keeps the half cent of "1.005", which
// as a real lies just below it.
Value Dollars(std::string_view text) {
  // For "1.005" the product is rounded to 100,500,000, and dividing by a million gives 100.5
  // cents, a true half for Cents::Round to settle. Multiplying by 100 directly could hand it
  // slightly less, and the cent would be lost.
  return FormatCents(Cents::Round(std::round(ValueOfText(text) * 1e8L) / 1e6L));
}

// `tax` is the prefix of the column names, so that two sets of terms can stand in one row without
// sharing a name.
void AddWithholding(Cells& cells, const std::string& tax, const editions::Withholding& terms) {
  cells.push_back({tax + " Exempt", Text(terms.exempt)});
  cells.push_back({tax + " Filing Status", Text(terms.filing_status)});
  cells.push_back({tax + " Exemptions", Digits(terms.exemptions)});
}

void AddPay(Cells& cells, const Employee& employee) {
  cells.push_back({"Pay Type", Text(employee.pay_type)});
  cells.push_back({"Salary Amount", Dollars(employee.salary)});
  int number = 0;
  for (const auto& [dollars, standard_hours] : employee.rates) {
    // The count goes up before it is used, so the first pair is "Rate 1 Rate" and "Rate 1 Standard
    // Hours".
    const std::string rate = "Rate " + std::to_string(++number);
    cells.push_back({rate + " Rate", Dollars(dollars)});
    cells.push_back({rate + " Standard Hours", Digits(standard_hours)});
  }
  cells.push_back({"Commission Schedule No.", Digits(employee.commission_schedule)});
}

void AddTotals(Cells& cells, const Employee& employee) {
  // The names are bound by position, so they must follow the order in which to_date holds its
  // periods. A swap would compile and put amounts under the wrong headings.
  const auto& [month, quarter, year] = employee.to_date;
  // The three periods of one total stand side by side: "Gross Pay MTD", "Gross Pay QTD" and "Gross
  // Pay YTD" come before the first column of tips.
  for (const auto& [name, amount] : kTotals) {
    cells.push_back({std::string(name) + " MTD", FormatCents(month.*amount)});
    cells.push_back({std::string(name) + " QTD", FormatCents(quarter.*amount)});
    cells.push_back({std::string(name) + " YTD", FormatCents(year.*amount)});
  }
}

Cells EmployeeCells(const Employee& employee) {
  // The employee number goes out as a number. The social security number, phone and department go
  // out as text, so leading zeros are not lost in a conversion.
  Cells cells = {
      {"Employee Number", Digits(employee.number)},
      {"Last Name", Text(employee.last_name)},
      {"First Name", Text(employee.first_name)},
      {"Middle Initial", Text(employee.middle_initial)},
      {"Address L1", Text(employee.address[0])},
      {"Address L2", Text(employee.address[1])},
      {"Address L3", Text(employee.address[2])},
      {"Social Security Number", Text(employee.social_security_number)},
      {"Phone", Text(employee.phone)},
      {"Date of Hire", Text(employee.hired)},
      {"Date of Termination", Text(employee.terminated)},
      {"Department Number", Text(employee.department)},
  };
  // The helpers append to the row, so the order of these calls is the order of the columns.
  AddWithholding(cells, "FIT", employee.federal);
  AddWithholding(cells, "SIT", employee.state);
  AddPay(cells, employee);
  AddTotals(cells, employee);
  return cells;
}

}  // namespace

Table ExportEmployees(Drives& drives, const CompanyId& id) {
  // A row needs nothing but the employee, so EmployeeCells is passed as it is, with nothing bound
  // in front.
  return Tabulate(editions::ReadEmployees(drives, id), EmployeeCells);
}

}  // namespace quillon::tables
