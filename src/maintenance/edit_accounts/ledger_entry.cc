#include "maintenance/edit_accounts/ledger_entry.h"

#include "frame/dialogue.h"
#include "maintenance/edit_accounts/account_rules.h"
#include "maintenance/edit_accounts/ledger_form.h"
#include "maintenance/edit_accounts/saving.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kHighestPartyNumber = 9999;

// Gives the record the draft's address, or takes its address away.
void StoreAddress(Company& company, const LedgerDraft& draft, LedgerRecord& record) {
  int address = record.address_record();
  if (draft.has_address) {
    if (address == 0) address = company.mutable_addresses().AllocateAddressRecord();
    company.mutable_addresses().WriteAddressRecord(address, draft.address);
  } else if (address != 0) {
    company.mutable_addresses().ReleaseAddressRecord(address);
  }
  record.class_or_address = draft.has_address ? address : 0;
}

std::string SuggestedNumber(const Ledger& ledger, const LedgerSubject& subject) {
  if (subject.is_accounts()) return "";
  const int highest = ledger.HighestNumber(subject.group);
  return highest < kHighestPartyNumber ? std::to_string(highest + 1) : "";
}

Fault CheckNewNumber(const Ledger& ledger, const LedgerSubject& subject, int number) {
  const bool in_range =
      subject.is_accounts() ? number >= kLowestAccount && number <= kHighestAccount : number >= 1;
  if (!in_range) return subject.InvalidNumber();
  if (ledger.Contains(subject.group, number)) return subject.With(" Already Exists");
  return std::nullopt;
}

Field AskNewNumber(Frame& frame, const LedgerSubject& subject) {
  Console& console = frame.console();
  const Ledger& ledger = frame.company().ledger();
  StartScreen(frame, subject);
  console.SetFunctionKeys(KeyMode::kEndOnly);
  console.WriteAt(4, kLedgerColumn, " Adding New " + subject.With(""));
  ShowLedgerLabels(console, subject, Function::kAdd);
  console.WriteLines(
      kLedgerPromptRow, kLedgerColumn,
      {std::string(" Enter new ") + subject.lower_case + " number ", "", " or press "});
  console.WriteFunctionKey(1);
  return AskUntilValid(
      console,
      [&] {
        return console.EnterDigitsWithDefault(kLedgerNumberBox, SuggestedNumber(ledger, subject));
      },
      [&](const Field& field) { return CheckNewNumber(ledger, subject, field.number()); });
}

void AddLedgerRecord(Frame& frame, const LedgerSubject& subject, int number) {
  Console& console = frame.console();
  if (!frame.company().ledger().HasRoom()) return console.ShowError("Account Limit Exceeded");
  LedgerDraft draft;
  if (!EditLedgerDraft(console, subject, Function::kAdd, draft)) return;

  ShowLedgerPrompt(console, kLedgerColumn + 1, "Adding  " + subject.With(""));
  const auto& boundaries = frame.company().status().boundaries;
  const bool has_free_record = boundaries.back() > boundaries[Status::kFreeGroup];
  const bool files_grow = !has_free_record || draft.has_address;
  if (files_grow && !CheckDiskCapacity(frame, draft.has_address ? 2 : 1)) return;
  SaveChange(frame, [&](Company& company) {
    LedgerRecord record = {.key = KeyOf(number), .name = draft.name};
    if (subject.is_accounts()) {
      record.class_or_address = static_cast<int>(ClassOfAccount(number));
    } else {
      StoreAddress(company, draft, record);
    }
    company.mutable_ledger().InsertLedgerRecord(subject.group, record);
  });
}

}  // namespace

void AddLedgerRecords(Frame& frame, const LedgerSubject& subject) {
  while (true) {
    const Field number = AskNewNumber(frame, subject);
    if (number.exit == Exit::kEnd) break;
    if (number.is_entered()) AddLedgerRecord(frame, subject, number.number());
  }
  frame.console().ClearScreen();
}

void ChangeLedgerRecord(Frame& frame, const LedgerSubject& subject, LedgerRecord record) {
  Console& console = frame.console();
  LedgerDraft draft = ShowLedgerRecord(frame, subject, Function::kChange, record);
  const bool had_address = draft.has_address;
  const auto store = [&](Company& company) {
    record.name = draft.name;
    if (!subject.is_accounts()) StoreAddress(company, draft, record);
    company.mutable_ledger().WriteLedgerRecord(subject.group, record);
  };
  const bool changed = EditLedgerDraft(console, subject, Function::kChange, draft) &&
                       (had_address || !draft.has_address || CheckDiskCapacity(frame)) &&
                       SaveChange(frame, store);
  if (!changed) return console.ClearScreen();
  ShowLedgerPrompt(console, kLedgerColumn + 3, subject.With(" Changed"));
}

}  // namespace quillon::edit_accounts
