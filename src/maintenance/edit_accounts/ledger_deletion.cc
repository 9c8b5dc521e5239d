#include "maintenance/edit_accounts/ledger_deletion.h"

#include <algorithm>

#include "frame/dialogue.h"
#include "maintenance/edit_accounts/account_rules.h"
#include "maintenance/edit_accounts/saving.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kExplanationRow = 9;

std::string ExplainUse(Console& console, AccountUse use) {
  const bool configured = use == AccountUse::kConfiguration;
  const char* place = configured ? "company configuration." : "merchandise purchased prompts.";
  console.WriteLines(
      kExplanationRow, console.half_width() - 18,
      {"This  account  cannot be deleted at", "this time because it is used in the", place, "",
       "To  delete  this   account,  remove", "all  references  to  it  from   the", place});
  return std::string("Account is Used In ") +
         (configured ? "Company Configuration." : "Merchandise Purchased Prompts.");
}

Fault CheckAccountInUse(Frame& frame, const LedgerRecord& account) {
  Company& company = frame.company();
  if (account.number() == company.config().income_transfer_account) {
    return "Transfer Account Cannot Be Deleted";
  }
  if (const auto use = FindAccountUse(company.config(), company.account_list(), account.number())) {
    return ExplainUse(frame.console(), *use);
  }
  if (!account.forward.is_zero()) return "Account Balance Is Not Zero";
  return std::nullopt;
}

Fault CheckCustomerVendorInUse(Company& company, LedgerGroup group, int number) {
  if (group == LedgerGroup::kVendors) {
    if (!company.orders().OfVendor(number).empty()) return "Open Purchase Orders This Vendor";
  } else if (std::ranges::count(company.backorders().entries(), number, &Backorder::customer) !=
             0) {
    return "Backordered Items This Customer";
  }
  return std::nullopt;
}

}  // namespace

bool CheckJournalIsEmpty(Frame& frame, const LedgerSubject& subject) {
  if (frame.company().status().journal_entries == 0) return true;
  Console& console = frame.console();
  console.NormalColour();
  console.LocateAndClearLines(2, 0, 11);
  console.CentreText(6, subject.plural);
  console.WriteLines(7, console.half_width() - 16,
                     {"cannot    be   deleted  except", "immediately after `End-of-Period'."});
  console.ShowError("Journal Entries Have Been Made");
  console.ClearScreen();
  return false;
}

void DeleteLedgerRecord(Frame& frame, const LedgerSubject& subject, const LedgerRecord& record) {
  Console& console = frame.console();
  const int number = record.number();
  const bool has_address = ShowLedgerRecord(frame, subject, Function::kDelete, record).has_address;
  const Fault fault = subject.is_accounts()
                          ? CheckAccountInUse(frame, record)
                          : CheckCustomerVendorInUse(frame.company(), subject.group, number);
  if (fault) {
    console.ShowError(*fault);
    return console.ClearScreen();
  }

  const std::string named = subject.With(" " + Printed(number));
  const auto remove = [&](Company& company) {
    company.mutable_ledger().DeleteLedgerRecord(subject.group, number);
    if (has_address) company.mutable_addresses().ReleaseAddressRecord(record.address_record());
  };
  ShowLedgerPrompt(console, kLedgerColumn, " Delete " + named);
  const bool deleted = Confirm(console, kLedgerPromptRow + 1, kLedgerColumn, " OK? (Y/N) ") &&
                       SaveChange(frame, remove);
  ShowLedgerPrompt(console, kLedgerColumn, deleted ? named + " Deleted" : "");
}

}  // namespace quillon::edit_accounts
