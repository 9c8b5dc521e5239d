/*
 * Prints the chart's accounts with their balances under the chart's headings, and closes with the
 * sum of the balances. One callback, run by Report.Print, lets PrintAccounts go through the chart
 * and hands its total to PrintTotal. Both call MakeRoom before they write, and the page headings
 * come from there.
 */
#include "reports/financial/trial_balance.h"

#include <optional>
#include <string>

#include "encoding/number_text.h"
#include "frame/amounts.h"
#include "frame/report.h"
#include "reports/report_start.h"

namespace quillon::financial {
namespace {

constexpr int kHeadingColumn = 6;
constexpr int kNumberColumn = 9;
constexpr int kNameColumn = 15;
constexpr int kRuleColumn = 56;
constexpr int kPageNumberEnd = 65;
constexpr int kBalanceEnd = 66;

void MakeRoom(Report& report, const Books& books, int lines) {
  if (!report.LacksRoomFor(lines)) return;
  report.StartPageHeading(books.config.name);
  report.OutputCentred(MarkedIfUnposted("Trial Balance", books.status));
  report.OutputCentred(DateInWords(books.status.posting_date));
  report.OutputReportLine(
      Line().AlignTextRight(kPageNumberEnd, "Page" + NumberText(report.page_number())));
  report.OutputReportLine(Line().PlaceText(kHeadingColumn, std::string(60, '-')));
  if (report.destination() == Destination::kPlainPrinter) report.AdvanceLine();
}

// Returns the total.
Cents PrintAccounts(Report& report, const Books& books) {
  Cents total;
  // Empty rather than unset, so accounts ahead of the chart's first heading still get the blank
  // line and an empty heading line.
  std::optional<std::string> unprinted_heading = "";
  for (const LedgerRecord& record : books.Chart()) {
    if (record.is_heading()) {
      // A heading waits here until an account follows it. Of two headings in a row just the second
      // is printed, and one at the end of the chart is not printed.
      unprinted_heading = record.name;
      continue;
    }
    if (unprinted_heading) {
      // Three lines: the blank one, the heading and its first account, so a heading does not stand
      // alone at the foot of a page.
      MakeRoom(report, books, 3);
      report.AdvanceLine();
      report.OutputReportLine(Line().PlaceText(kHeadingColumn, *unprinted_heading));
      unprinted_heading.reset();
    }
    const Cents balance = record.forward + record.current;
    total += balance;
    MakeRoom(report, books, 1);
    report.OutputReportLine(Line()
                                .PlaceText(kNumberColumn, NumberText(record.number()))
                                .PlaceText(kNameColumn, record.name)
                                .AlignTextRight(kBalanceEnd, FormatAmountPrint(balance)));
  }
  return total;
}

void PrintTotal(Report& report, const Books& books, Cents total) {
  // Keeps both rules and the total on one page.
  MakeRoom(report, books, 3);
  report.OutputReportLine(Line().PlaceText(kRuleColumn, "----------"));
  report.OutputReportLine(Line()
                              .PlaceText(kHeadingColumn, "Total")
                              .AlignTextRight(kBalanceEnd, FormatAmountPrint(total)));
  report.OutputReportLine(Line().PlaceText(kRuleColumn, "=========="));
}

}  // namespace

void PrintTrialBalance(Frame& frame, const Books& books) {
  frame.ShowHeading("I/C - Trial  Balance: " + frame.company_id().display());
  frame.console().ShowPleaseWait();
  Report report(frame);
  report.set_closing_text(frame.session().id_line());
  PrepareScreenForReport(frame.console());
  // PrintAccounts is an argument here, so it runs to its end before PrintTotal prints its first
  // line.
  report.Print([&] { PrintTotal(report, books, PrintAccounts(report, books)); });
  report.EndReportRun();
}

}  // namespace quillon::financial
