/*
 * Lets the operator spread an item's quantity over its branches and the central location.
 * DistributeAdjustment builds one field for each branch and a last one for the central location,
 * and WalkFields moves through them. Each field redraws all the locations before it asks, so
 * earlier answers show. The answers go straight into the caller's Adjustment, and are not undone
 * when the operator backs out.
 */
#include "entry/adjustments/location_screen.h"

#include "encoding/number_text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "frame/dialogue.h"

namespace quillon::adjustments {
namespace {

constexpr int kFirstBranchRow = 12;
constexpr int kQuantityLength = 5;

void ShowLocations(Console& console, const Adjustment& adjustment, int branches) {
  const Item& item = adjustment.item;
  console.LocateAndClearToBottom(kFirstItemRow);
  ShowLabelledRows(console, kFirstItemRow, kLabelColumn,
                   {{kItemLabel, PrintedNumber(item.number)},
                    {kDescriptionLabel, item.description},
                    {"Total On Hand------>", PrintedNumber(item.on_hand())}});
  for (int branch = 1; branch <= branches; ++branch) {
    ShowLabelled(console, kFirstBranchRow + branch - 1, kLabelColumn,
                 "Location Number" + NumberText(branch) + (branch < kMostBranches ? "-->" : "->"),
                 PrintedNumber(item.at_branch[branch - 1]));
  }
  ShowLabelled(console, kFirstBranchRow + branches, kLabelColumn, "Central Location--->",
               PrintedNumber(adjustment.central()));
}

Field AskQuantity(Console& console, int place, Quantity shown) {
  return console.EnterDigitsWithDefault({kFirstBranchRow + place, kFieldColumn, kQuantityLength},
                                        std::to_string(shown));
}

Move AskBranch(Console& console, int place, Quantity& quantity) {
  const Field field = AskQuantity(console, place, quantity);
  if (field.exit == Exit::kAccepted) {
    if (field.number() > kMostUnits) return Refuse(console, kTooManyUnits, Move::kAgain);
    // The reference is to the element of at_branch itself; an exit without a number leaves it as
    // shown.
    quantity = field.number();
  }
  return MoveAfter(field);
}

}  // namespace

bool DistributeAdjustment(Frame& frame, Adjustment& adjustment, FirstLocation first) {
  Console& console = frame.console();
  const int branches = frame.company().config().branches();
  std::vector<FormField> fields;
  for (int place = 0; place < branches; ++place) {
    // The place is copied because the loop changes it before the field runs. The rest is shared,
    // so that the fields work on the same adjustment.
    fields.emplace_back([&, place] {
      ShowLocations(console, adjustment, branches);
      return AskBranch(console, place, adjustment.item.at_branch[place]);
    });
  }
  fields.emplace_back([&] {
    ShowLocations(console, adjustment, branches);
    const Field central = AskQuantity(console, branches, adjustment.central());
    // Only this field sets the total: 4 and 6 at the branches and 5 here make 15. A changed branch
    // counts once the walk gets here.
    adjustment.actual = adjustment.at_branches() + central.number();
    return MoveAfter(central);
  });
  // The central field comes last, so its index equals the number of branches.
  return WalkFields(fields, first == FirstLocation::kCentral ? branches : 0) == Move::kNext;
}

}  // namespace quillon::adjustments
