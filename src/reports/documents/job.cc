/*
 * Holds the steps that the form and label runs share: heading the screen, asking a yes-or-no
 * question on one row, printing an alignment pattern, and printing a document through to its
 * close.
 */
#include "reports/documents/job.h"

#include "frame/dialogue.h"
#include "reports/report_start.h"

namespace quillon::documents {

void ShowDocumentTitle(Job& job) {
  job.frame.ShowHeading(job.title);
  job.frame.console().OfferFunctionKeys(KeyMode::kEndOrFlush);
}

Field AskOnRow(Console& console, int row, std::string_view question,
               const std::function<bool(Exit)>& is_way_out) {
  console.LocateAndClearLine(row);
  Field answer;
  // Other keys ask again, so a caller that finds neither yes nor no knows that the field was left
  // by a way out.
  do {
    answer = AskYesNo(console, row, kFormColumn, question);
  } while (!answer.is_yes() && !answer.is_no() && !is_way_out(answer.exit));
  console.LocateAndClearLine(row);
  return answer;
}

Field AskOnRow(Console& console, int row, std::string_view question) {
  return AskOnRow(console, row, question,
                  [](Exit exit) { return exit == Exit::kBack || IsWayOut(exit); });
}

void PrintAlignmentPattern(Report& report, int column) {
  constexpr int kPatternLines = 5;
  report.set_line_count(0);
  report.AdvanceLine();
  for (int i = 0; i < kPatternLines; ++i) {
    report.OutputReportLine(Line().PlaceText(column, "*** INVENTORY  CONTROL ***"));
  }
}

bool PrintDocument(Job& job, const std::function<void()>& print) {
  PrepareScreenForReport(job.frame.console());
  print();
  // The report is closed before it is asked how it ended, so one that the operator has ended is
  // closed too.
  job.report.CloseReport();
  return !job.report.was_ended();
}

}  // namespace quillon::documents
