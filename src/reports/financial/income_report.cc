/*
 * Prints the income statements that the current command's option asks for. PrintIncomeStatements
 * gathers the accounts once, has RequestOf turn the option into a list of departments, and for
 * each of them cuts out a Statement and gives it to a StatementPrinter. The statements go through
 * one Report, so its state is reset between them. Within a statement, section names, accounts and
 * sums ask MakeRoom first, which starts a new page with the full heading when they would not fit.
 */
#include "reports/financial/income_report.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/report.h"
#include "reports/financial/income_statement.h"
#include "reports/report_start.h"

namespace quillon::financial {
namespace {

// Options 1 to 9 are the departments of the same number. Option 10 is not to be confused with the
// department value 10, which is kConsolidated.
constexpr int kOptionOfDepartmentZero = 10;
constexpr int kConsolidatedOption = 11;
constexpr std::string_view kConsolidatedTitle = "Consolidated Statement";

constexpr int kColumnHeadsStart = 37;
constexpr int kCurrentEnd = 44;
constexpr int kCurrentPercentEnd = 49;
constexpr int kYearEnd = 66;
constexpr int kYearPercentEnd = 73;

class StatementPrinter {
 public:
  // An empty `subtitle` takes no line.
  StatementPrinter(Report& report, const Books& books, const Statement& statement,
                   std::string subtitle)
      : report_(report),
        books_(books),
        statement_(statement),
        subtitle_(std::move(subtitle)),
        income_(Total(kIncome)) {}

  void Print();

 private:
  Amounts Total(SectionNumber section) const { return statement_[section].Total(); }
  bool Has(SectionNumber section) const { return !statement_[section].accounts.empty(); }

  void PrintStatementHeader();
  void MakeRoom(int lines);
  void PrintSection(SectionNumber number);
  void PrintSum(const std::string& label, Amounts amounts, int lines = 2);
  void PrintAmounts(const std::string& label, Amounts amounts);
  void PrintRules(std::string_view rule);

  Report& report_;
  const Books& books_;
  const Statement& statement_;
  std::string subtitle_;
  // The constructor computes it from `statement_`, so it has to be declared after that member.
  Amounts income_;  // the base of every percent
};

std::string ResultLabel(const std::string& label, Amounts result) {
  // The current amount alone decides: -50 for the period is marked as a loss even if the year
  // stands at 900.
  return result.current.is_negative() ? label + " (Loss)" : label;
}

void StatementPrinter::Print() {
  // Income 1000, cost of sales 600 and expenses 250 give a gross of 400 and an operating result of
  // 150; other income 20 and other expenses 30 make it a net of 140. A section without accounts
  // counts as 0.
  const Amounts gross = income_ - Total(kCostOfSales);
  const Amounts operating = gross - Total(kExpenses);
  const Amounts net = operating + Total(kOtherIncome) - Total(kOtherExpenses);

  PrintStatementHeader();
  for (const SectionNumber section : {kBeforeHeadings, kIncome, kCostOfSales})
    PrintSection(section);
  // With only one of the two sections, the gross would say no more than the total just printed.
  if (Has(kIncome) && Has(kCostOfSales)) PrintSum("Gross Profit", gross);
  report_.AdvanceLine();

  PrintSection(kExpenses);
  if (Has(kExpenses)) PrintSum(ResultLabel("Operating Income", operating), operating);
  report_.AdvanceLine();

  PrintSection(kOtherIncome);
  PrintSection(kOtherExpenses);
  // The third line is for the closing rule, which would otherwise be parted from the net.
  PrintSum(ResultLabel("Net Income", net), net, 3);
  PrintRules("===========");
}

void StatementPrinter::PrintStatementHeader() {
  report_.StartPageHeading(books_.config.name);
  report_.OutputCentred(MarkedIfUnposted("Income Statement", books_.status));
  if (!subtitle_.empty()) report_.OutputCentred(subtitle_);
  report_.OutputCentred("Period Ending:  " + DateInWords(books_.status.posting_date));
  report_.AdvanceLine();
  report_.OutputReportLine(
      Line().PlaceText(kColumnHeadsStart, "Current    %     Year-To-Date     %"));
}

void StatementPrinter::MakeRoom(int lines) {
  // The check has to come ahead of a group's first line, since a new page can only start there
  // without splitting the group.
  if (report_.LacksRoomFor(lines)) PrintStatementHeader();
}

void StatementPrinter::PrintSection(SectionNumber number) {
  constexpr int kNameWidth = 30;
  if (!Has(number)) return;
  const Section& section = statement_[number];
  MakeRoom(2);
  report_.AdvanceLine();
  report_.OutputReportLine(FitLeft(section.name, kNameWidth));
  for (const StatementAccount& account : section.accounts) {
    MakeRoom(1);
    PrintAmounts("  " + account.name, account.amounts);
  }
  PrintSum(" Total " + section.name, section.Total());
}

void StatementPrinter::PrintSum(const std::string& label, Amounts amounts, int lines) {
  // `lines` counts the rule, the amounts and whatever the caller adds right below.
  MakeRoom(lines);
  PrintRules("-----------");
  PrintAmounts(label, amounts);
}

void StatementPrinter::PrintAmounts(const std::string& label, Amounts amounts) {
  // Each percent is taken of the income in the same column, so the period and the year have
  // different bases.
  report_.OutputReportLine(
      Line(label)
          .AlignTextRight(kCurrentEnd, FormatStatementAmount(amounts.current))
          .AlignTextRight(kCurrentPercentEnd, FormatPercent(amounts.current, income_.current))
          .AlignTextRight(kYearEnd, FormatStatementAmount(amounts.year))
          .AlignTextRight(kYearPercentEnd, FormatPercent(amounts.year, income_.year)));
}

void StatementPrinter::PrintRules(std::string_view rule) {
  report_.OutputReportLine(Line().AlignTextRight(kCurrentEnd, rule).AlignTextRight(kYearEnd, rule));
}

// Which statements an option stands for.
struct Request {
  std::string title;             // on the screen
  std::vector<int> departments;  // or kConsolidated
  bool names_department = true;
};

Request RequestOf(int option, std::vector<int> in_use) {
  if (option == kConsolidatedOption) return {std::string(kConsolidatedTitle), {kConsolidated}};
  if (option != kAllOptions) {
    const int department = option == kOptionOfDepartmentZero ? 0 : option;
    return {"Department" + NumberText(department), {department}};
  }
  // The statement of an only department would be the consolidated one over again.
  const bool several = in_use.size() > 1;
  // With departments 0, 1 and 3 in use the list becomes 0, 1, 3, 10. With 0 alone it becomes just
  // 10, and `several`, being false, leaves out the subtitle.
  if (!several) in_use.clear();
  in_use.push_back(kConsolidated);
  return {"All Departments", std::move(in_use), several};
}

std::string SubtitleOf(int department) {
  if (department == kConsolidated) return std::string(kConsolidatedTitle);
  return "Department #" + NumberText(department);
}

bool IsWithoutFigures(const Statement& statement) {
  return std::ranges::all_of(statement, &Amounts::is_zero, &Section::Total);
}

}  // namespace

void PrintIncomeStatements(Frame& frame, const Books& books) {
  const Statement all = GatherAccounts(books);
  const Request request = RequestOf(frame.queue().current().option, DepartmentsInUse(all));
  frame.ShowHeading("I/C - Income Statement - " + request.title);
  frame.console().ShowPleaseWait();
  Report report(frame);
  report.set_closing_text(frame.session().id_line());
  PrepareScreenForReport(frame.console());

  for (const int department : request.departments) {
    const Statement statement = StatementOf(all, department);
    // DepartmentsInUse also counts accounts without an amount, so a department on the list can
    // turn out to have nothing to print.
    if (IsWithoutFigures(statement)) continue;
    StatementPrinter printer(report, books, statement,
                             request.names_department ? SubtitleOf(department) : "");
    report.set_page_number(0);
    report.Print([&] { printer.Print(); });
    report.EndReportRun();
    // Only a flush gives up the remaining statements. Any other request is forgotten below, so
    // that it does not carry over to the next one on the same report.
    if (report.was_flushed()) return;
    report.keys().ForgetRequest();
  }
}

}  // namespace quillon::financial
