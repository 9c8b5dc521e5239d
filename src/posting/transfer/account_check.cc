/*
 * Compares the accounts of the company with those that the target edition has. For a receivables
 * target it looks up a short list taken from the configuration; for other targets it walks whole
 * groups of the ledger. Each gap gets its own screen and adds to missing_, from which Run shows a
 * total and derives its answer. The check reads both sides and changes neither.
 */
#include "posting/transfer/account_check.h"

#include <set>
#include <string>
#include <vector>

#include "editions/config.h"
#include "editions/general_accounting.h"
#include "editions/receivables.h"
#include "encoding/number_text.h"
#include "posting/transfer/screens.h"

namespace quillon::transfer {
namespace {

// The accounts of an invoice's lines, and the one that takes the receipts.
std::vector<int> ReceivablesCheckList(Company& company) {
  // A zero ends the income accounts, so 4000, 4100, 0 yields those two, followed by sales tax and
  // cash. The last two are added without a test for zero.
  std::vector<int> accounts;
  for (const int account : company.account_list().income_accounts) {
    if (account == 0) break;
    accounts.push_back(account);
  }
  accounts.push_back(company.config().sales_tax_account);
  accounts.push_back(company.config().cash_account);
  return accounts;
}

// Serves for one check, since missing_ is not reset. It keeps a reference to the target, which
// must outlive it.
class AccountCheck {
 public:
  AccountCheck(Frame& frame, const CompanyId& target)
      : console_(frame.console()),
        drives_(frame.drives()),
        company_(frame.company()),
        target_(target),
        abbreviation_(Abbreviation(editions::EditionOf(target))) {}

  bool Run();

 private:
  void CheckGeneralAccounting();
  void CheckGroup(LedgerGroup group);
  void CheckReceivables();
  void ShowChecking();
  void ReportMissingAccount(int key, const std::string& name);
  void ReportMissingTotal();

  Console& console_;
  Drives& drives_;
  Company& company_;
  const CompanyId& target_;
  const std::string abbreviation_;
  int missing_ = 0;
};

bool AccountCheck::Run() {
  ShowChecking();
  if (editions::EditionOf(target_) == Edition::kReceivables) {
    CheckReceivables();
  } else {
    CheckGeneralAccounting();
  }
  // The total comes after the single reports, even when only one account is missing.
  if (missing_ > 0) ReportMissingTotal();
  return missing_ == 0;
}

void AccountCheck::CheckGeneralAccounting() {
  const editions::EditionConfig theirs = editions::ReadEditionConfig(drives_, target_);
  CheckGroup(LedgerGroup::kAccounts);
  // A control account of zero in the target's configuration counts as missing. There is no number
  // to show, so the key is 0.
  if (theirs.payables_account == 0) ReportMissingAccount(0, "Accounts Payable Control Account");
  if (theirs.receivables_account == 0) {
    ReportMissingAccount(0, "Accounts Receivable Control Account");
  }
  // Customers are compared here only if the company does not transfer to the receivables edition,
  // and vendors only if it does not transfer to payables.
  if (!company_.config().Has(Option::kTransferToReceivables)) CheckGroup(LedgerGroup::kCustomers);
  if (!company_.config().Has(Option::kTransferToPayables)) CheckGroup(LedgerGroup::kVendors);
}

void AccountCheck::CheckGroup(LedgerGroup group) {
  const std::set<int> keys = editions::ReadLedgerKeys(drives_, target_, group);
  // A group fills consecutive positions: from 41 with a count of 3, the last is 43. An empty group
  // puts the last before the first, and the loop does not run.
  const int first = company_.status().boundaries[static_cast<int>(group)];
  const int last = first + company_.ledger().count(group) - 1;
  for (int position = first; position <= last; ++position) {
    ShowTransferStatus(console_, position, last);
    const LedgerRecord record = company_.ledger().ReadLedgerRecord(position);
    // Both sides are compared by key, not by account number, so headings are checked as well.
    if (!keys.contains(record.key)) ReportMissingAccount(record.key, record.name);
  }
}

void AccountCheck::CheckReceivables() {
  const std::set<int> theirs = editions::ReadReceivablesAccounts(drives_, target_);
  const std::vector<int> accounts = ReceivablesCheckList(company_);
  // Sales tax and cash are in the list in every case, so this is at least 1.
  const int last = static_cast<int>(accounts.size()) - 1;
  for (int place = 0; place <= last; ++place) {
    ShowTransferStatus(console_, place, last);
    const int account = accounts[place];
    if (theirs.contains(account)) continue;
    // The report takes a key, while the lookup of the name takes the account number, hence the
    // conversion for one and not the other.
    ReportMissingAccount(KeyOf(account), company_.ledger().NameOf(LedgerGroup::kAccounts, account));
  }
}

void AccountCheck::ShowChecking() {
  ClearFrom(console_);
  console_.ShowNotice(console_.message_row(), " Checking Account Consistency ");
}

// By key, since a heading's number ends in a half.
void AccountCheck::ReportMissingAccount(int key, const std::string& name) {
  // A key is twice the number: 8001 stands for 4000.5 and 8000 for 4000. The division below must
  // be in floating point, or the half would be lost.
  ++missing_;
  ClearFrom(console_);
  console_.WriteLines(kTopRow, TextColumn(console_),
                      {
                          "The following account number  appears",
                          "in the I/C edition but is not present",
                          "in the " + abbreviation_ + " edition. This account must",
                          "be added to  the  " + abbreviation_ + "  edition before",
                          "transfer can be performed.",
                          "",
                          " " + SingleText(static_cast<float>(key) / 2) + " " + name,
                          "",
                          "Before proceeding  note  this account",
                          "number.",
                      });
  console_.ShowError("Missing " + abbreviation_ + " Account");
  // Clears the report and puts the notice back for the rest of the scan, so it has to follow the
  // error.
  ShowChecking();
}

void AccountCheck::ReportMissingTotal() {
  ClearFrom(console_);
  console_.WriteLines(kTopRow, TextColumn(console_),
                      {
                          "The scan identified a total of  " + NumberText(missing_),
                          "accounts missing in the " + abbreviation_ + " edition.",
                          "",
                          "The  accounts  must be  added  to the",
                          abbreviation_ + " edition  before  transfer  can be",
                          "performed.",
                      });
  console_.ShowError("Missing " + abbreviation_ + " Accounts");
}

}  // namespace

bool CheckAccountConsistency(Frame& frame, const CompanyId& target) {
  return AccountCheck(frame, target).Run();
}

}  // namespace quillon::transfer
