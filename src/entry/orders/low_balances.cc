/*
 * Goes through the stock for items that have run low, asks the operator about them one by one, and
 * keeps the answers as a list sorted by vendor. ScanLowBalanceItems builds the list in memory and
 * stores it in the frame's block only at the end, so a scan that is dropped or flushed leaves the
 * stored list as it was. TakeNextLowBalanceVendor later takes items off the front, one order at a
 * time, and depends on the sorting to find a vendor's items side by side.
 */
#include "entry/orders/low_balances.h"

#include <algorithm>

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/orders/order_screen.h"
#include "entry/orders/ordering.h"
#include "frame/dialogue.h"
#include "handover/low_balance_list.h"

namespace quillon::orders {
namespace {

constexpr int kConfirmRow = 7;
constexpr int kItemRow = 10;
constexpr int kQuestionRow = 19;
constexpr FieldBox kReferenceField = {kReferenceRow, 42, Item::kReferenceLength};

enum class Choice { kOrder, kSkip, kDropAll, kFlush };

// The questions about one item.
class ItemChoice {
 public:
  ItemChoice(Frame& frame, const Item& item)
      : frame_(frame), console_(frame.console()), item_(item) {}

  // A field can only return a Move, so the outcome travels in choice_. The vendor counts only when
  // the result is kOrder.
  Choice Ask() {
    WalkFields({[this] { return AskToOrder(); }, [this] { return AskVendor(); },
                [this] { return ConfirmVendor(); }});
    return choice_;
  }

  int vendor() const { return vendor_; }

 private:
  Move Leave(Choice choice) {
    choice_ = choice;
    return Move::kLeave;
  }

  void Show() {
    ShowOrderVendor(frame_, item_.vendor);
    ShowLineRule(console_, kRuleRow, kColumn);
    ShowLabelledRows(console_, kItemRow, kColumn,
                     {{" Item No----------->", PrintedNumber(item_.number)},
                      {" Vendor Ref No-----> ", item_.vendor_reference},
                      {" Description-------> ", item_.description},
                      {" Reorder Point-----> ", std::to_string(item_.reorder_point)},
                      {" Qty On Hand------->", PrintedNumber(item_.on_hand())},
                      {" Qty On Order------>", PrintedNumber(item_.on_order)},
                      {" Qty On Backorder-->", PrintedNumber(item_.on_backorder)},
                      {" Reorder Qty-------> ", std::to_string(item_.reorder_quantity)}});
  }

  Move AskToOrder() {
    // Stepping back to this question drops a vendor entered before and offers the item's own
    // again.
    vendor_ = item_.vendor;
    Show();
    console_.WriteAt(kQuestionRow, kColumn, "Do you wish to write a purchase order");
    const Field answer = AskToProcess(console_, kQuestionRow + 1, kColumn, "for this item? (Y/N) ");
    if (answer.is_yes()) return Move::kNext;
    // No passes over this item alone; leaving the question without a yes or no gives up the whole
    // scan, with all that was chosen so far.
    return Leave(answer.is_no() ? Choice::kSkip : Choice::kDropAll);
  }

  Move AskVendor() {
    const Field field = EnterVendorNumber(frame_, kColumn, std::to_string(vendor_));
    if (field.exit == Exit::kFlush) return Leave(Choice::kFlush);
    if (!field.is_entered()) return Move::kBack;
    if (WarnIfNotPrimary(frame_, field.number(), vendor_)) {
      console_.OfferFunctionKeys(KeyMode::kEndOrFlush);
      const Exit exit = console_.EnterTextWithDefault(kReferenceField, item_.vendor_reference).exit;
      if (exit == Exit::kFlush) return Leave(Choice::kFlush);
      if (exit == Exit::kBack || exit == Exit::kEnd) return Move::kAgain;
    }
    vendor_ = field.number();
    return Move::kNext;
  }

  Move ConfirmVendor() {
    ShowOrderVendor(frame_, vendor_);
    const Field answer = AskYesNo(console_, kConfirmRow, kColumn, "OK? (Y/N) ");
    console_.LocateAndClearLine(kConfirmRow);
    if (answer.is_yes()) return Leave(Choice::kOrder);
    return answer.is_no() ? Move::kBack : MoveAfter(answer);
  }

  Frame& frame_;
  Console& console_;
  const Item& item_;
  int vendor_ = 0;
  Choice choice_ = Choice::kSkip;
};

}  // namespace

ScanEnd ScanLowBalanceItems(Frame& frame) {
  const Items& items = frame.company().items();
  std::vector<LowBalanceEntry> list;
  for (const int number : items.Numbers()) {
    const Item item = items.Require(number);
    if (!IsLowBalance(item)) continue;
    ItemChoice questions(frame, item);
    const Choice choice = questions.Ask();
    if (choice == Choice::kFlush) return ScanEnd::kFlushed;
    if (choice == Choice::kDropAll) return ScanEnd::kNothing;
    if (choice == Choice::kSkip) continue;
    // upper_bound puts a new entry behind those of the same vendor, which keeps the scan's item
    // order within a vendor. With 5/101 and 9/102 in the list, item 103 for vendor 5 goes between
    // them: 5/101, 5/103, 9/102.
    list.insert(std::ranges::upper_bound(list, questions.vendor(), {}, &LowBalanceEntry::vendor),
                {questions.vendor(), number});
    // A full list ends the scan: the remaining items are not asked about, and what was chosen
    // still counts.
    if (list.size() == LowBalanceList::kMostEntries) break;
  }
  if (list.empty()) return Refuse(frame.console(), "No Items to Process", ScanEnd::kNothing);
  LowBalanceList(frame.block()).set_entries(list);
  return ScanEnd::kListed;
}

VendorItems TakeNextLowBalanceVendor(const Block& block) {
  LowBalanceList list(block);
  const std::vector<LowBalanceEntry> entries = list.entries();
  VendorItems taken;
  for (const auto& [vendor, item] : entries) {
    // With an empty list the loop body never runs, so front() is not reached. A vendor with more
    // items than a document has lines gets the rest in a further order on the next call.
    if (vendor != entries.front().vendor || taken.items.size() == kMostDocumentLines) break;
    taken.vendor = vendor;
    taken.items.push_back(item);
  }
  // The items leave the stored list before their order is entered, so giving up that order does
  // not bring them back.
  list.set_entries(std::span(entries).subspan(taken.items.size()));
  return taken;
}

}  // namespace quillon::orders
