/*
 * Builds a journal entry out of stock adjustments; the two dialogues differ only in the Counting
 * they pass on. Items are gathered in a PendingAdjustments, then turned into lines, shown and
 * explained. Backing out of the explanation returns to the items with the adjustments kept.
 */
#include "entry/adjustments/stock_entry.h"

#include "entry/adjustments/entry_lines.h"
#include "entry/adjustments/item_screen.h"

namespace quillon::adjustments {
namespace {

constexpr int kMostItems = 21;
constexpr int kNameColumn = 16;

// Lines that leave no room for the explanation are shown in two turns. Returns how many remain
// on the screen.
int ShowAdjustmentSummary(Frame& frame, std::span<const JournalLine> lines) {
  Console& console = frame.console();
  console.OfferFunctionKeys(KeyMode::kNone);
  console.LocateAndClearToBottom(kFirstLineRow);
  int shown = 0;
  for (const JournalLine& line : lines) {
    // Twenty lines are shown as 17 and then 3, and 3 is returned.
    if (shown == kMostLinesShown) {
      console.ShowMessage("More Accounts Follow");
      console.LocateAndClearToBottom(kFirstLineRow);
      shown = 0;
    }
    ShowAccountLine(frame, kFirstLineRow + shown++, kNameColumn, line);
  }
  return shown;
}

// Returns false if the operator backs out of the explanation.
bool CompleteEntry(Frame& frame, const PendingAdjustments& pending, Entry& entry) {
  entry = {.lines = pending.lines(), .items = pending.items()};
  const int shown = ShowAdjustmentSummary(frame, entry.lines);
  // Without lines there is nothing to explain or confirm, but the entry still carries its items to
  // the save.
  if (shown == 0) return true;
  const auto explanation =
      EnterExplanation(frame, shown, Total(entry.lines), SecondLineBack::kRestarts);
  if (explanation) entry.explanation = *explanation;
  return explanation.has_value();
}

Exit EnterStockEntry(Frame& frame, Counting counting, Entry& entry) {
  PendingAdjustments pending(frame.company());
  do {
    // At 21 adjustments no more are asked for, so backing out of the explanation then shows the
    // summary again.
    while (pending.count() < kMostItems) {
      const Exit exit = EnterAdjustmentItem(frame, counting, pending);
      if (exit == Exit::kAccepted) continue;
      // With adjustments pending, an exit only ends the list of items and goes on to the summary.
      if (pending.count() == 0) return exit;
      break;
    }
  } while (!CompleteEntry(frame, pending, entry));
  return Exit::kAccepted;
}

}  // namespace

Exit EnterAdjustments(Frame& frame, Entry& entry) {
  return EnterStockEntry(frame, Counting::kActual, entry);
}

Exit EnterInitialInventory(Frame& frame, Entry& entry) {
  return EnterStockEntry(frame, Counting::kAdded, entry);
}

}  // namespace quillon::adjustments
