/*
 * Takes the lines of a general journal entry, each an account and then its amount, until they add
 * up to zero and the operator has explained and confirmed them. GeneralJournal moves between steps
 * that each return the next one, and writes straight into the caller's Entry. A line joins the
 * entry as soon as its account is valid, still without an amount, so AskAmount must either fill it
 * or drop it.
 */
#include "entry/adjustments/general_journal.h"

#include "entry/adjustments/entry_lines.h"
#include "entry/common/entry_frame.h"
#include "frame/dialogue.h"

namespace quillon::adjustments {
namespace {

// With one explanation line these make 13, under the 16 that entry_lines.cc allows, so there is
// room for a second explanation line.
constexpr int kMostLines = 12;
constexpr Cents kHighestAmount{999'999'999};
constexpr int kNameColumn = 20;
constexpr int kAccountLength = 4;
constexpr int kAmountLength = 10;

class GeneralJournal {
 public:
  GeneralJournal(Frame& frame, Entry& entry)
      : frame_(frame), console_(frame.console()), entry_(entry), lines_(entry.lines) {}

  Exit Run() {
    Step step = Step::kAccount;
    while (step != Step::kDone) {
      if (step == Step::kAccount) step = AskAccount();
      if (step == Step::kAmount) step = AskAmount();
      if (step == Step::kExplanation) step = AskExplanation();
    }
    return exit_;
  }

 private:
  enum class Step { kAccount, kAmount, kExplanation, kDone };

  int count() const { return static_cast<int>(lines_.size()); }

  Field EnterAccount() {
    const int row = kFirstLineRow + count();
    console_.LocateAndClearToBottom(row);
    ShowEntryTotal(frame_, Total(lines_));
    console_.OfferFunctionKeys(lines_.empty() ? KeyMode::kEndOrFlush : KeyMode::kNone);
    ShowLabelled(console_, row + 1, kAccountColumn, "Enter account number");
    Field field = console_.EnterDigits({row, kAccountColumn, kAccountLength});
    console_.LocateAndClearLine(row + 1);
    return field;
  }

  Step AskAccount() {
    const Field field = EnterAccount();
    // Before there is a first line, leaving the field leaves the whole entry, and the caller gets
    // the exit.
    if (lines_.empty() && !field.is_entered()) {
      exit_ = field.exit;
      return Step::kDone;
    }
    // Returns to the last complete line, whose amount can then be changed.
    if (field.exit == Exit::kBack) return Step::kAmount;
    if (field.exit == Exit::kEmpty && !lines_.empty()) {
      // Amounts of 500.00 and -500.00 add up to zero and may go on; 500.00 and -499.99 may not.
      if (Total(lines_).is_zero()) return Step::kExplanation;
      return Refuse(console_, "Balance Must Be Zero", Step::kAccount);
    }
    // Checked after the exits above, so that a full entry can still be ended or corrected.
    if (count() == kMostLines) return Refuse(console_, "Too Many Entries", Step::kAccount);
    const int account = field.number();
    if (account < kLowestAccount ||
        !frame_.company().ledger().Contains(LedgerGroup::kAccounts, account)) {
      return Refuse(console_, "Invalid Account Number", Step::kAccount);
    }
    lines_.push_back({.account = account});
    return Step::kAmount;
  }

  // Of the last line.
  Step AskAmount() {
    JournalLine& line = lines_.back();
    const int row = kFirstLineRow + count() - 1;
    console_.OfferFunctionKeys(KeyMode::kNone);
    ShowAccountLine(frame_, row, kNameColumn, line);
    const Field field = console_.EnterNumber({row, kAmountColumn, kAmountLength});
    if (field.exit == Exit::kBack) {
      lines_.pop_back();
      return Step::kAccount;
    }
    // Leaving the field without a new amount keeps the one there is: zero on a new line, which is
    // refused, or the earlier amount on a line returned to.
    const Cents amount = field.exit == Exit::kAccepted ? field.amount() : line.amount;
    if (amount.is_zero() || Abs(amount) > kHighestAmount) {
      return Refuse(console_, "Invalid Amount", Step::kAmount);
    }
    line.amount = amount;
    ShowAccountLine(frame_, row, kNameColumn, line);
    return Step::kAccount;
  }

  Step AskExplanation() {
    const auto explanation =
        EnterExplanation(frame_, count(), Total(lines_), SecondLineBack::kLeaves);
    if (!explanation) return Step::kAccount;
    entry_.explanation = *explanation;
    return Step::kDone;
  }

  Frame& frame_;
  Console& console_;
  Entry& entry_;
  std::vector<JournalLine>& lines_;
  Exit exit_ = Exit::kAccepted;
};

}  // namespace

Exit EnterGeneralJournalLines(Frame& frame, Entry& entry) {
  return GeneralJournal(frame, entry).Run();
}

}  // namespace quillon::adjustments
