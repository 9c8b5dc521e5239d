/*
 * Runs the screens of the company configuration on copies and stores them in one step at the end.
 * The account screens come first, then the company information and the options, which the operator
 * can move between. Returning early drops both copies, with all that the screens have written into
 * them.
 */
#include "maintenance/edit_accounts/configuration.h"

#include <algorithm>

#include "encoding/text.h"
#include "maintenance/edit_accounts/account_screens.h"
#include "maintenance/edit_accounts/company_screen.h"
#include "maintenance/edit_accounts/options_screen.h"
#include "maintenance/edit_accounts/saving.h"
#include "maintenance/edit_accounts/screens.h"

namespace quillon::edit_accounts {
namespace {

constexpr Subject kConfiguration = {EditOption::kConfiguration, " Company Configuration"};

// The configuration as the screens offer it: trimmed, and with exactly one costing method.
Config DraftOf(const Config& stored) {
  Config draft = stored;
  for (std::string& line : draft.mailing_address) line = TrimTrailingBlanks(line);
  for (std::string& line : draft.shipping_address) line = TrimTrailingBlanks(line);
  draft.telephone = TrimTrailingBlanks(stored.telephone);
  draft.tax_exempt_number = TrimTrailingBlanks(stored.tax_exempt_number);
  // Rewritten from the number that branches() gives, so the draft starts with plain digits.
  draft.branches_text = std::to_string(stored.branches());
  // With 0 departments the department screen would have no fields to walk.
  draft.departments = std::max(stored.departments, 1);
  draft.options_text.clear();
  draft.set_costing(stored.costing());
  // Read from the stored configuration, because the draft's own option text has just been cleared.
  // Options not in this list are not carried over.
  for (const Option option : {Option::kTransferToReceivables, Option::kTransferToGeneralAccounting,
                              Option::kTransferToPayables, Option::kNameOnForms}) {
    draft.Set(option, stored.Has(option));
  }
  return draft;
}

}  // namespace

void EditCompanyConfiguration(Frame& frame) {
  Config config = DraftOf(frame.company().config());
  AccountList list = frame.company().account_list();
  StartScreen(frame, kConfiguration);

  // The journal's entries must be posted to the accounts with which they were made.
  const bool accounts_may_change = frame.company().status().posting == Posting::kNothingEntered;
  if (accounts_may_change && !EditConfiguredAccounts(frame, config, list)) return;
  do {
    if (!EditCompanyInformation(frame.console(), config)) return;
  } while (!EditOptions(frame.console(), config));

  const bool saved = SaveChange(frame, [&](Company& company) {
    company.mutable_config() = config;
    company.mutable_account_list() = list;
  });
  // Run compares the stored password with the session's before it shows the menu again, so a new
  // password must reach the session too. After a failed save the old one still holds.
  if (saved) frame.session().set_password(config.password);
}

}  // namespace quillon::edit_accounts
