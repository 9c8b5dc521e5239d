/*
 * Shares out the quantity of a received line over the branch locations, one field per location,
 * and leaves what is not assigned to the main stock. The shares go straight into the line, and
 * each is checked against what the locations before it have left over, so they are asked in order.
 * A negative quantity takes goods out, and then each place must have enough on hand to cover its
 * part.
 */
#include "entry/receipts/locations.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "encoding/number_text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/receipts/receipt_screen.h"
#include "frame/dialogue.h"

namespace quillon::receipts {
namespace {

constexpr int kItemRow = 9;
constexpr int kFirstLocationRow = 12;
constexpr int kFieldColumn = 40;
constexpr char kNotInStock[] = "Error Distributing Quantity";

// With 10 remaining, a share of 4 passes, while 12 and -2 are refused. With -5 remaining, -5
// passes if the location has at least 5 on hand, and -6 is refused. With nothing remaining only 0
// passes.
Fault CheckShare(Quantity share, Quantity remaining, Quantity on_hand) {
  if (std::abs(share) > kMostUnitsBought) return kTooManyUnitsBought;
  if (on_hand + share < 0) return kNotInStock;
  if (share * remaining < 0 || std::abs(share) > std::abs(remaining)) {
    return "Exceeds Total Quantity";
  }
  return std::nullopt;
}

// What is left of `quantity` for the locations behind the first `count`.
Quantity Remainder(Quantity quantity, const std::array<Quantity, kMostBranches>& shares,
                   int count) {
  return quantity - std::accumulate(shares.begin(), shares.begin() + count, Quantity{0});
}

void ShowLocation(Console& console, int branch, std::string_view share) {
  const std::string arrow = branch + 1 == kMostBranches ? "->" : "-->";
  ShowLabelled(console, kFirstLocationRow + branch, kColumn,
               "Location No " + NumberText(branch + 1) + arrow, share);
}

void Show(Console& console, const Item& item, int branches, const ReceiptLine& line) {
  console.LocateAndClearToBottom(kItemRow);
  ShowLabelledRows(console, kItemRow, kColumn,
                   {{"Item Number----->", PrintedNumber(item.number)},
                    {"Description-----> ", item.description},
                    {"Qty Received---->", PrintedNumber(line.received)}});
  for (int branch = 0; branch < branches; ++branch) {
    ShowLocation(console, branch, PrintedNumber(line.at_branch[branch]));
  }
}

// Leaves once the whole quantity is shared out.
Move AskLocation(Console& console, const Item& item, int branch, ReceiptLine& line) {
  ShowLocation(console, branch, "");
  const Field field = console.EnterNumberWithDefault({kFirstLocationRow + branch, kFieldColumn, 5},
                                                     std::to_string(line.at_branch[branch]));
  if (!field.is_entered()) return MoveAfter(field);
  const Quantity share = WholeUnits(field);
  const Quantity remaining = Remainder(line.received, line.at_branch, branch);
  if (const Fault fault = CheckShare(share, remaining, item.at_branch[branch])) {
    return Refuse(console, *fault, Move::kAgain);
  }
  line.at_branch[branch] = share;
  if (share != remaining) return Move::kNext;
  // Shares left from an earlier pass would otherwise count on top. If 10 was split as 4, 3 and 3
  // and the first is changed to 10, the other two become 0.
  std::fill(line.at_branch.begin() + branch + 1, line.at_branch.end(), 0);
  return Move::kLeave;
}

}  // namespace

bool DistributeToLocations(Console& console, const Item& item, int branches, ReceiptLine& line) {
  std::vector<FormField> fields;
  for (int branch = 0; branch < branches; ++branch) {
    // branch is captured by value because the fields run after this loop has ended.
    fields.emplace_back([&, branch] {
      Show(console, item, branches, line);
      return AskLocation(console, item, branch, line);
    });
  }
  // The main stock is worked out as what is on hand less what the branches hold.
  const Quantity at_main = Remainder(item.on_hand(), item.at_branch, branches);
  while (WalkFields(fields) != Move::kBack) {
    const Quantity for_main = Remainder(line.received, line.at_branch, branches);
    // A positive rest fits in any case. With -10 received and -4 assigned to the branches, the
    // main stock has to give 6 and must hold at least that; otherwise the locations are asked
    // again, with the shares just entered as defaults.
    if (for_main >= 0 || at_main + for_main >= 0) return true;
    console.ShowError(kNotInStock);
  }
  return false;
}

}  // namespace quillon::receipts
