/*
 * Prints the journal that the current queue entry asks for, then goes on with further journal
 * commands for as long as the queue offers them. MapJournalCommand finds the command's titles and
 * print function in one table, and PrintJournal gives each journal a Report and a Listing of its
 * own.
 */
#include "reports/journals/journals.h"

#include <algorithm>

#include "frame/continuation.h"
#include "platform/error.h"
#include "reports/journals/general_journal.h"
#include "reports/journals/registers.h"
#include "reports/report_start.h"

namespace quillon::journals {
namespace {

struct Command {
  int number;
  std::string_view screen_title;
  std::string_view page_title;
  void (*print)(Listing&);
};

// A command added here must join the list in Run too, or it is not printed in the same run as the
// one before it.
constexpr Command kCommands[] = {
    {21, "I/C - Print Cash Receipts: ", "I/C-Cash  Receipts", PrintCashReceipts},
    {22, "I/C - Print Merchandise Purchased: ", "I/C-Merchandise  Purchased", PrintPurchases},
    {23, "I/C - Print Invoice  Register: ", "I/C-Invoice Register", PrintInvoiceRegister},
    {24, "I/C - Print General Journal: ", "I/C-General  Journal", PrintGeneralJournal},
    {26, "I/C - Print Mdse. Purchased  (Due Date): ", "I/C-Merchandise Purchased  By Due Date",
     PrintPurchasesByDueDate},
};

// Shows the title of the current command, and returns the command.
const Command& MapJournalCommand(Frame& frame) {
  const QueueEntry entry = frame.queue().current();
  const Command* command = std::ranges::find(kCommands, entry.command, &Command::number);
  if (command == std::end(kCommands)) {
    // Thrown before ShowHeading, so an unknown command does not change the title on the screen.
    throw Error(ErrorNumber::kIllegalCall, "There is no journal " + entry.number_text());
  }
  frame.ShowHeading(std::string(command->screen_title) + frame.company_id().display());
  return *command;
}

// Whether the operator has typed ahead to end the report before it has begun.
bool IsCalledOff(Frame& frame) {
  OperatorKeys keys(frame);
  return !keys.RunUnlessEnded([&] { keys.CheckOperatorKeys(); });
}

void PrintJournal(Frame& frame, const Command& command) {
  PrepareScreenForReport(frame.console());
  Report report(frame);
  report.set_closing_text(frame.session().id_line());
  Listing listing(frame, report, command.page_title);
  report.Print([&] { command.print(listing); });
  report.EndReportRun();
}

}  // namespace

Successor Run(Frame& frame) {
  const Command& first = MapJournalCommand(frame);
  // The results go unused: the two calls stand for their effects alone, ahead of BeginMainWork.
  frame.company().config();
  frame.company().ledger();
  frame.BeginMainWork();
  // Keys typed ahead can call off the first journal alone; the loop below still looks at the
  // queue.
  if (!IsCalledOff(frame)) PrintJournal(frame, first);
  while (ContinueInPlace(frame.queue(), {21, 22, 23, 24, 26})) {
    PrintJournal(frame, MapJournalCommand(frame));
  }
  frame.console().ClearScreen();
  return ExitToRunner();
}

}  // namespace quillon::journals
