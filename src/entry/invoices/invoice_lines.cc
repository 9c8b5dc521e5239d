/*
 * Supplies the item, quantity, price, discount and tax fields that the shared line editor calls
 * for. The line in hand is a working copy, line_, with its stock record in item_ and its position
 * in place_; the invoice changes only when a walk through the fields is completed. Entering a line
 * appends the copy, and changing one overwrites the stored line. Quantity, price and discount each
 * recompute the tax and redraw the screen, while the tax field comes last so that a typed tax can
 * stand.
 */
#include "entry/invoices/invoice_lines.h"

#include <algorithm>

#include "encoding/number_text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/invoices/invoice_options.h"
#include "frame/dialogue.h"

namespace quillon::invoices {
namespace {

constexpr LineRules kRules = {.column = kLabelColumn,
                              .review_mark_column = 47,
                              .review_keys = ReviewKeys::kNever,
                              .back_ends_lines = true,
                              .refuses_empty_fields = true,
                              .end_gives_up_reopened_line = true,
                              .flush_without_lines_exits = true,
                              .summary = {.ending = " This Invoice", .keys = KeyMode::kWork}};

constexpr int kFirstRow = 8;
constexpr FieldBox kQuantityField = {13, 37, 5};
constexpr FieldBox kPriceField = {15, 36, 8};
constexpr FieldBox kDiscountField = {16, 36, 4};
constexpr FieldBox kTaxField = {19, 36, 7};

// In hundredths of a percent, so 99.99 percent is the most that can be given.
constexpr int kHighestDiscount = 9'999;
// The limit holds for a tax that is typed, not for one that is computed: 99.99.
constexpr Cents kHighestTypedTax{9'999};

class InvoiceLines final : public LineEditor {
 public:
  InvoiceLines(Frame& frame, Invoice& invoice, std::span<const Backorder> backorders)
      : frame_(frame), console_(frame.console()), invoice_(invoice), backorders_(backorders) {}

  int count() const override { return static_cast<int>(invoice_.lines.size()); }
  Cents total() const override { return invoice_.total(); }

  // Backing out of the quantity returns to the choice of the item. For a line that fills a
  // backorder the choice is made already, so the line starts again from the backorder's own
  // figures.
  Exit EnterLine(LinePlace place) override {
    place_ = place;
    do {
      const Exit exit = ChooseItem();
      if (exit != Exit::kAccepted) return exit;
      item_ = frame_.company().items().Require(line_.item);
      line_.price = item_.list_price;
      // With 5 ordered and 3 available, 3 are sold and the shortfall is 2. A return of -3 against
      // a stock of 10 stays -3.
      line_.sold = std::min(line_.ordered, available());
      Show();
    } while (!EnterFields(kQuantity));
    invoice_.lines.push_back(line_);
    return Exit::kAccepted;
  }

  // Loads the working copy as well as drawing it, and ChangeLine relies on that.
  void ShowLine(LinePlace place) override {
    place_ = place;
    line_ = invoice_.lines[place.index];
    item_ = frame_.company().items().Require(line_.item);
    Show();
  }

  // Expects line_, item_ and place_ to belong to the line at `place` already. The walk starts at
  // the tax, the last field, from which the operator can step back to the others. If it is not
  // completed, the stored line stays as it was.
  bool ChangeLine(LinePlace place) override {
    if (!EnterFields(kSalesTax)) return false;
    invoice_.lines[place.index] = line_;
    return true;
  }

  void DropLastLine() override { invoice_.lines.pop_back(); }

 private:
  // The values are indexes into the fields that EnterFields lists, so the two must keep the same
  // order.
  enum FieldPlace { kQuantity, kPrice, kDiscount, kSalesTax };

  Exit ChooseItem() {
    if (place_.index < std::ssize(backorders_)) {
      const Backorder& preset = backorders_[place_.index];
      line_ = {.item = preset.item, .ordered = preset.quantity, .from_backorder = preset.quantity};
      return Exit::kAccepted;
    }
    line_ = {};
    item_ = {};
    Show();
    while (true) {
      const Field field = EnterItemNumber(frame_, kRules, place_);
      if (field.exit != Exit::kAccepted) return field.exit;
      line_.item = field.number();
      // An item may be typed once per invoice. The test covers the lines stored so far, including
      // those that came from backorders.
      if (std::ranges::count(invoice_.lines, line_.item, &InvoiceLine::item) == 0)
        return field.exit;
      console_.ShowError("Item Number Already in Invoice");
    }
  }

  void Show() {
    Cents invoice_total = total() + line_.total();
    // A line under review is already in the invoice total, so its stored version is taken out. If
    // the invoice stands at 50.00 and a line goes from 10.00 to 12.00, the screen shows 52.00.
    if (place_.index < count()) invoice_total -= invoice_.lines[place_.index].total();
    console_.LocateAndClearToBottom(kFirstRow);
    ShowEntryNumber(console_, kRules, place_);
    ShowLabelledRows(console_, LineRules::kItemRow, kLabelColumn,
                     {{"Item Number---->", line_.item == 0 ? "" : PrintedNumber(line_.item)},
                      {"Description----> ", item_.description},
                      {"Qty On Hand---->", PrintedNumber(available())},
                      {"Qty Ordered----> ", std::to_string(line_.ordered)},
                      {"Qty Sold-------> ", std::to_string(line_.sold)},
                      {"List Price----->", frame_.FormatAmount(line_.price)},
                      {"Discount %----->", frame_.FormatAmount(Cents{line_.discount}) + "%"},
                      {"Sale Price----->", frame_.FormatAmount(line_.net_price())},
                      {"Extended Price->", frame_.FormatAmount(line_.extended_price())},
                      {"Sales Tax------>", frame_.FormatAmount(line_.tax)},
                      {"Total Invoice-->", frame_.FormatAmount(invoice_total)}});
  }

  bool EnterFields(FieldPlace first) {
    console_.OfferFunctionKeys(KeyMode::kNone);
    const std::vector<FormField> fields = {
        [&] { return EnterLineQuantity(); }, [&] { return AskPrice(); },
        [&] { return AskDiscount(); }, [&] { return EnterSalesTax(); }};
    return WalkFields(fields, first) == Move::kNext;
  }

  Move EnterLineQuantity() {
    const Field field =
        console_.EnterNumberWithDefault(kQuantityField, std::to_string(line_.ordered));
    if (field.exit == Exit::kAccepted) {
      const Quantity ordered = WholeUnits(field);
      // Refused before line_ is touched, so the old quantity stands. There is no lower limit here,
      // since a return is negative.
      if (ordered > kMostUnits) return Refuse(console_, kTooManyUnits, Move::kAgain);
      line_.ordered = ordered;
      line_.sold = std::min(ordered, available());
    }
    return Recompute(field);
  }

  Move AskPrice() {
    const Field field = EnterUnitAmount(frame_, kPriceField, line_.price);
    if (field.exit == Exit::kAccepted) line_.price = field.amount();
    return Recompute(field);
  }

  Move AskDiscount() {
    const Field field =
        console_.EnterNumberWithDefault(kDiscountField, frame_.FormatAmount(Cents{line_.discount}));
    if (field.exit == Exit::kAccepted) {
      if (field.number() < 0 || field.number() > kHighestDiscount) {
        return Refuse(console_, "Invalid Discount Quantity", Move::kAgain);
      }
      line_.discount = field.number();
    }
    return Recompute(field);
  }

  Move EnterSalesTax() {
    const Field field = console_.EnterNumberWithDefault(kTaxField, frame_.FormatAmount(line_.tax));
    // A tax left as it was passes without a question, so a computed tax may exceed the limit for
    // typed ones.
    if (field.exit == Exit::kAccepted && field.amount() != line_.tax) {
      const Cents tax = field.amount();
      if (tax > kHighestTypedTax) return Refuse(console_, "Invalid Sales Tax Amount", Move::kAgain);
      // Zero is taken without a caution. Any other new amount needs a yes, and a no asks for the
      // field again with the old tax kept.
      if (!tax.is_zero() && !ConfirmUnusualTax()) return Move::kAgain;
      line_.tax = tax;
    }
    // Recompute is not used here, as it could put the computed tax back over the typed one.
    return MoveAfter(field);
  }

  bool ConfirmUnusualTax() {
    const double percent = ValueOfText(frame_.company().config().sales_tax_text);
    // The rate is printed as a number, with a blank on either side, and then comes " %".
    console_.ShowError("CAUTION: Sales Tax Not" + SingleText(static_cast<float>(percent)) + "  %");
    const Field answer =
        DemandYesNo(console_, kRules.question_row, kLabelColumn, "Tax amount OK? (Y/N)  ");
    console_.LocateAndClearLine(kRules.question_row);
    return answer.is_yes();
  }

  Move Recompute(const Field& field) {
    // An entry in an earlier field replaces a typed tax if the item is taxable. For other items
    // the tax is left alone.
    if (field.is_entered() && item_.taxable) {
      line_.tax = line_.TaxAt(frame_.company().config().sales_tax_rate());
    }
    // Redraws after a step back too, so that the screen shows line_ and not the abandoned typing.
    Show();
    return MoveAfter(field);
  }

  Quantity available() const { return AvailableQuantity(item_, CurrentBranch(frame_)); }

  Frame& frame_;
  Console& console_;
  Invoice& invoice_;
  // A view of the caller's backorders, which must outlive this editor.
  std::span<const Backorder> backorders_;
  LinePlace place_;
  Item item_;
  InvoiceLine line_;
};

}  // namespace

LinesEnd EnterInvoiceLines(Frame& frame, Invoice& invoice, std::span<const Backorder> backorders,
                           LinesStart start) {
  InvoiceLines lines(frame, invoice, backorders);
  return EnterLines(frame, kRules, lines, start);
}

}  // namespace quillon::invoices
