/*
 * Runs the document command that is current in the queue. A table ties each command number to its
 * title, its print function and the kind of stock it prints on. Run sets up the report, calls that
 * function inside Report::Print with a Job shared by the dialogue and the printing, and turns the
 * outcome into the next program.
 */
#include "reports/documents/documents.h"

#include <algorithm>

#include "handover/document_area.h"
#include "platform/error.h"
#include "reports/documents/form_lists.h"
#include "reports/documents/form_run.h"
#include "reports/documents/label_run.h"

namespace quillon::documents {
namespace {

template <DocumentKind kKind>
Outcome PrintHandedOverForm(Job& job) {
  const Form form = FormOf(job.frame.company(), kKind, TakeOverDocument(job.frame.block(), kKind));
  Outcome outcome = Outcome::kRestart;
  // Each round passes a fresh copy of the form, so a restart drops the texts typed before and
  // begins again with the document as it was handed over.
  while (outcome == Outcome::kRestart) {
    ShowDocumentTitle(job);
    outcome = CompleteAndPrintForm(job, form, Source::kHandedOver);
  }
  return outcome;
}

enum class Stock { kForms, kLabels };

struct Command {
  int number;
  std::string_view title;
  Outcome (*print)(Job&);
  Stock stock;
  std::string_view entry_program = {};  // the one that has handed a document over
};

constexpr Command kCommands[] = {
    {11, "I/C - Enter  Purchase Orders: ", PrintHandedOverForm<DocumentKind::kPurchaseOrder>,
     Stock::kForms, "PRQ"},
    {12, "I/C - Enter Merchandise Purchased: ", PrintReceiptLabels, Stock::kLabels, "RCV"},
    {13, "I/C - Enter Invoice Register: ", PrintHandedOverForm<DocumentKind::kInvoice>,
     Stock::kForms, "SLI"},
    {27, "I/C - Print Purchase Orders: ", PrintOpenOrders, Stock::kForms},
    {28, "I/C - Print Price Labels: ", PrintPriceLabels, Stock::kLabels},
    {29, "I/C - Print Daily Invoices: ", PrintDailyInvoices, Stock::kForms},
};

// A number that is not in the table, such as 14, raises an error here, before any heading is
// shown.
const Command& FindCommand(const QueueEntry& entry) {
  const Command* command = std::ranges::find(kCommands, entry.command, &Command::number);
  if (command == std::end(kCommands)) {
    throw Error(ErrorNumber::kIllegalCall, "Command " + entry.number_text() + " has no document");
  }
  return *command;
}

// A form is wider than a report, and takes the columns from the margin.
int FormMargin(int report_margin) { return std::max(report_margin - 4, 1); }

}  // namespace

Successor Run(Frame& frame) {
  const Command& command = FindCommand(frame.queue().current());
  const std::string title = std::string(command.title) + frame.company_id().display();
  frame.ShowHeading(title);
  frame.console().ShowPleaseWait();
  frame.company().config();
  frame.company().ledger();
  frame.company().items();
  Report report(frame);
  report.set_left_margin(FormMargin(report.left_margin()));
  frame.BeginMainWork();

  Job job = {frame, report, title};
  // The callback hands its result out through this variable, which stays kEnd if the print
  // function does not return normally.
  Outcome outcome = Outcome::kEnd;
  report.Print([&] { outcome = command.print(job); });
  if (report.was_ended() && command.stock == Stock::kForms) report.EndReport();
  report.CloseReport();

  // Commands with an entry program go back to it whatever the outcome, so kFlush clears the queue
  // for 27 to 29 alone.
  if (!command.entry_program.empty()) return ChainToProgram{std::string(command.entry_program)};
  if (outcome == Outcome::kFlush) frame.queue().Clear();
  return ExitToRunner();
}

}  // namespace quillon::documents
