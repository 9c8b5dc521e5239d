/*
 * Decides whether the end-of-period or end-of-year command may run, from the company's status and
 * configuration. The command at the head of the queue selects the test. A refusal explains on the
 * screen which command has to be done first, and the result false tells the caller not to go on.
 */
#include "session/runner/period_guards.h"

namespace quillon::runner {
namespace {

constexpr int kGuardStep = 901;

void ShowRefusal(Console& console, int indent, std::initializer_list<std::string_view> lines,
                 std::string_view error) {
  console.NormalColour();
  console.WriteLines(5, console.half_width() - indent, lines);
  console.ShowError(error);
}

bool MayEndYear(Console& console, const Status& status) {
  // Only the state with nothing entered passes, so entries that have been posted still block the
  // year's end until the period has been closed.
  if (status.posting == Posting::kNothingEntered) return true;
  ShowRefusal(console, 18,
              {
                  "This procedure cannot be performed",
                  "because the  end-of-period command",
                  "has not been done since posting.",
                  "",
                  "You must execute the end-of-period",
                  "command  before   performing  this",
                  "procedure.",
              },
              "Must Execute End-of-Period");
  return false;
}

void ShowTransferPending(Console& console, const std::string& target) {
  // The lines are padded by hand for a three-character target such as G/A; a longer one would
  // upset their alignment.
  ShowRefusal(console, 18,
              {
                  "This procedure  cannot  be performed",
                  "because the  transfer to " + target + " command",
                  "has not been done.",
                  "",
                  "You must execute the transfer to " + target,
                  "command   before   performing   this",
                  "procedure.",
              },
              "Must Execute Transfer to " + target);
}

bool MayEndPeriod(Console& console, const Status& status, const Config& config) {
  // A transfer counts as complete only when its count equals the journal's: 100 transferred of 120
  // records is pending, 120 of 120 is not. Without the option in the configuration, the count is
  // ignored.
  const bool accounting_pending =
      config.Has(Option::kTransferToGeneralAccounting) &&
      status.transferred_to_general_accounting != status.journal_records;
  const bool receivables_pending = config.Has(Option::kTransferToReceivables) &&
                                   status.transferred_to_receivables != status.journal_records;
  // Both tests are made before returning, so an operator who owes both transfers is shown both
  // refusals, G/A first.
  if (accounting_pending) ShowTransferPending(console, "G/A");
  if (receivables_pending) ShowTransferPending(console, "A/R");
  if (accounting_pending || receivables_pending) return false;

  // Reached only when no transfer is pending, so with unposted entries as well the operator first
  // hears about the transfer.
  if (status.posting != Posting::kUnposted) return true;
  ShowRefusal(console, 19,
              {
                  " The   end-of-period command  cannot",
                  " be executed because journal entries",
                  " have  been made  but  have not been",
                  " posted.",
                  "",
                  " Post the I/C general ledger  before",
                  " performing   this   procedure.",
              },
              "Journal Entries Have Been Made");
  return false;
}

}  // namespace

bool CheckPeriodGuards(Frame& frame) {
  Company& company = frame.company();
  return AtStep(kGuardStep, [&] {
    // Every command other than end-of-year gets the period test, so this must be called only for
    // the two closing commands.
    return frame.queue().current().command == kEndOfYearCommand
               ? MayEndYear(frame.console(), company.status())
               : MayEndPeriod(frame.console(), company.status(), company.config());
  });
}

}  // namespace quillon::runner
