/*
 * Lets the operator fill in a purchase order line by line, as the editor that EnterLines calls
 * back. The line being worked on lives in line_, with its item in item_ and its position in
 * place_; the order itself changes only when a finished line is appended, a changed one is put
 * back or the last one is dropped. ChangeLine works on whatever line_ holds, so the line must
 * first have been loaded for the same place, as ShowLine does. Items chosen from the low balances
 * fill the first places without a question for the number.
 */
#include "entry/orders/order_lines.h"

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/orders/order_screen.h"
#include "entry/orders/ordering.h"
#include "frame/dialogue.h"

namespace quillon::orders {
namespace {

constexpr LineRules kRules = {.column = kColumn,
                              .rule_row = kRuleRow,
                              .question_row = 20,
                              .limit_text = " Items Per PO Maximum",
                              .review_keys = ReviewKeys::kUntilALineIsChanged,
                              .review_key_needs_a_line = true,
                              .flush_without_lines_exits = true,
                              .summary = {.column = kColumn,
                                          .stem = " entr",
                                          .ending = " this purchase order",
                                          .total_label = "Total PO            ",
                                          .shown_default = "",
                                          .checks_limit = false}};

constexpr FieldBox kReferenceField = {kReferenceRow, 38, Item::kReferenceLength};
constexpr FieldBox kQuantityField = {15, 38, 5};
constexpr FieldBox kCostField = {16, 38, 9};

Cents ExtendedCost(const DocumentLine& line) { return line.price * line.quantity; }

class OrderLines final : public LineEditor {
 public:
  OrderLines(Frame& frame, Document& order, const std::vector<int>& chosen)
      : frame_(frame),
        console_(frame.console()),
        vendor_(order.party),
        lines_(order.lines),
        chosen_(chosen) {}

  int count() const override { return static_cast<int>(lines_.size()); }

  Cents total() const override {
    Cents total;
    for (const DocumentLine& line : lines_) total += ExtendedCost(line);
    return total;
  }

  // Starts afresh with an empty line whenever the operator backs out of the fields. An exit at the
  // item number leaves the order unchanged.
  Exit EnterLine(LinePlace place) override {
    place_ = place;
    while (true) {
      Load({});
      Show();
      const Field item = TakeItemNumber();
      if (item.exit != Exit::kAccepted) return item.exit;
      Load(frame_.company().items().Require(item.number()));
      // The flag is set after Load, which clears it. An order with chosen items gives no warning,
      // even for lines typed in behind them.
      not_primary_ = chosen_.empty() && WarnIfNotPrimary(frame_, vendor_, item_.vendor);
      if (EnterFields(not_primary_ ? kReference : kQuantity)) break;
    }
    lines_.push_back(line_);
    return Exit::kAccepted;
  }

  void ShowLine(LinePlace place) override {
    const DocumentLine& stored = lines_[place.index];
    place_ = place;
    Load(frame_.company().items().Require(stored.item));
    // Load has filled line_ with the item's defaults, so the stored line has to be copied over
    // them afterwards.
    line_ = stored;
    Show();
  }

  // Begins at the cost, from where the operator can step back to the quantity. If the walk is
  // abandoned, the stored line keeps its old values, whatever line_ holds by then.
  bool ChangeLine(LinePlace place) override {
    if (!EnterFields(kCost)) return false;
    lines_[place.index] = line_;
    return true;
  }

  void DropLastLine() override { lines_.pop_back(); }

 private:
  enum FieldPlace { kReference, kQuantity, kCost };

  void Load(Item item) {
    item_ = std::move(item);
    line_ = {.item = item_.number,
             .quantity = ComputeReorderQuantity(item_),
             .price = item_.last_cost(),
             .vendor_reference = item_.vendor_reference};
    not_primary_ = false;
  }

  Field TakeItemNumber() {
    // With two chosen items, places 0 and 1 take their numbers from the list, and from place 2 on
    // the operator is asked.
    if (place_.index >= std::ssize(chosen_)) return EnterItemNumber(frame_, kRules, place_);
    return {.exit = Exit::kAccepted, .value = static_cast<double>(chosen_[place_.index])};
  }

  void Show() {
    const auto number = [&](Quantity value) { return line_.item == 0 ? "" : PrintedNumber(value); };
    // When a stored line is being changed, total() still includes its old cost, which must come
    // off. With lines of 100.00 and 50.00 and the second changed to 80.00, the total shown is
    // 150.00 - 50.00 + 80.00 = 130.00. A new line has nothing to replace.
    const Cents replaced = place_.index < count() ? ExtendedCost(lines_[place_.index]) : Cents{};
    ShowLineRule(console_, kRuleRow, kColumn);
    ShowEntryNumber(console_, kRules, place_);
    ShowLabelledRows(
        console_, LineRules::kItemRow, kColumn,
        {{"Item Number---->", number(line_.item)},
         {"Vendor Ref No--> ", line_.vendor_reference},
         {"Description----> ", item_.description},
         {"Qty On Hand---->", number(item_.on_hand())},
         {"Qty On Order--->", number(item_.on_order)},
         {"Order Qty------>", number(line_.quantity)},
         {"Unit Cost------> ", frame_.FormatAmount(line_.price)},
         {"Extended Cost--> ", frame_.FormatAmount(ExtendedCost(line_))},
         {"Total PO-------> ", frame_.FormatAmount(total() - replaced + ExtendedCost(line_))}});
  }

  // True only if the walk runs on past the cost, the one ending after which the callers keep
  // line_.
  bool EnterFields(FieldPlace first) {
    return WalkFields({[this] { return AskReference(); }, [this] { return AskQuantity(); },
                       [this] { return AskCost(); }},
                      first) == Move::kNext;
  }

  Move AskReference() {
    // For the primary vendor the item's own reference stands. Stepping back from the quantity then
    // passes through here and out of the walk.
    if (!not_primary_) return Move::kBack;
    Show();
    const Field field = console_.EnterTextWithDefault(kReferenceField, item_.vendor_reference);
    // A blank is a valid reference, unlike the other exits without an entry, which step back.
    if (!field.is_entered() && field.exit != Exit::kBlank) return Move::kBack;
    line_.vendor_reference = field.text;
    return Move::kNext;
  }

  Move AskQuantity() {
    Show();
    console_.OfferFunctionKeys(KeyMode::kNone);
    const Field field =
        console_.EnterDigitsWithDefault(kQuantityField, std::to_string(line_.quantity));
    if (!field.is_entered()) return MoveAfter(field);
    if (field.number() > kMostUnitsBought) {
      return Refuse(console_, kTooManyUnitsBought, Move::kAgain);
    }
    line_.quantity = field.number();
    return Move::kNext;
  }

  Move AskCost() {
    Show();
    const Field field = EnterUnitAmount(frame_, kCostField, line_.price);
    if (field.exit == Exit::kAccepted) line_.price = field.amount();
    return MoveAfter(field);
  }

  Frame& frame_;
  Console& console_;
  // vendor_ is a copy, so the order's party must be set before the editor is built. lines_ and
  // chosen_ refer to the caller's objects, which must outlive it.
  int vendor_;
  std::vector<DocumentLine>& lines_;
  const std::vector<int>& chosen_;

  LinePlace place_;
  Item item_;
  DocumentLine line_;
  bool not_primary_ = false;
};

}  // namespace

LinesEnd EnterPOLines(Frame& frame, Document& order, const std::vector<int>& chosen) {
  OrderLines lines(frame, order, chosen);
  return EnterLines(frame, kRules, lines);
}

}  // namespace quillon::orders
