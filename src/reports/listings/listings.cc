/*
 * Runs the inventory listing that the current queue entry asks for: SelectItems puts any questions
 * and returns items and passes, and PrintListing prints them. The report run is ended and control
 * goes back to the runner whether or not there was a selection to print.
 */
#include "reports/listings/listings.h"

#include "frame/report.h"
#include "reports/listings/catalogue.h"
#include "reports/listings/printer.h"
#include "reports/listings/selection.h"
#include "reports/report_start.h"

namespace quillon::listings {
namespace {

// The listings are wider than the other reports, and take this much out of the left margin.
constexpr int kMarginTaken = 3;

}  // namespace

Successor Run(Frame& frame) {
  frame.ShowHeading("I/C - Print Inventory: " + frame.company_id().display());
  frame.console().ShowPleaseWait();
  frame.company().config();
  frame.company().items();
  const Listing& listing = ListingOf(frame.queue().current());

  frame.BeginMainWork();
  ShowListingTitle(frame, listing);
  PrepareScreenForReport(frame.console());
  Report report(frame);
  report.set_closing_text(frame.session().id_line());
  // A left margin of 5 becomes 2, while one of 2 stays as it is, so the margin cannot go below
  // zero.
  if (report.left_margin() >= kMarginTaken) {
    report.set_left_margin(report.left_margin() - kMarginTaken);
  }
  if (const std::optional<Selection> selection = SelectItems(frame, listing)) {
    // The questions may have offered other function keys and moved the cursor, so both are set
    // again.
    PrepareScreenForReport(frame.console());
    report.PrintToOwnEnd([&] { PrintListing(frame, report, listing, *selection); });
  }
  report.EndReportRun();
  frame.session().set_item_index_loaded(false);
  return ExitToRunner();
}

}  // namespace quillon::listings
