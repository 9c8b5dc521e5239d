/*
 * Runs the entry of merchandise purchased as a loop of steps: date, option, vendor or open order,
 * invoice number, lines, totals and saving. The handlers return the next step, and `receipt_`
 * gathers the answers until PostReceipt saves them. After a save the loop begins a new receipt,
 * unless labels are wanted, which ends the program and chains to the printing of documents.
 * `successor_` is set before the loop ends and tells the caller what runs next.
 */
#include "entry/receipts/receipts.h"

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/common/session_date.h"
#include "entry/receipts/order_choice.h"
#include "entry/receipts/receipt_lines.h"
#include "entry/receipts/receipt_screen.h"
#include "entry/receipts/totals.h"
#include "frame/data_disk.h"
#include "handover/low_balance_list.h"

namespace quillon::receipts {
namespace {

constexpr std::string_view kTitle = "I/C - Enter Merchandise Purchased: ";
constexpr int kTitleColumn = 17;
constexpr int kMenuRow = 5;
constexpr int kOptionRow = 11;
constexpr std::string_view kInvoiceLabel = "Vendor Invoice #------>";
constexpr int kInvoiceNumberLength = 9;
constexpr PrintOffer kPrintOffer = {DocumentKind::kReceipt, 22, kColumn,
                                    "Print price labels? (Y/N) "};

// The values are the digits shown on the menu, since the typed number is compared with them
// directly.
enum MenuOption { kWithoutOrder = 1, kOpenOrder };

Document LabelsOf(const Receipt& receipt) {
  Document labels;
  for (const ReceiptLine& line : receipt.lines) {
    labels.lines.push_back(
        {.item = line.item, .quantity = line.received, .price = Cents::Round(line.cost)});
  }
  return labels;
}

class ReceiptEntry {
 public:
  explicit ReceiptEntry(Frame& frame)
      : frame_(frame), console_(frame.console()), date_(console_, {}, frame.session().today()) {}

  Successor Run() {
    Step step = Step::kNewReceipt;
    while (step != Step::kDone) step = Take(step);
    return successor_;
  }

 private:
  enum class Step { kNewReceipt, kOptions, kHeader, kTotals, kDone };

  Step Take(Step step) {
    switch (step) {
      case Step::kNewReceipt: return BeginReceipt();
      case Step::kOptions: return AskOptions();
      case Step::kHeader: return AskInvoiceNumber();
      case Step::kTotals:
        // Backing out of the totals returns to the summary of the lines, which are all kept.
        return EnterTotals(frame_, receipt_) ? SaveReceipt() : TakeLines(LinesStart::kSummary);
      case Step::kDone: break;
    }
    return step;
  }

  Step Leave(Exit exit) {
    successor_ = ExitClearingQueue(frame_, exit);
    return Step::kDone;
  }

  Step BeginReceipt() {
    ShowEntryTitle(frame_, kTitleColumn, kTitle);
    date_.Show();
    // The date outlives a receipt, so it is asked for the first one and then stays until the
    // operator steps back to it from the options.
    return date_.is_set() ? Step::kOptions : AskDate(DatePart::kMonth);
  }

  Step AskDate(DatePart first) {
    const Exit exit = date_.EnterSessionDate(first);
    // Goes through BeginReceipt again, which redraws the title and date, and asks once more if the
    // date is still not set.
    return IsEndOrFlush(exit) ? Leave(exit) : Step::kNewReceipt;
  }

  Step AskOptions() {
    // Drops the order, lines and amounts of the receipt before. Without this, an order left over
    // from it would be filled again by a receipt entered without one.
    receipt_ = {.date = date_.date()};
    console_.NormalColour();
    console_.WriteLines(
        kMenuRow, kColumn,
        {"Merchandise Purchased Options:", "", " 1  Enter Merchandise Purchased (Non PO)", "",
         " 2  Enter Merchandise Purchased (Open PO)"});
    const Field field = AskOption(console_, kOptionRow, kColumn, kOpenOrder);
    console_.LocateAndClearToBottom(kMenuRow);
    // Stepping back enters the date at its last part, the year.
    if (field.exit == Exit::kBack) return AskDate(DatePart::kYear);
    if (!field.is_entered()) return Leave(field.exit);
    ShowOptionNumber(frame_, field.number());
    return field.number() == kWithoutOrder ? AskVendor() : AskOrder();
  }

  Step AskVendor() {
    const Field field = EnterVendorNumber(frame_, kColumn);
    if (field.exit == Exit::kFlush) return Leave(field.exit);
    // Stored before the exit is checked; a number from a prompt that was left does not last,
    // because AskOptions resets the receipt.
    receipt_.vendor = field.number();
    return field.is_entered() ? Step::kHeader : Step::kNewReceipt;
  }

  Step AskOrder() {
    const OrderChoice choice = ChooseOpenOrder(frame_);
    if (choice.flushed) return Leave(Exit::kFlush);
    if (!choice.order) return Step::kNewReceipt;
    receipt_.order = choice.order;
    // The vendor is copied from the order, so that the later steps need not ask which way the
    // receipt began.
    receipt_.vendor = choice.order->vendor;
    return Step::kHeader;
  }

  Step AskInvoiceNumber() {
    console_.LocateAndClearToBottom(kHeaderRow);
    ShowReceiptVendor(frame_, receipt_.vendor);
    ShowLabelled(console_, kHeaderRow, kColumn, kInvoiceLabel);
    const Field field = console_.EnterTextWithDefault(console_.Here(kInvoiceNumberLength), "");
    if (field.exit == Exit::kFlush) return Leave(field.exit);
    // An invoice number of blanks is accepted; other ways of leaving the field abandon the
    // receipt.
    if (!field.is_entered() && field.exit != Exit::kBlank) return Step::kNewReceipt;
    receipt_.invoice_number = TrimTrailingBlanks(field.text);
    return TakeLines(LinesStart::kNewLine);
  }

  Step TakeLines(LinesStart start) {
    const LinesEnd end = EnterReceiptLines(frame_, receipt_, start);
    // Leaving the lines without accepting them abandons the whole receipt.
    return end == LinesEnd::kAccepted ? Step::kTotals : Step::kNewReceipt;
  }

  Step SaveReceipt() {
    console_.ShowPleaseWait();
    try {
      PostReceipt(frame_.company(), receipt_);
    } catch (const Refusal& refusal) {
      // After a refusal the receipt is still in memory, so the operator returns to its lines and
      // can correct them. A full disk ends the program instead, and other errors pass on to the
      // caller.
      console_.ShowError(refusal.what());
      return TakeLines(LinesStart::kSummary);
    } catch (const Error& error) {
      if (error.number() != ErrorNumber::kDiskFull) throw;
      console_.ShowError(DataDiskMessage(error.number()));
      return Leave(Exit::kEnd);
    }
    if (!OfferToPrint(frame_, kPrintOffer, LabelsOf(receipt_))) return Step::kNewReceipt;
    successor_ = ChainToDocuments();
    return Step::kDone;
  }

  Frame& frame_;
  Console& console_;
  // Must stay below `console_`, which its initialiser uses.
  SessionDate date_;
  Receipt receipt_;
  Successor successor_;
};

}  // namespace

Successor Run(Frame& frame) {
  LowBalanceList::Allocate(frame.block());
  InitEntryProgram(frame, kTitle);
  // Both results are dropped: the calls are made for their effect, ahead of the main work. The
  // order search and the totals ask for the same data later.
  frame.company().orders();
  frame.company().account_list();
  frame.BeginMainWork();
  return ReceiptEntry(frame).Run();
}

}  // namespace quillon::receipts
