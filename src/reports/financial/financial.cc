/*
 * Sends the current queue entry to its financial report and says what runs next. Run prints one
 * statement and, if ContinueInPlace agrees, chains to FIN; RunSchedules instead loops in place,
 * with the Books it opened at the start.
 */
#include "reports/financial/financial.h"

#include "frame/continuation.h"
#include "platform/error.h"
#include "reports/financial/books.h"
#include "reports/financial/income_report.h"
#include "reports/financial/schedules.h"
#include "reports/financial/trial_balance.h"

namespace quillon::financial {
namespace {

constexpr int kIncomeStatements = 32;
constexpr int kTrialBalance = 33;
constexpr int kSchedules = 73;

}  // namespace

Successor Run(Frame& frame) {
  frame.session().set_item_index_loaded(false);
  const QueueEntry entry = frame.queue().current();
  // Leaves before the books are opened, since RunSchedules opens them and begins the main work
  // itself.
  if (entry.command == kSchedules) return RunSchedules(frame);

  const Books books = OpenBooks(frame.company());
  frame.BeginMainWork();
  switch (entry.command) {
    case kIncomeStatements: PrintIncomeStatements(frame, books); break;
    case kTrialBalance: PrintTrialBalance(frame, books); break;
    default: throw Error(ErrorNumber::kIllegalCall, "There is no statement " + entry.number_text());
  }
  if (!ContinueInPlace(frame.queue(), {kIncomeStatements, kTrialBalance})) return ExitToRunner();
  return ChainToProgram{"FIN"};
}

Successor RunSchedules(Frame& frame) {
  ShowScheduleTitle(frame, "Print Schedules");
  const Books books = OpenBooks(frame.company());
  frame.BeginMainWork();
  // The first command is already the current one, so ContinueInPlace is asked only after it has
  // been printed.
  do {
    PrintSchedules(frame, books);
  } while (ContinueInPlace(frame.queue(), {kSchedules}));
  frame.console().ClearScreen();
  return ExitToRunner();
}

}  // namespace quillon::financial
