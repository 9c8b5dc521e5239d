/*
 * Lets the operator pick an open purchase order in two stages: the vendor number at which to
 * begin, then a yes or no on one order after another from there. The result carries an order after
 * a yes, and `flushed` when the flush key leaves the vendor prompt. Otherwise it is empty, whether
 * there were no orders, none was chosen or the operator backed out.
 */
#include "entry/receipts/order_choice.h"

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/receipts/receipt_screen.h"
#include "frame/dialogue.h"

namespace quillon::receipts {
namespace {

constexpr int kSearchRow = 7;
constexpr int kSearchColumn = 23;
constexpr FieldBox kSearchField = {14, 41, 4};
constexpr int kOrderRow = 8;
constexpr int kQuestionRow = 11;

void ShowSearch(Console& console) {
  console.NormalColour();
  console.LocateAndClearToBottom(kHeaderRow);
  console.WriteLines(kSearchRow, kSearchColumn,
                     {"Enter the vendor number where the", "open  purchase  order  search  is",
                      "to begin.", "", "            Otherwise", "", "press "});
  console.WriteEnterKey();
  console.Write(" to  begin at");
  console.WriteAt(kSearchField.row, kSearchColumn, "the first vendor.");
}

// An accepted number is that of a vendor with an open order.
Field EnterPOSearchVendor(Frame& frame) {
  Console& console = frame.console();
  ShowSearch(console);
  while (true) {
    console.OfferFunctionKeys(KeyMode::kEndOrFlush);
    Field field = console.EnterDigitsWithDefault(kSearchField, "");
    if (field.exit != Exit::kAccepted) return field;
    // A number below 1 asks again without a message.
    if (field.number() < 1) continue;
    if (!frame.company().orders().OfVendor(field.number()).empty()) return field;
    console.ShowError("Invalid Vendor Number");
  }
}

Field OfferOrder(Frame& frame, const Order& order) {
  Console& console = frame.console();
  console.LocateAndClearToBottom(kHeaderRow);
  ShowReceiptVendor(frame, order.vendor);
  ShowLabelledRows(console, kOrderRow, kColumn,
                   {{"Purchase Order # ", order.number}, {"Order Date ", order.date.text()}});
  return AskToProcess(console, kQuestionRow, kColumn, "Process this purchase order? (Y/N) ");
}

}  // namespace

OrderChoice ChooseOpenOrder(Frame& frame) {
  const Orders& orders = frame.company().orders();
  if (orders.count() == 0) return Refuse(frame.console(), "No Open Purchase Orders", OrderChoice{});
  const Field first_vendor = EnterPOSearchVendor(frame);
  if (!first_vendor.is_entered()) return {.flushed = first_vendor.exit == Exit::kFlush};

  for (const Order& order : orders.All()) {
    // Lower vendors are skipped one by one, so the orders need not be sorted by vendor: from
    // vendor 1200, an order of 1100 is passed over and those of 1200 and 1300 are offered.
    if (order.vendor < first_vendor.number()) continue;
    const Field answer = OfferOrder(frame, order);
    if (answer.is_yes()) return {order};
    // Leaving the question by another key ends the search without the closing message.
    if (!answer.is_no()) return {};
  }
  frame.console().ShowMessage("No More Open Purchase Orders");
  return {};
}

}  // namespace quillon::receipts
