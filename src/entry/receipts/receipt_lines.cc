/*
 * Lets the operator enter, look at and change the lines of a receipt, as the editor that the
 * shared EnterLines drives. A line is worked on in `line_`, with its item in `item_`, and reaches
 * the receipt once its last field is done. The fields form a small state machine: Take runs one
 * prompt, which returns the step to go to next, forwards or back. ChangeLine edits whatever
 * `line_` holds, so ShowLine must have loaded the same place before it.
 */
#include "entry/receipts/receipt_lines.h"

#include <algorithm>
#include <span>

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/receipts/locations.h"
#include "entry/receipts/receipt_screen.h"
#include "frame/dialogue.h"

namespace quillon::receipts {
namespace {

constexpr LineRules kRules = {
    .column = kColumn,
    .review_mark = " REVIEW ",
    .marks_last_line = false,
    .summary = {.ending = " This Invoice ", .keys = KeyMode::kEndOrFlush}};

constexpr FieldBox kReceivedField = {15, 39, 5};
constexpr FieldBox kCancelledField = {16, 39, 5};
constexpr FieldBox kCostField = {17, 40, 9};
constexpr FieldBox kPriceField = {19, 40, 9};
constexpr FieldBox kMarkupField = {20, 38, 5};

class ReceiptLines final : public LineEditor {
 public:
  ReceiptLines(Frame& frame, Receipt& receipt)
      : frame_(frame),
        console_(frame.console()),
        config_(frame.company().config()),
        branches_(config_.branches()),
        receipt_(receipt) {}

  int count() const override { return static_cast<int>(receipt_.lines.size()); }
  Cents total() const override { return receipt_.items_total(); }

  Exit EnterLine(LinePlace place) override {
    place_ = place;
    // Backing out of the first field opens the line afresh. For a line of the order there is no
    // item prompt to leave by, so it starts again with the order's quantity and cost.
    do {
      const Exit exit = OpenLine();
      if (exit != Exit::kAccepted) return exit;
      console_.OfferFunctionKeys(KeyMode::kNone);
    } while (!EnterFields(Step::kReceived));
    receipt_.lines.push_back(line_);
    return Exit::kAccepted;
  }

  void ShowLine(LinePlace place) override {
    place_ = place;
    line_ = receipt_.lines[place.index];
    item_ = frame_.company().items().Require(line_.item);
    Show();
  }

  bool ChangeLine(LinePlace place) override {
    // A change begins at the last field, and the operator steps back from there to the one that is
    // wrong. Backing out past the quantity leaves the stored line as it was.
    if (!EnterFields(branches_ > 0 ? Step::kLocations : Step::kMarkup)) return false;
    receipt_.lines[place.index] = line_;
    return true;
  }

  void DropLastLine() override { receipt_.lines.pop_back(); }

 private:
  enum class Step { kBackedOut, kReceived, kCancelled, kCost, kPrice, kMarkup, kLocations, kDone };

  // Null unless the line on the screen is one of the order's.
  const OrderLine* order_line() const {
    if (!receipt_.order || place_.index >= kMostDocumentLines) return nullptr;
    const std::vector<OrderLine>& lines = receipt_.order->lines;
    return place_.index < std::ssize(lines) ? &lines[place_.index] : nullptr;
  }

  // With an order, this is what the order's line still has open, and 0 for an extra line; the
  // item's overall figure is shown only without an order.
  Quantity on_order() const {
    if (!receipt_.order) return item_.on_order;
    return order_line() != nullptr ? order_line()->open : 0;
  }

  Exit OpenLine() {
    // Cleared before Show, which prints the numbers of item 0 as blanks while the item number is
    // being asked.
    line_ = {};
    item_ = {};
    if (const OrderLine* ordered = order_line()) {
      line_ = {.item = ordered->item, .received = ordered->open, .cost = ordered->cost.real()};
    } else {
      Show();
      const Field field = EnterItemNumber(frame_, kRules, place_);
      if (field.exit != Exit::kAccepted) return field.exit;
      line_.item = field.number();
    }
    item_ = frame_.company().items().Require(line_.item);
    // An extra line on an order's receipt gets no proposed cost and starts at 0.
    if (!receipt_.order) line_.cost = item_.last_cost().real();
    line_.list_price = item_.list_price.real();
    return Exit::kAccepted;
  }

  void Show() {
    const auto number = [&](Quantity value) { return line_.item == 0 ? "" : PrintedNumber(value); };
    const auto amount = [&](Cents value) { return "  " + frame_.FormatAmount(value); };
    // The total already holds a stored line, so its old amount comes out before the edited one
    // goes in: a total of 500.00 with a line changed from 100.00 to 120.00 shows 520.00. A new
    // line has nothing to take out.
    const Cents replaced =
        place_.index < count() ? receipt_.lines[place_.index].extended_cost() : Cents{};
    ShowLineRule(console_, kRules.rule_row, kColumn);
    ShowEntryNumber(console_, kRules, place_);
    ShowLabelledRows(console_, LineRules::kItemRow, kColumn,
                     {{"Item Number---->", number(line_.item)},
                      {"Vendor Ref No--> ", item_.vendor_reference},
                      {"Description----> ", item_.description},
                      {"Qty On Hand---->", number(item_.on_hand())},
                      {"Qty On Order--->", number(on_order())},
                      {"Qty Received--->", number(line_.received)},
                      {"Qty Cancelled-->", number(line_.cancelled)},
                      {"Unit Cost------>", amount(Cents::Round(line_.cost))},
                      {"Extended Cost-->", amount(line_.extended_cost())},
                      {"List Price----->", amount(Cents::Round(line_.list_price))},
                      {"Percent Markup->", frame_.FormatAmount(line_.markup()) + "%"},
                      {"Total Invoice-->", amount(total() - replaced + line_.extended_cost())}});
  }

  bool EnterFields(Step step) {
    while (step != Step::kBackedOut && step != Step::kDone) {
      // Redrawn before each prompt, so that the operator sees what the last answer did to the
      // cost, markup and total.
      Show();
      step = Take(step);
    }
    return step == Step::kDone;
  }

  Step Take(Step step) {
    switch (step) {
      case Step::kReceived: return EnterLineQuantity();
      case Step::kCancelled: return AskCancelled();
      case Step::kCost: return AskAmount(kCostField, line_.cost, BeforeCost(), Step::kPrice);
      case Step::kPrice:
        return AskAmount(kPriceField, line_.list_price, BeforePrice(), Step::kMarkup);
      case Step::kMarkup: return AskMarkup();
      case Step::kLocations:
        return DistributeToLocations(console_, item_, branches_, line_) ? Step::kDone
                                                                        : Step::kMarkup;
      default: return step;
    }
  }

  Step BeforeCost() const { return receipt_.order ? Step::kCancelled : Step::kReceived; }
  // The cost of a return comes from the layers and is not asked, so going back from the price
  // skips to the quantity.
  Step BeforePrice() const { return line_.received < 0 ? Step::kReceived : Step::kCost; }

  Fault CheckQuantity(Quantity quantity) const {
    const auto earlier = std::span(receipt_.lines).first(place_.index);
    // The item's stock and layers are read as stored, without the earlier lines of this receipt,
    // so a return of the same item could not be checked or costed against them.
    if (quantity < 0 && std::ranges::count(earlier, line_.item, &ReceiptLine::item) > 0) {
      return "Item Number Already in Invoice";
    }
    // With 4 on hand, a return of 4 passes and one of 5 is refused.
    if (item_.on_hand() + quantity < 0) return "Returning More Than on Hand";
    return std::nullopt;
  }

  Step EnterLineQuantity() {
    console_.LocateAndClearLine(kReceivedField.row, kReceivedField.column - 1);
    const Field field =
        console_.EnterNumberWithDefault(kReceivedField, std::to_string(line_.received));
    if (!field.is_entered()) return Step::kBackedOut;
    const Quantity quantity = WholeUnits(field);
    if (const Fault fault = CheckQuantity(quantity)) {
      return Refuse(console_, *fault, Step::kReceived);
    }
    line_.received = quantity;
    if (quantity < 0) {
      // The minus sign makes the count positive, and the test above keeps it from being zero, as
      // the division in CostOfReturn needs.
      line_.cost = CostOfReturn(item_.layers, -quantity, config_.costing(), line_.cost);
      return Step::kPrice;
    }
    // A layer holds whole cents, also after the line has been a return.
    line_.cost = Cents::Round(line_.cost).real();
    return receipt_.order ? Step::kCancelled : Step::kCost;
  }

  Step AskCancelled() {
    const Field field =
        console_.EnterDigitsWithDefault(kCancelledField, std::to_string(line_.cancelled));
    if (!field.is_entered()) return Step::kReceived;
    line_.cancelled = field.number();
    return Step::kCost;
  }

  // `amount` refers to a field of `line_`, so an accepted figure lands there directly. The prompt
  // proposes a rounded value, but an entry that accepts nothing new keeps the exact one: 133.33
  // cents is shown as 133 and stays 133.33.
  Step AskAmount(FieldBox box, long double& amount, Step back, Step next) {
    const Field field = EnterUnitAmount(frame_, box, Cents::Round(amount));
    if (field.exit == Exit::kAccepted) amount = field.amount().real();
    return field.is_entered() ? next : back;
  }

  Step AskMarkup() {
    const Field field = console_.EnterNumber(kMarkupField);
    if (field.exit == Exit::kEmpty) return branches_ > 0 ? Step::kLocations : Step::kDone;
    // The markup is turned into a list price and not kept: 25.00 percent on a cost of 200 gives
    // 250. Control then returns to the price, where the operator can see and adjust it; an empty
    // markup is what moves on.
    if (field.exit == Exit::kAccepted) line_.set_markup(field.amount());
    return Step::kPrice;
  }

  Frame& frame_;
  Console& console_;
  const Config& config_;
  // Must stay below `config_`, since members are initialised in the order of declaration and this
  // one reads it.
  int branches_;
  Receipt& receipt_;

  LinePlace place_;
  Item item_;
  ReceiptLine line_;
};

}  // namespace

LinesEnd EnterReceiptLines(Frame& frame, Receipt& receipt, LinesStart start) {
  // The editor keeps no list of its own, so a later call continues with the lines already in the
  // receipt.
  ReceiptLines lines(frame, receipt);
  return EnterLines(frame, kRules, lines, start);
}

}  // namespace quillon::receipts
