/*
 * Divides the invoice among accounts and takes its due date, in two small forms that Enter runs
 * one after the other. Backing out of the second starts the first again, and backing out of the
 * first returns to the caller. The answers go straight into the receipt through references, so its
 * amounts are replaced even when the result is false.
 */
#include "entry/receipts/totals.h"

#include <algorithm>

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/receipts/receipt_screen.h"
#include "frame/dialogue.h"

namespace quillon::receipts {
namespace {

constexpr int kFirstRow = 8;
constexpr int kAmountColumn = 43;
constexpr int kShownNameLength = 13;
constexpr std::string_view kDueLabel = "Enter due date (MM/DD/YY) ";
constexpr char kNotDue[] = "NONE";

// As it is shown.
std::optional<std::string> DueDateOf(const std::string& typed) {
  if (typed.empty()) return kNotDue;
  if (typed == kNotDue || typed == "ASAP") return typed;
  if (const std::optional<Date> date = CheckDateEntry(typed)) return date->text();
  return std::nullopt;
}

class Totals {
 public:
  Totals(Frame& frame, Receipt& receipt)
      : frame_(frame), console_(frame.console()), receipt_(receipt), amounts_(receipt.amounts) {}

  bool Enter() {
    console_.OfferFunctionKeys(KeyMode::kNone);
    do {
      if (!AllocatePromptAmounts()) return false;
    } while (!EnterDueDate());
    return true;
  }

 private:
  // The first amount is the inventory account's and is not prompted for. The list must have been
  // filled by AllocatePromptAmounts, or this would be -1.
  int prompts() const { return static_cast<int>(amounts_.size()) - 1; }
  // Leaves room for the inventory row, the prompts and the total: with 3 prompts, rows 8 to 11
  // hold accounts, row 12 the total, and the question stands at 13. Without prompts it stays at
  // 11, as with one.
  int question_row() const { return kFirstRow + std::max(prompts(), 1) + 2; }

  void ShowRow(int row, std::string_view label, Cents amount) {
    ShowLabelled(console_, row, kColumn, FitLeft(label, kAmountColumn - kColumn),
                 frame_.FormatAmount(amount));
  }

  void Show() {
    console_.LocateAndClearToBottom(kFirstRow);
    int row = kFirstRow;
    Cents total;
    for (const auto& [account, amount] : amounts_) {
      const LedgerRecord record =
          frame_.company().ledger().Require(LedgerGroup::kAccounts, account);
      ShowRow(row++, std::to_string(account) + " " + Slice(record.name, 0, kShownNameLength),
              amount);
      total += amount;
    }
    ShowRow(row, "Total Invoice", total);
  }

  bool AllocatePromptAmounts() {
    // Built anew on each pass, so amounts typed before backing out of the due date start again at
    // zero.
    amounts_ = {{frame_.company().config().inventory_account, receipt_.items_total()}};
    for (const int account : frame_.company().account_list().prompt_accounts) {
      // Account 0 marks an unused slot.
      if (account != 0) amounts_.push_back({account});
    }
    Show();
    if (prompts() == 0) return true;

    std::vector<FormField> fields;
    // `i` is captured by value because the field runs after the loop has ended.
    for (int i = 1; i <= prompts(); ++i) fields.emplace_back([this, i] { return AskAmount(i); });
    fields.emplace_back([this] { return Confirm(question_row(), "Y"); });
    return WalkFields(fields) == Move::kNext;
  }

  Move AskAmount(int prompt) {
    Cents& amount = amounts_[prompt].amount;
    // The prompt's index is also its distance from the first row, matching the rows that Show
    // draws: prompt 2 is at row 10.
    const Field field = console_.EnterNumberWithDefault({kFirstRow + prompt, kAmountColumn, 9},
                                                        frame_.FormatAmount(amount));
    if (!field.is_entered()) return MoveAfter(field);
    if (field.exit == Exit::kAccepted) amount = field.amount();
    Show();
    return Move::kNext;
  }

  Move Confirm(int row, std::string_view shown_default) {
    if (DemandYesNo(console_, row, kColumn, kAllOk, shown_default).is_yes()) return Move::kNext;
    console_.LocateAndClearLine(row);
    // A no leads back to the field before the question, not out of the form.
    return Move::kBack;
  }

  bool EnterDueDate() {
    return WalkFields({[this] { return AskDueDate(); },
                       [this] { return Confirm(question_row() + 1, ""); }}) == Move::kNext;
  }

  Move AskDueDate() {
    ShowLabelled(console_, question_row(), kColumn, kDueLabel);
    const Field field = console_.EnterCapitalsWithDefault(console_.Here(8), "");
    if (field.exit == Exit::kBack) return Move::kBack;
    const std::optional<std::string> due = DueDateOf(field.text);
    if (!due) return Refuse(console_, "Invalid Date", Move::kAgain);
    ShowLabelled(console_, question_row(), kColumn, kDueLabel, *due);
    // The operator sees NONE, while the receipt stores the text of an empty date, 00/00/00.
    receipt_.due = *due == kNotDue ? Date().text() : *due;
    return Move::kNext;
  }

  Frame& frame_;
  Console& console_;
  Receipt& receipt_;
  std::vector<AccountAmount>& amounts_;
};

}  // namespace

bool EnterTotals(Frame& frame, Receipt& receipt) { return Totals(frame, receipt).Enter(); }

}  // namespace quillon::receipts
