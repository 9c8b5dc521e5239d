/*
 * Draws account lines with their total, and takes the explanation that closes an entry. An
 * Explanation collects text below the account lines and asks for a confirmation, starting over
 * until the answer is yes or the operator backs out. Its rows are worked out from the number of
 * account lines on the screen, so the caller must pass how many are there now, not how many the
 * entry has.
 */
#include "entry/adjustments/entry_lines.h"

#include "entry/common/entry_frame.h"
#include "frame/dialogue.h"

namespace quillon::adjustments {
namespace {

constexpr int kTotalRow = 22;
constexpr int kTotalColumn = 43;
constexpr int kExplanationLength = 36;
constexpr int kMostExplanationLines = 2;
// Account lines on the screen and explanation lines together. With 15 account lines the first
// explanation line is taken, since 15 + 0 is below 16, and the second is refused, since 15 + 1 is
// not.
constexpr int kMostLinesInAll = 16;

class Explanation {
 public:
  Explanation(Frame& frame, int lines_shown, Cents total, SecondLineBack back)
      : frame_(frame),
        console_(frame.console()),
        lines_shown_(lines_shown),
        total_(total),
        back_(back) {}

  std::optional<std::vector<std::string>> Enter() {
    console_.OfferFunctionKeys(KeyMode::kNone);
    while (EnterLines()) {
      ClearFrom(next_row());
      if (DemandYesNo(console_, next_row(), kAccountColumn, "OK? (Y/N) ").is_yes()) return lines_;
      // EnterLines counts on from the lines held here, so an unconfirmed explanation must go
      // first.
      lines_.clear();
    }
    ClearFrom(prompt_row());
    return std::nullopt;
  }

 private:
  int count() const { return static_cast<int>(lines_.size()); }
  // One row is left free: three account lines fill rows 4 to 6, the prompt is on row 8 and the
  // text begins on row 9.
  int prompt_row() const { return kFirstLineRow + lines_shown_ + 1; }
  int next_row() const { return prompt_row() + 1 + count(); }

  void ClearFrom(int row) {
    console_.LocateAndClearToBottom(row);
    // Clearing to the bottom takes the total's row with it, so the total is drawn again.
    ShowEntryTotal(frame_, total_);
  }

  Field AskLine() {
    ShowLabelled(console_, prompt_row(), kAccountColumn, "Enter explanation below:");
    ClearFrom(next_row());
    return console_.EnterText({next_row(), kAccountColumn, kExplanationLength});
  }

  // Returns false if the operator backs out. In the general journal a lone blank on the first
  // line does that too.
  bool EnterLines() {
    const bool leaves_readily = back_ == SecondLineBack::kLeaves;
    while (count() < kMostExplanationLines) {
      const Field field = AskLine();
      // An empty line ends the explanation, which may have no lines at all.
      if (field.exit == Exit::kEmpty) break;
      if (field.exit == Exit::kBack && (lines_.empty() || leaves_readily)) return false;
      if (field.exit == Exit::kBlank && lines_.empty() && leaves_readily) return false;
      // Backspace in the second line gets here under kRestarts, and the explanation begins again
      // at its first line.
      if (field.exit != Exit::kAccepted) {
        lines_.clear();
      } else if (lines_shown_ + count() >= kMostLinesInAll) {
        console_.ShowError("Two Explanation Lines Allowed");
      } else {
        lines_.push_back(field.text);
      }
    }
    return true;
  }

  Frame& frame_;
  Console& console_;
  int lines_shown_;
  Cents total_;
  SecondLineBack back_;
  std::vector<std::string> lines_;
};

}  // namespace

Cents Total(std::span<const JournalLine> lines) {
  Cents total;
  for (const JournalLine& line : lines) total += line.amount;
  return total;
}

void ShowAccountLine(Frame& frame, int row, int name_column, const JournalLine& line) {
  Console& console = frame.console();
  ShowLabelled(console, row, kAccountColumn, "", std::to_string(line.account));
  console.WriteAt(row, name_column,
                  frame.company().ledger().NameOf(LedgerGroup::kAccounts, line.account));
  console.ShowValue({row, kAmountColumn}, frame.FormatAmount(line.amount));
}

void ShowEntryTotal(Frame& frame, Cents total) {
  ShowLabelled(frame.console(), kTotalRow, kTotalColumn, "Total ", frame.FormatAmount(total));
}

std::optional<std::vector<std::string>> EnterExplanation(Frame& frame, int lines_shown, Cents total,
                                                         SecondLineBack back) {
  return Explanation(frame, lines_shown, total, back).Enter();
}

}  // namespace quillon::adjustments
