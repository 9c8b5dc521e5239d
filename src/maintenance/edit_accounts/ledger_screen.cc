#include "maintenance/edit_accounts/ledger_screen.h"

#include "encoding/number_text.h"
#include "maintenance/edit_accounts/account_rules.h"

namespace quillon::edit_accounts {

void ShowLedgerLabels(Console& console, const LedgerSubject& subject, Function function) {
  console.WriteLines(kLedgerNumberBox.row, kLedgerColumn,
                     {function == Function::kAdd ? " Number:" : " Number :", " Name:"});
  if (subject.is_accounts()) return;
  for (int line = 0; line < std::ssize(Address{}); ++line) {
    console.WriteAt(AddressBox(line).row, 17, " Address line" + NumberText(line + 1) + ":");
  }
}

void ShowAddress(Console& console, const Address& address) {
  for (int line = 0; line < std::ssize(address); ++line) {
    console.ShowValue(AddressBox(line), address[line]);
  }
}

LedgerDraft ShowLedgerRecord(Frame& frame, const LedgerSubject& subject, Function function,
                             const LedgerRecord& record) {
  Console& console = frame.console();
  LedgerDraft draft = {.name = record.name};
  if (!subject.is_accounts()) {
    draft.address = frame.company().addresses().ReadAddressRecord(record.address_record());
    draft.has_address = record.address_record() != 0;
  }
  StartScreen(frame, subject);
  console.WriteAt(3, kLedgerColumn + 2, Caption(subject, function));
  ShowLedgerLabels(console, subject, function);
  console.ShowValue(kLedgerNumberBox, std::to_string(ShownNumber(record)));
  console.ShowValue(kLedgerNameBox, draft.name);
  ShowAddress(console, draft.address);
  return draft;
}

void ShowLedgerPrompt(Console& console, int column, std::string_view text) {
  console.NormalColour();
  console.LocateAndClearToBottom(kLedgerPromptRow);
  console.WriteAt(kLedgerPromptRow, column, text);
}

}  // namespace quillon::edit_accounts
