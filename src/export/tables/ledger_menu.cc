/*
 * Runs the screen on which the operator picks a ledger and gains access to it. Choose goes through
 * the option number, the edition's lock and the password, and starts again when the lock or the
 * password fails. The lock stays in lock_ after a ledger is returned, and last_option_ is offered
 * as the default next time. Choose does not draw the menu at first, so a caller must have shown
 * it.
 */
#include "export/tables/ledger_menu.h"

#include "editions/config.h"
#include "encoding/text.h"
#include "export/tables/company_form.h"
#include "frame/dialogue.h"

namespace quillon::tables {
namespace {

constexpr int kCompanyRow = 2;
constexpr int kFirstOptionRow = 9;
constexpr int kOptionColumn = 28;
constexpr int kPromptColumn = 21;
constexpr FieldBox kOptionField = {17, 56, 1};
constexpr FieldBox kPasswordField = {18, 56, 6};
constexpr int kNoticeRow = 20;

}  // namespace

void LedgerMenu::ShowLedgerMenu() {
  console_.Locate(kCompanyRow, 0);
  console_.ClearToScreenEnd();
  console_.HighlightColour();
  console_.CentreText(kCompanyRow,
                      "Company Code: " + CompanyId{request_.source_drive, request_.code}.display());
  console_.NormalColour();
  // Options count from 1 and the list from 0: the first ledger stands on row 9 as option 1.
  for (int i = 0; i < std::ssize(request_.ledgers); ++i) {
    console_.WriteAt(kFirstOptionRow + i, kOptionColumn,
                     std::to_string(i + 1) + "   " + request_.ledgers[i].title());
  }
}

void LedgerMenu::ShowFileBuilt(std::string_view ledger_name, const FilePath& file) {
  // Comes first, because it clears the screen from the company row down and would wipe out the
  // notice.
  ShowLedgerMenu();
  console_.WriteAt(kNoticeRow, kPromptColumn,
                   " " + std::string(ledger_name) + " Data is now in file " + file.text() + " ");
}

std::optional<LedgerSource> LedgerMenu::Choose() {
  while (true) {
    // The old lock must go before a new one is taken. If the same edition were chosen again,
    // replacing lock_ afterwards would release the lock file just acquired.
    ReleaseLock();
    const std::optional<LedgerSource> ledger = EnterLedgerOption();
    // The order matters: the configuration with the password is read only while the lock is held.
    // After a refusal the loop releases the lock and asks again.
    if (!ledger || (Lock(*ledger) && Admits(request_.CompanyOf(*ledger)))) return ledger;
  }
}

void LedgerMenu::ShowOptionPrompt() {
  console_.NormalColour();
  console_.WriteAt(kOptionField.row, kPromptColumn, "Enter option number or press ");
  console_.WriteFunctionKey(1);
  console_.Write(" ");
}

std::optional<LedgerSource> LedgerMenu::EnterLedgerOption() {
  while (true) {
    ShowOptionPrompt();
    const Field option = console_.EnterDigitsWithDefault(kOptionField, last_option_);
    // Removes the notice of the last file built, now that the operator has answered.
    console_.LocateAndClearLine(kNoticeRow, kPromptColumn);
    if (option.exit == Exit::kBack || option.exit == Exit::kEnd) return std::nullopt;
    if (option.number() >= 1 && option.number() <= std::ssize(request_.ledgers)) {
      // Only a valid number is remembered, so a mistyped one is not offered as the default.
      last_option_ = option.text;
      return request_.ledgers[option.number() - 1];
    }
    console_.ShowError("Invalid Option Number");
  }
}

bool LedgerMenu::Lock(const LedgerSource& ledger) {
  const CompanyId id = request_.CompanyOf(ledger);
  const bool locked = LockCompanyData(frame_, id, editions::InfoOf(ledger.edition).name,
                                      [this] { ShowExportTitle(console_, request_); });
  if (locked) lock_.emplace(frame_.drives(), id.LockFile());
  // Taking the lock may have redrawn the title through the callback above, so keys, menu, prompt
  // and option are put back whether or not it succeeded.
  console_.SetFunctionKeys(KeyMode::kEndOnly);
  ShowLedgerMenu();
  ShowOptionPrompt();
  console_.ShowValue(kOptionField, last_option_);
  return locked;
}

bool LedgerMenu::Admits(const CompanyId& id) {
  std::optional<std::string> password;
  try {
    password = editions::ReadEditionConfig(frame_.drives(), id).password;
  } catch (const Error&) {
    return Refuse(console_, "Unable To Read " + id.ConfigFile().text(), false);
  }
  // Without a password in the configuration the placeholder is expected, and an entry left empty
  // counts as the placeholder too.
  return EnterExportPassword(password.value_or(std::string(kPlaceholder)));
}

bool LedgerMenu::EnterExportPassword(std::string_view expected) {
  while (true) {
    console_.NormalColour();
    console_.WriteAt(kPasswordField.row, kPromptColumn, "Enter password ");
    console_.ShowValue(kPasswordField, kPlaceholder);
    const Field field = console_.EnterHidden(kPasswordField);
    if (field.exit == Exit::kEnd) continue;
    if (field.exit == Exit::kBack) break;
    // Only the entry is put into capitals, so the expected password must already be in capitals to
    // match.
    if (UpperCaseLetters(field.exit == Exit::kEmpty ? kPlaceholder : field.text) == expected) {
      return true;
    }
    console_.ShowError("Invalid Password");
  }
  console_.LocateAndClearLine(kPasswordField.row, kPromptColumn);
  return false;
}

}  // namespace quillon::tables
