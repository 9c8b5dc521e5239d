#include "maintenance/edit_accounts/ledger_form.h"

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/dialogue.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kConfirmationRow = 14;

class LedgerForm {
 public:
  LedgerForm(Console& console, const LedgerSubject& subject, Function function, LedgerDraft& draft)
      : console_(console), subject_(subject), adding_(function == Function::kAdd), draft_(draft) {}

  bool Run() {
    Step step = Step::kName;
    while (step != Step::kConfirmed && step != Step::kAbandoned) step = Take(step);
    return step == Step::kConfirmed;
  }

 private:
  enum class Step { kName, kLine1, kLine2, kLine3, kConfirmation, kConfirmed, kAbandoned };

  Step Take(Step step);
  Step AskName();
  Step AskFirstLine();
  Step AskLaterLine(int line, Step back, Step next);
  Exit EnterAddressLine(int line);
  Step AskConfirmation();

  Console& console_;
  const LedgerSubject& subject_;
  const bool adding_;
  LedgerDraft& draft_;
};

LedgerForm::Step LedgerForm::Take(Step step) {
  switch (step) {
    case Step::kName: return AskName();
    case Step::kLine1: return AskFirstLine();
    case Step::kLine2: return AskLaterLine(1, Step::kLine1, Step::kLine3);
    case Step::kLine3: return AskLaterLine(2, Step::kLine2, Step::kConfirmation);
    default: return AskConfirmation();
  }
}

LedgerForm::Step LedgerForm::AskName() {
  ShowLedgerPrompt(console_, adding_ ? kLedgerColumn + 1 : kLedgerColumn + 3,
                   std::string("Enter new ") + subject_.lower_case + " name");
  const Field name = console_.EnterTextWithDefault(kLedgerNameBox, draft_.name);
  if (name.exit == Exit::kBack) return Step::kAbandoned;
  if (!name.is_entered() || name.text.empty()) return Step::kName;
  if (TrimBlanks(name.text).empty()) return Refuse(console_, "Invalid Name", Step::kName);
  draft_.name = name.text;
  return subject_.is_accounts() ? Step::kConfirmation : Step::kLine1;
}

LedgerForm::Step LedgerForm::AskFirstLine() {
  ShowAddress(console_, draft_.address);
  ShowLedgerPrompt(console_, kLedgerColumn, " Enter address line 1 or");
  console_.WriteAt(kLedgerPromptRow + 1, kLedgerColumn, " press ");
  console_.WriteFunctionKey(5);
  console_.Write(" for no address.");
  const Exit exit = EnterAddressLine(0);
  if (exit == Exit::kBack) return Step::kName;
  if (exit == Exit::kAccepted) return Step::kLine2;
  if (exit != Exit::kNoAddress) return Step::kLine1;

  draft_.has_address = false;
  ShowAddress(console_, {});
  console_.Locate(AddressBox(0).row, AddressBox(0).column);
  console_.WriteReverse(" NONE ");
  console_.LocateAndClearToBottom(kLedgerPromptRow);
  return Step::kConfirmation;
}

LedgerForm::Step LedgerForm::AskLaterLine(int line, Step back, Step next) {
  draft_.has_address = true;
  ShowLedgerPrompt(console_, kLedgerColumn, " Enter address line " + NumberText(line + 1));
  while (true) {
    const Exit exit = EnterAddressLine(line);
    if (exit == Exit::kBack) return back;
    if (exit == Exit::kAccepted) return next;
  }
}

// A line that is kept counts as accepted.
Exit LedgerForm::EnterAddressLine(int line) {
  console_.SetFunctionKeys(KeyMode::kAddress);
  const Field field = console_.EnterTextWithDefault(AddressBox(line), draft_.address[line]);
  console_.SetFunctionKeys(KeyMode::kEndOnly);
  if (!field.is_entered()) return field.exit;
  draft_.address[line] = field.text;
  return Exit::kAccepted;
}

LedgerForm::Step LedgerForm::AskConfirmation() {
  if (draft_.has_address) {
    ShowLedgerPrompt(console_, kLedgerColumn - 3, "This address will be stored on disk");
  }
  const int column = adding_ ? kLedgerColumn : kLedgerColumn + 2;
  if (Confirm(console_, kConfirmationRow, column, " OK? (Y/N) ")) return Step::kConfirmed;
  if (subject_.is_accounts()) return Step::kName;
  return draft_.has_address ? Step::kLine3 : Step::kLine1;
}

}  // namespace

bool EditLedgerDraft(Console& console, const LedgerSubject& subject, Function function,
                     LedgerDraft& draft) {
  return LedgerForm(console, subject, function, draft).Run();
}

}  // namespace quillon::edit_accounts
