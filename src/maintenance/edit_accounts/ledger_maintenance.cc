#include "maintenance/edit_accounts/ledger_maintenance.h"

#include "maintenance/edit_accounts/account_rules.h"
#include "maintenance/edit_accounts/ledger_deletion.h"
#include "maintenance/edit_accounts/ledger_entry.h"
#include "maintenance/edit_accounts/ledger_scroll.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kNumberRow = 22;

std::optional<LedgerRecord> AskRecord(Frame& frame, const LedgerSubject& subject,
                                      Function function) {
  Console& console = frame.console();
  while (true) {
    const Field field = AskRecordNumber(console, subject, kNumberRow, console.half_width() - 13);
    if (!field.is_entered()) return std::nullopt;
    const int number = field.number();
    if (function == Function::kDelete && subject.is_accounts() && number >= 1 &&
        number < kLowestAccount) {
      console.ShowError("Headings Cannot Be Deleted");
      continue;
    }
    const int key = KeyOfShownNumber(subject.group, number);
    if (auto record = frame.company().ledger().FindByKey(subject.group, key)) return record;
    console.ShowError(subject.InvalidNumber());
  }
}

void Perform(Frame& frame, const LedgerSubject& subject, Function function) {
  if (function == Function::kAdd) return AddLedgerRecords(frame, subject);
  if (function == Function::kScroll) return ScrollLedger(frame, subject);
  if (function == Function::kDelete && !CheckJournalIsEmpty(frame, subject)) return;

  const std::optional<LedgerRecord> record = AskRecord(frame, subject, function);
  if (!record) return;
  if (function == Function::kChange) return ChangeLedgerRecord(frame, subject, *record);
  if (function == Function::kDelete) return DeleteLedgerRecord(frame, subject, *record);
  ShowLedgerRecord(frame, subject, function, *record);
}

}  // namespace

void MaintainLedger(Frame& frame, const LedgerSubject& subject) {
  frame.console().ClearScreen();
  while (true) {
    const Field selection = AskSelection(frame, subject);
    if (!selection.is_entered()) return;
    if (const auto function = FunctionOf(selection)) Perform(frame, subject, *function);
  }
}

}  // namespace quillon::edit_accounts
