/*
 * Leads the operator through one item of a stock entry: its number, its quantity or the count at
 * each location, its cost, and a confirmation. Each step returns the one to take next, so an
 * answer can lead back as well as on. The steps work on one Adjustment, while book_ keeps the
 * values it started from. Nothing reaches the pending adjustments before the operator confirms.
 */
#include "entry/adjustments/item_screen.h"

#include "entry/adjustments/entry_lines.h"
#include "entry/adjustments/location_screen.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "frame/dialogue.h"

namespace quillon::adjustments {
namespace {

constexpr int kRuleRow = 7;
constexpr FieldBox kItemField = {10, kFieldColumn, 4};
constexpr FieldBox kQuantityField = {13, kFieldColumn, 6};
constexpr FieldBox kCostField = {14, 38, 8};
constexpr int kQuestionRow = 16;
constexpr int kPromptRow = 17;

class ItemScreen {
 public:
  ItemScreen(Frame& frame, Counting counting, PendingAdjustments& pending)
      : frame_(frame), console_(frame.console()), counting_(counting), pending_(pending) {}

  Exit Run() {
    const Field item = AskItem();
    if (!item.is_entered()) return item.exit;
    console_.OfferFunctionKeys(KeyMode::kNone);
    // An item can be adjusted twice in one entry; the second time, its book values are those that
    // the first adjustment left.
    book_ = pending_.Require(item.number());
    adjustment_.item = book_;
    Step step = Step::kCount;
    while (step != Step::kDone) step = Take(step);
    return Exit::kAccepted;
  }

 private:
  enum class Step { kCount, kLocations, kCentral, kCost, kConfirm, kDone };

  Step Take(Step step) {
    switch (step) {
      case Step::kCount: return Count();
      case Step::kLocations: return Distribute(FirstLocation::kFirstBranch);
      case Step::kCentral: return Distribute(FirstLocation::kCentral);
      case Step::kCost: return AskCost();
      case Step::kConfirm: return Confirm();
      case Step::kDone: break;
    }
    return step;
  }

  bool has_branches() const { return frame_.company().config().branches() > 0; }
  // Once the locations have changed the total, the screen shows the whole quantity on hand, even
  // if the operator began with one to be added.
  bool shows_added() const { return counting_ == Counting::kAdded && !redistributed_; }
  Quantity quantity() const { return shows_added() ? adjustment_.increase() : adjustment_.actual; }

  void ShowAdjustmentScreen() {
    console_.LocateAndClearToBottom(kFirstLineRow);
    ShowLineRule(console_, kRuleRow, kLabelColumn);
    // Ten counted where the books have 12 is an increase of -2, which at a cost of 2.50 gives a
    // total adjustment of -5.00.
    ShowLabelledRows(
        console_, kFirstItemRow, kLabelColumn,
        {{"Adjustment No------>", PrintedNumber(pending_.count() + 1)},
         {kItemLabel, book_.number == 0 ? "" : PrintedNumber(book_.number)},
         {kDescriptionLabel, book_.description},
         {"On Hand (Book)----->", PrintedNumber(book_.on_hand())},
         {shows_added() ? "Cost Layer Qty----->" : "On Hand (Actual)--->",
          PrintedNumber(quantity())},
         {"Cost--------------->", frame_.FormatAmount(adjustment_.cost)},
         {"Total Adjustment--->", frame_.FormatAmount(adjustment_.cost * adjustment_.increase())}});
  }

  Field AskItem() {
    ShowAdjustmentScreen();
    ShowLabelled(console_, kPromptRow, kLabelColumn, "Enter item number or press ");
    console_.WriteFunctionKey(1);
    console_.ShowPrintControlPrompt(KeyMode::kNone);
    console_.SetFunctionKeys(KeyMode::kEndOrFlush);
    while (true) {
      Field field = console_.EnterDigitsWithDefault(kItemField, "");
      // Backspace leaves the field only while no item is pending; later it is put through the
      // number check instead.
      const bool refused_back = field.exit == Exit::kBack && pending_.count() > 0;
      if (!field.is_entered() && !refused_back) return field;
      if (frame_.company().items().Contains(field.number())) return field;
      console_.ShowError("Invalid Item Number");
    }
  }

  Step Count() {
    redistributed_ = false;
    // The locations will give the quantity. The adjustment is not reset on this path, so on a
    // return from a later step it keeps what was typed.
    if (counting_ == Counting::kActual && has_branches()) return Step::kLocations;
    // On a return from a later step this drops what was typed. The actual quantity starts as the
    // book quantity, so in kAdded the field offers 0.
    adjustment_ = {book_, book_.on_hand(), book_.last_cost()};
    ShowAdjustmentScreen();
    const Field field = console_.EnterDigitsWithDefault(kQuantityField, std::to_string(quantity()));
    if (field.exit == Exit::kBack) return Step::kDone;
    // Only kAdded gets here with branches. A zero adds nothing, and opens the location screen
    // instead.
    if (has_branches() && field.number() == 0) return Step::kLocations;
    // With 12 on hand, 5 typed in kAdded makes 17, an increase of 5; in kActual it makes 5, a
    // decrease of 7.
    adjustment_.actual = field.number() + (counting_ == Counting::kAdded ? book_.on_hand() : 0);
    return Cost();
  }

  Step Distribute(FirstLocation first) {
    if (!DistributeAdjustment(frame_, adjustment_, first)) return Step::kDone;
    redistributed_ = adjustment_.increase() != 0;
    return Cost();
  }

  // Only for an increase is the operator asked for the cost. A decrease, or no change, gets a
  // computed one and goes straight to the confirmation.
  Step Cost() {
    const bool rises = adjustment_.increase() > 0;
    adjustment_.cost =
        rises ? book_.last_cost()
              : CostAdjustmentForDisplay(adjustment_, frame_.company().config().costing());
    return rises ? Step::kCost : Step::kConfirm;
  }

  Step AskCost() {
    ShowAdjustmentScreen();
    const Field field = EnterUnitAmount(frame_, kCostField, adjustment_.cost);
    if (field.exit == Exit::kBack) return Step::kCount;
    if (field.exit == Exit::kAccepted) adjustment_.cost = field.amount();
    return Step::kConfirm;
  }

  Step Confirm() {
    ShowAdjustmentScreen();
    const Field answer = DemandYesNo(console_, kQuestionRow, kLabelColumn, kAllOk);
    if (answer.is_yes()) return Add();
    if (adjustment_.increase() > 0) return Step::kCost;
    if (!has_branches()) return Step::kCount;
    // A no starts again at the first branch; any other exit returns to the central location, the
    // last field of that screen.
    return answer.is_no() ? Step::kLocations : Step::kCentral;
  }

  Step Add() {
    try {
      pending_.Add(adjustment_);
      return Step::kDone;
    } catch (const Refusal& refusal) {
      return Refuse(console_, refusal.what(), Step::kCount);
    }
  }

  Frame& frame_;
  Console& console_;
  Counting counting_;
  PendingAdjustments& pending_;
  Item book_;
  Adjustment adjustment_;
  bool redistributed_ = false;  // the locations have given a new quantity on hand
};

}  // namespace

Exit EnterAdjustmentItem(Frame& frame, Counting counting, PendingAdjustments& pending) {
  return ItemScreen(frame, counting, pending).Run();
}

}  // namespace quillon::adjustments
