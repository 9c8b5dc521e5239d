/*
 * Runs the entry of purchase orders as a chain of steps: each one talks to the operator or saves,
 * and returns the step to follow, until kDone ends the loop with successor_ set. An order goes
 * from date and number through the options to a vendor, its lines and the save, and then the round
 * starts again. The session's kept option remembers from one order to the next that low balances
 * are being worked off, so that after the number the next vendor comes from the list instead of
 * the menu.
 */
#include "entry/orders/orders.h"

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/common/session_date.h"
#include "entry/orders/low_balances.h"
#include "entry/orders/order_lines.h"
#include "entry/orders/order_screen.h"
#include "entry/orders/ordering.h"
#include "frame/data_disk.h"
#include "frame/dos_services.h"
#include "handover/low_balance_list.h"

namespace quillon::orders {
namespace {

constexpr DateRules kDateRules = {
    .columns = {10, 27, 42}, .first_year = 1977, .day_fits_month = true};
constexpr int kNumberLabelColumn = 58;
constexpr FieldBox kNumberField = {SessionDate::kRow, 62, Order::kNumberLength};
constexpr int kMenuRow = 5;
constexpr int kOptionRow = 11;
constexpr int kClearedForPrinting = 19;
constexpr PrintOffer kPrintOffer = {DocumentKind::kPurchaseOrder, 22, kColumn,
                                    "Print this purchase order? (Y/N) ", /*back_declines=*/true};

enum MenuOption { kNoOption, kEnterOrder, kLowBalances };

// False only for a full disk. Other faults are shown as not ready and do not stop the entry. A
// fixed disk is full when it has no free cluster; if its free space cannot be told, that counts as
// no fault.
bool CheckDataDiskRoom(Frame& frame) {
  const char drive = frame.session().data_drive();
  std::optional<ErrorNumber> fault;
  if (!frame.system().is_fixed(drive)) {
    fault = ProbeDataDisk(frame.drives(), drive);
  } else if (const auto clusters = DiskFree(frame.drives(), drive);
             clusters && clusters->free < 1) {
    fault = ErrorNumber::kDiskFull;
  }
  const bool full = fault == ErrorNumber::kDiskFull;
  if (fault) frame.console().ShowError(DataDiskMessage(full ? *fault : ErrorNumber::kNotReady));
  return !full;
}

class OrderEntry {
 public:
  explicit OrderEntry(Frame& frame)
      : frame_(frame), console_(frame.console()), date_(console_, kDateRules, {}) {
    order_.date = frame.session().today();
  }

  Successor Run() {
    Step step = Step::kNewOrder;
    while (step != Step::kDone) step = Take(step);
    return successor_;
  }

 private:
  enum class Step { kNewOrder, kNumber, kOptions, kVendor, kNextVendor, kSave, kDone };

  Step Take(Step step) {
    switch (step) {
      case Step::kNewOrder: return BeginOrder();
      case Step::kNumber: return AskNumber();
      case Step::kOptions: return ShowPurchaseOrderOptions();
      case Step::kVendor: return EnterPOVendor();
      case Step::kNextVendor: return TakeNextVendor();
      case Step::kSave: return SaveOrder();
      case Step::kDone: break;
    }
    return step;
  }

  // Forgets the low-balance run before the program ends. Leaving to print does not come through
  // here, so the count and the kept option then stay as they are.
  Step Leave(Exit exit) {
    frame_.session().set_low_balance_count(0);
    frame_.session().set_kept_option(kNoOption);
    successor_ = ExitClearingQueue(frame_, exit);
    return Step::kDone;
  }

  Step BeginOrder() {
    if (!CheckDataDiskRoom(frame_)) return Leave(Exit::kEnd);
    ShowEntryTitle(frame_, console_.half_width() - 19, "I/C-Enter Purchase Orders: ");
    console_.OfferFunctionKeys(KeyMode::kEndOrFlush);
    date_.Reset(order_.date);
    date_.Show();
    console_.WriteAt(SessionDate::kRow, kNumberLabelColumn, "PO#:");
    // The first order starts from the session's date and later ones from the date of the order
    // before. The date is asked for here only if none is set; otherwise the operator reaches it by
    // stepping back from the number.
    return date_.is_set() ? Step::kNumber : AskDate(DatePart::kMonth);
  }

  Step AskDate(DatePart first) {
    const Exit exit = date_.EnterSessionDate(first);
    if (exit == Exit::kAccepted) return Step::kNumber;
    return exit == Exit::kBack ? Step::kNewOrder : Leave(exit);
  }

  Step AskNumber() {
    // The suggested number is built from the date, so the date has to be stored first.
    order_.date = date_.date();
    console_.OfferFunctionKeys(KeyMode::kEndOrFlush);
    const Field field = console_.EnterTextWithDefault(
        kNumberField, SuggestOrderNumber(frame_.company(), order_.date));
    if (IsEndOrFlush(field.exit)) return Leave(field.exit);
    if (field.exit == Exit::kBack) return AskDate(DatePart::kYear);
    if (field.text.empty()) return Step::kNumber;
    order_.order_number = TrimTrailingBlanks(field.text);
    console_.ShowValue(kNumberField, order_.order_number);
    // In a low-balance run each vendor's order gets a number of its own before its items are taken
    // off the list.
    return frame_.session().kept_option() == kLowBalances ? Step::kNextVendor : Step::kOptions;
  }

  void SetOption(int option) {
    frame_.session().set_kept_option(option);
    ShowOptionNumber(frame_, option);
    console_.LocateAndClearToBottom(kMenuRow);
  }

  Step ShowPurchaseOrderOptions() {
    // Coming back to the menu ends a low-balance run, so that the next order number leads here
    // again.
    SetOption(kNoOption);
    console_.NormalColour();
    console_.WriteLines(kMenuRow, kColumn,
                        {"Purchase Order Options:", "", " 1  Enter Purchase Order", "",
                         " 2  Process Low Balance/Backorders"});
    const Field field = AskOption(console_, kOptionRow, kColumn, kLowBalances);
    SetOption(field.number());
    if (field.exit == Exit::kBack) return Step::kNumber;
    if (!field.is_entered()) return Leave(field.exit);
    if (field.number() == kEnterOrder) return Step::kVendor;

    const ScanEnd end = ScanLowBalanceItems(frame_);
    if (end == ScanEnd::kFlushed) return Leave(Exit::kFlush);
    return end == ScanEnd::kListed ? Step::kNextVendor : Step::kOptions;
  }

  Step EnterPOVendor() {
    const Field field = EnterVendorNumber(frame_, kColumn);
    if (field.exit == Exit::kFlush) return Leave(field.exit);
    // An order entered by hand has a vendor but no chosen items, so all its item numbers are asked
    // for.
    return field.is_entered() ? TakeLines({field.number()}) : Step::kOptions;
  }

  Step TakeNextVendor() {
    const VendorItems next = TakeNextLowBalanceVendor(frame_.block());
    // The list is used up, and the menu step also resets the kept option.
    if (next.items.empty()) return Step::kOptions;
    SetOption(kLowBalances);
    return TakeLines(next);
  }

  Step TakeLines(const VendorItems& chosen) {
    order_.party = chosen.vendor;
    // order_ is reused from order to order, so the lines of the last one must go.
    order_.lines.clear();
    ShowOrderVendor(frame_, chosen.vendor);
    const LinesEnd end = EnterPOLines(frame_, order_, chosen.items);
    if (end == LinesEnd::kFlushed) return Leave(Exit::kFlush);
    return end == LinesEnd::kAccepted ? Step::kSave : Step::kOptions;
  }

  Step SaveOrder() {
    console_.ShowPleaseWait();
    PostedOrder posted;
    try {
      posted = PostPurchaseOrder(frame_.company(), order_);
    } catch (const Refusal& refusal) {
      // The limit checks throw before the save begins, so an order they refuse leaves the books
      // unchanged. Its lines are not offered again: entry goes on with a new order.
      return Refuse(console_, refusal.what(), Step::kNewOrder);
    }
    for (const std::string& error : posted.errors) console_.ShowError(error);
    console_.LocateAndClearToBottom(kClearedForPrinting);
    // posted.order goes to print rather than order_, since it holds only the lines that were
    // stored.
    if (!OfferToPrint(frame_, kPrintOffer, posted.order)) return Step::kNewOrder;
    successor_ = ChainToDocuments();
    return Step::kDone;
  }

  Frame& frame_;
  Console& console_;
  // Built from console_, which therefore has to stay declared before it.
  SessionDate date_;
  Document order_;  // its date is the next order's default
  Successor successor_;
};

}  // namespace

Successor Run(Frame& frame) {
  LowBalanceList::Allocate(frame.block());
  InitEntryProgram(frame, "I/C - Enter  Purchase Orders: ");
  frame.company().orders();
  frame.BeginMainWork();
  return OrderEntry(frame).Run();
}

}  // namespace quillon::orders
