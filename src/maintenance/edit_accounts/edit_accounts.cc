/*
 * Runs the menu for editing accounts: it shows the choices, carries out the chosen one and returns
 * to the menu. The loop ends when the operator chooses to copy or to leave, which
 * LeaveEditAccounts handles, or when the password check fails, which leads to ExitToRunner.
 */
#include "maintenance/edit_accounts/edit_accounts.h"

#include "frame/edit_accounts_menu.h"
#include "maintenance/edit_accounts/configuration.h"
#include "maintenance/edit_accounts/item_maintenance.h"
#include "maintenance/edit_accounts/ledger_maintenance.h"
#include "maintenance/edit_accounts/purchase_prompts.h"

namespace quillon::edit_accounts {
namespace {

bool CheckStoredPassword(Frame& frame) {
  // Read from the company at each call, since the configuration screens may have replaced it since
  // the last round. A stored kNoPassword lets any session through.
  const std::string& stored = frame.company().config().password;
  if (stored == kNoPassword || stored == frame.session().password()) return true;
  frame.console().ShowError("Invalid Password");
  return false;
}

}  // namespace

Successor Run(Frame& frame) {
  frame.console().ShowPleaseWait();
  frame.BeginMainWork();
  // Checked before each showing of the menu, not just on entry.
  while (CheckStoredPassword(frame)) {
    switch (const EditOption option = EditAccountsMenu(frame, MenuOwner::kEditAccounts)) {
      case EditOption::kAccounts: MaintainLedger(frame, kAccounts); break;
      case EditOption::kConfiguration: EditCompanyConfiguration(frame); break;
      case EditOption::kCustomers: MaintainLedger(frame, kCustomers); break;
      case EditOption::kVendors: MaintainLedger(frame, kVendors); break;
      case EditOption::kPurchasePrompts: EditPurchasePrompts(frame); break;
      case EditOption::kItems: MaintainItems(frame); break;
      case EditOption::kCopy:
      case EditOption::kNone: return LeaveEditAccounts(frame, option);
    }
  }
  return ExitToRunner();
}

}  // namespace quillon::edit_accounts
