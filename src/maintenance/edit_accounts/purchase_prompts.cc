/*
 * Edits a list of ledger accounts in a loop of two steps: asking for one more account, and
 * confirming the list as it stands. PromptList works on its own copy of the stored array, so the
 * company's record changes only after the operator confirms, in one save. Run redraws the screen
 * from that copy before each step, so a step just changes the copy and names its successor.
 */
#include "maintenance/edit_accounts/purchase_prompts.h"

#include <algorithm>
#include <vector>

#include "encoding/text.h"
#include "frame/dialogue.h"
#include "maintenance/edit_accounts/saving.h"
#include "maintenance/edit_accounts/screens.h"

namespace quillon::edit_accounts {
namespace {

constexpr Subject kPrompts = {EditOption::kPurchasePrompts, " Merchandise Purchased Prompts"};
// Taken from the stored array, so the entry limit follows the record and the copy back into it
// cannot overrun.
constexpr int kMostPrompts = std::ssize(AccountList{}.prompt_accounts);
constexpr int kLowestExpense = 6000;
constexpr int kHighestExpense = 7999;
constexpr int kFirstRow = 4;
constexpr int kLeftColumn = 27;

class PromptList {
 public:
  explicit PromptList(Frame& frame);

  void Run();

 private:
  enum class Step { kEntry, kConfirmation, kDone };

  int count() const { return static_cast<int>(accounts_.size()); }
  int next_row() const { return kFirstRow + count(); }

  void ShowEntryNumber(int index);
  void ShowList();
  Step AskEntry();
  Step AskConfirmation();

  Frame& frame_;
  Console& console_;
  const Ledger& ledger_;
  std::vector<int> accounts_;
};

// Unused places at the end of the stored array are zero and are cut off, so that count() gives the
// accounts in use: 6100, 6200, 0, 0 becomes two entries.
PromptList::PromptList(Frame& frame)
    : frame_(frame), console_(frame.console()), ledger_(frame.company().ledger()) {
  const auto& stored = frame.company().account_list().prompt_accounts;
  accounts_.assign(stored.begin(), stored.end());
  while (!accounts_.empty() && accounts_.back() == 0) accounts_.pop_back();
}

void PromptList::Run() {
  console_.SetFunctionKeys(KeyMode::kEndOnly);
  for (Step step = Step::kEntry; step != Step::kDone;) {
    ShowList();
    step = step == Step::kEntry && count() < kMostPrompts ? AskEntry() : AskConfirmation();
  }
}

// Right-aligns the number so that its full stop falls in kLeftColumn: "1." starts in column 26 and
// "10." in column 25.
void PromptList::ShowEntryNumber(int index) {
  const std::string text = std::to_string(index + 1) + ".";
  console_.ShowValue({kFirstRow + index, kLeftColumn + 1 - Length(text)}, text);
}

void PromptList::ShowList() {
  StartScreen(frame_, kPrompts);
  for (int index = 0; index < count(); ++index) {
    ShowEntryNumber(index);
    console_.Write(Printed(accounts_[index]) +
                   ledger_.NameOf(LedgerGroup::kAccounts, accounts_[index]));
  }
}

PromptList::Step PromptList::AskEntry() {
  console_.WriteLines(next_row() + 1, console_.half_width() - 17,
                      {"Enter a G/L expense account number", "or press "});
  console_.WriteEnterKey();
  ShowEntryNumber(count());
  const Field field = console_.EnterDigits({next_row(), kLeftColumn + 2, 4});
  // Going back drops the last account and asks for that place again. On an empty list it leaves
  // without saving.
  if (field.exit == Exit::kBack) {
    if (accounts_.empty()) return Step::kDone;
    accounts_.pop_back();
    return Step::kEntry;
  }
  if (field.exit == Exit::kEmpty || field.exit == Exit::kEnd) return Step::kConfirmation;
  if (field.exit != Exit::kAccepted) return Step::kEntry;

  const int number = field.number();
  if (number < kLowestExpense || number > kHighestExpense ||
      !ledger_.Contains(LedgerGroup::kAccounts, number)) {
    return Refuse(console_, "Invalid Account Number", Step::kEntry);
  }
  accounts_.push_back(number);
  return Step::kEntry;
}

PromptList::Step PromptList::AskConfirmation() {
  console_.WriteAt(
      next_row() + 1, kLeftColumn,
      count() == 1 ? " There is 1 account." : " There are" + Printed(count()) + "accounts.");
  if (!Confirm(console_, next_row() + 2, kLeftColumn, " OK? (Y/N) ")) {
    // Without this a full list would send Run straight back to the confirmation, and the operator
    // could not change it.
    if (count() == kMostPrompts) accounts_.pop_back();
    return Step::kEntry;
  }
  SaveChange(frame_, [this](Company& company) {
    auto& stored = company.mutable_account_list().prompt_accounts;
    // Clearing the whole array first leaves zeros behind a shorter list, which the constructor
    // relies on to find its end.
    stored = {};
    std::ranges::copy(accounts_, stored.begin());
  });
  return Step::kDone;
}

}  // namespace

void EditPurchasePrompts(Frame& frame) { PromptList(frame).Run(); }

}  // namespace quillon::edit_accounts
