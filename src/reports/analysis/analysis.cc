/*
 * Prints the sales analyses that the current queue entry asks for, one report each. An analysis
 * first ranks every seller while the screen shows the progress, then sorts the small ranking
 * entries, and only then prints. The entries hold just a margin and a pointer, and the ranking's
 * own `seller` function turns the pointer into the figures for a line. This lets one printing
 * routine serve items, categories and departments alike.
 */
#include "reports/analysis/analysis.h"

#include <iterator>
#include <string>
#include <string_view>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/amounts.h"
#include "frame/continuation.h"
#include "frame/report.h"
#include "reports/analysis/ranking.h"
#include "reports/columns.h"
#include "reports/heapsort.h"
#include "reports/report_start.h"

namespace quillon::analysis {
namespace {

using enum Edge;

constexpr int kSalesAnalysis = 34;

constexpr int kFirstBodyRow = 2;
constexpr int kStatusRow = 19;
constexpr int kSortNoticeRow = 22;
constexpr int kSortNoticeColumn = 23;

constexpr int kPageNumberEnd = 65;
constexpr int kLinesPerSeller = 3;

struct Analysis {
  std::string_view title;
  std::string_view head;
  Ranking (*rank)(Company&, const Progress&);
};

// The order of the rows fixes the option numbers: option 1 is the first row, so Run subtracts 1 to
// find it.
constexpr Analysis kAnalyses[] = {
    {"By Item Number", "Item #  Description", RankItems},
    {"By Category", "Category Code      ", RankCategories},
    {"By Department", "Department         ", RankDepartments},
};

void ShowTitle(Frame& frame) {
  frame.ShowHeading("I/C - Sales Analysis: " + frame.company_id().display());
  frame.console().ShowPleaseWait();
}

void ShowProgress(Console& console, int done, int total) {
  const std::string all = NumberText(total);
  // Padding to the length of the total keeps the text equally wide, so each centred redraw covers
  // the one before.
  console.CentreText(kStatusRow, " Status " + PadLeft(NumberText(done), Length(all)) + " :" + all);
}

Ranking RankAndSort(Frame& frame, Report& report, const Analysis& analysis) {
  Console& console = frame.console();
  const int total = frame.company().items().count();
  // The ranking calls this after each item. The operator's keys are checked here because the whole
  // item file is gone through before the first line is printed.
  Ranking ranking = analysis.rank(frame.company(), [&](int done) {
    ShowProgress(console, done, total);
    report.keys().CheckOperatorKeys();
  });

  console.LocateAndClearToBottom(kFirstBodyRow);
  console.Locate(kSortNoticeRow, kSortNoticeColumn);
  console.ShowBlinking("Sorting Tables - Please Stand By");
  // Only margins and pointers are moved, not the sellers themselves.
  SortKeys(ranking.entries);
  console.LocateAndClearLine(kSortNoticeRow);
  return ranking;
}

void PrintAnalysisHeading(Company& company, Report& report, const Analysis& analysis) {
  const Status& status = company.status();
  report.StartPageHeading(company.config().name);
  report.OutputCentred(
      MarkedIfUnposted("I/C-Sales Analysis " + std::string(analysis.title), status));
  report.OutputCentred(UpperCaseLetters(DateInWords(status.posting_date)));
  report.OutputReportLine(
      Line().AlignTextRight(kPageNumberEnd, "Page" + NumberText(report.page_number())));
  report.AdvanceLine();
  report.OutputReportLine(Line().PlaceText(26, "PTD                PTD          PTD        PTD"));
  report.OutputReportLine(Line().PlaceText(26, "YTD                YTD          YTD        YTD"));
  report.OutputReportLine(
      Line(analysis.head).Append("     Turns              Cost         Sales     Margin"));
  report.OutputReportLine(std::string(Line::kWidth, '-'));
  report.AdvanceLine();
}

// Serves for both lines of a seller: the period with label and description, and the year with
// these two left blank.
Line SalesLine(std::string_view label, std::string_view description, const Sales& sales) {
  return InColumns({
      {kStartsAt, 1, label},
      {kStartsAt, 9, description},
      {kStartsAt, 26, NumberText(sales.turns)},
      {kStartsAt, 33, FormatAmountPrint(sales.cost)},
      {kStartsAt, 48, FormatAmountPrint(sales.amount)},
      {kStartsAt, 70, NumberText(Margin(sales))},
  });
}

// The best margin comes first.
void AnalyseSales(Frame& frame, Report& report, const Analysis& analysis) {
  const Ranking ranking = RankAndSort(frame, report, analysis);
  PrintAnalysisHeading(frame.company(), report, analysis);
  // The sort leaves the lowest margin in front, so the entries are read from the back: -5, 12 and
  // 40 print as 40, 12, -5. The margin ranked is that of the year, although the period is printed
  // first.
  for (auto entry = ranking.entries.rbegin(); entry != ranking.entries.rend(); ++entry) {
    // Checked before a seller is begun, so that its period line, year line and blank line stay on
    // one page.
    if (report.LacksRoomFor(kLinesPerSeller))
      PrintAnalysisHeading(frame.company(), report, analysis);
    const Seller seller = ranking.seller(entry->pointer);
    report.OutputReportLine(SalesLine(seller.label, seller.description, seller.period));
    report.OutputReportLine(SalesLine("", "", seller.year));
    report.AdvanceLine();
  }
}

}  // namespace

Successor Run(Frame& frame) {
  ShowTitle(frame);
  frame.company().config();
  frame.session().set_item_index_loaded(false);
  // Without items there is nothing to rank, so the run ends before the main work begins and no
  // report is opened.
  if (frame.company().items().count() == 0) return ExitToRunner();

  frame.BeginMainWork();
  // Kept for the whole run, as its option is needed again after the loop.
  const QueueEntry entry = frame.queue().current();
  for (const int option : OptionsOf(entry, std::ssize(kAnalyses))) {
    ShowTitle(frame);
    Report report(frame);
    report.set_closing_text(frame.session().id_line());
    PrepareScreenForReport(frame.console());
    report.Print([&] { AnalyseSales(frame, report, kAnalyses[option - 1]); });
    report.EndReportRun();
    // A flush drops the analyses still to come as well, not just the current one.
    if (report.was_flushed()) break;
  }
  // Only a run of a single option may continue in place, by chaining to this same program. After
  // all options control goes back to the runner.
  if (entry.option != kAllOptions && ContinueInPlace(frame.queue(), {kSalesAnalysis})) {
    return ChainToProgram{"ANA"};
  }
  return ExitToRunner();
}

}  // namespace quillon::analysis
