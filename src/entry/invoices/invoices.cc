/*
 * Drives the invoice register as a chain of steps, from the date through the option, customer or
 * backorders, and header to the lines. Each step does its work on the shared date_, invoice_ and
 * backorders_ and returns the step to take next. A finished invoice leads back to the start with
 * the same date, and leaving stores the successor that Run hands back. The daily invoices' date is
 * checked before the options are offered.
 */
#include "entry/invoices/invoices.h"

#include "entry/common/entry_frame.h"
#include "entry/common/session_date.h"
#include "entry/invoices/backorder_search.h"
#include "entry/invoices/complete_invoice.h"
#include "entry/invoices/daily_date.h"
#include "entry/invoices/invoice_header.h"
#include "entry/invoices/invoice_lines.h"
#include "entry/invoices/invoice_options.h"

namespace quillon::invoices {
namespace {

constexpr std::string_view kTitle = "I/C - Enter Invoice Register: ";
constexpr int kTitleColumn = 20;

class InvoiceRegister {
 public:
  explicit InvoiceRegister(Frame& frame)
      : frame_(frame), console_(frame.console()), date_(console_, {}, frame.session().today()) {}

  Successor Run() {
    Step step = Step::kNextInvoice;
    while (step != Step::kDone) step = Take(step);
    return successor_;
  }

 private:
  enum class Step {
    kToday,
    kNextInvoice,
    kYear,
    kDailyDate,
    kOptions,
    kCustomer,
    kBackorders,
    kHeader,
    kLines,
    kDone
  };

  Step Take(Step step) {
    switch (step) {
      // Reached when an invoice is discarded or the backorders are ended. It drops a date typed by
      // the operator, whereas a saved invoice goes to kNextInvoice and keeps it.
      case Step::kToday: date_.Reset(frame_.session().today()); return Step::kNextInvoice;
      case Step::kNextInvoice: return BeginInvoice();
      case Step::kYear: return AskDate(DatePart::kYear);
      case Step::kDailyDate: return After(CheckDailyInvoiceDate(frame_, date_.date()));
      case Step::kOptions: return ChooseOption();
      case Step::kCustomer: return ChooseCustomer();
      case Step::kBackorders: return ChooseBackorders();
      case Step::kHeader:
        // Going back from the header leads to the options, where the invoice is cleared, so the
        // customer must be chosen again.
        return EnterInvoiceHeader(frame_, invoice_) ? Step::kLines : Step::kOptions;
      case Step::kLines: return EnterInvoice();
      case Step::kDone: break;
    }
    return step;
  }

  Step End(Successor successor) {
    successor_ = std::move(successor);
    return Step::kDone;
  }
  Step Leave(Exit exit) { return End(ExitClearingQueue(frame_, exit)); }

  // Where the screens between the date and the choice of an option lead.
  Step After(Exit exit) {
    if (exit == Exit::kAccepted) return Step::kOptions;
    if (exit != Exit::kBack) return Leave(exit);
    // Keeps the title and the date in view and wipes what the later screens drew below them.
    console_.LocateAndClearToBottom(SessionDate::kRow + 1);
    return Step::kYear;
  }

  Step BeginInvoice() {
    ShowEntryTitle(frame_, kTitleColumn, kTitle);
    date_.Show();
    // A date that is already set is not asked for again; the operator reaches it by going back
    // from the check or the options.
    return date_.is_set() ? Step::kDailyDate : AskDate(DatePart::kMonth);
  }

  Step AskDate(DatePart first) {
    const Exit exit = date_.EnterSessionDate(first);
    if (exit == Exit::kBack) return Step::kNextInvoice;
    return exit == Exit::kAccepted ? Step::kDailyDate : Leave(exit);
  }

  Step ChooseOption() {
    const Field option = ShowInvoiceOptions(frame_);
    if (!option.is_entered()) return After(option.exit);
    // Each choice starts with an empty invoice, so no customer, line or backorder is carried over
    // from one that was abandoned.
    invoice_ = {.date = date_.date()};
    backorders_.clear();
    return option.number() == kRegularInvoice ? Step::kCustomer : Step::kBackorders;
  }

  Step ChooseCustomer() {
    const std::optional<Customer> customer = AskCustomer(frame_);
    if (!customer) return Step::kOptions;
    invoice_.customer = *customer;
    return Step::kHeader;
  }

  Step ChooseBackorders() {
    const BackorderChoice choice = ProcessCustomerBackorders(frame_);
    if (choice.exit == Exit::kBack) return Step::kOptions;
    // Ending the backorders stays in the register and starts over with today's date; only kFlush
    // leaves it from here.
    if (choice.exit == Exit::kEnd) return Step::kToday;
    if (choice.exit == Exit::kFlush) return Leave(choice.exit);
    invoice_.customer = choice.customer;
    backorders_ = choice.backorders;
    return Step::kHeader;
  }

  Step EnterInvoice() {
    // The first pass asks for a new line. If completion neither saves nor hands over, the next
    // pass opens at the summary with the lines still in invoice_.
    for (LinesStart start = LinesStart::kNewLine;; start = LinesStart::kSummary) {
      const LinesEnd end = EnterInvoiceLines(frame_, invoice_, backorders_, start);
      if (end == LinesEnd::kDiscarded) return Step::kToday;
      if (end == LinesEnd::kFlushed) return Leave(Exit::kFlush);
      const Completion completion = CompleteInvoice(frame_, invoice_);
      if (completion == Completion::kSaved) return Step::kNextInvoice;
      if (completion == Completion::kHandedOver) return End(ChainToDocuments());
    }
  }

  Frame& frame_;
  Console& console_;
  SessionDate date_;
  Invoice invoice_;
  std::vector<Backorder> backorders_;  // those that the invoice is to fill
  Successor successor_;
};

}  // namespace

Successor Run(Frame& frame) {
  // Made at the start, so that saving an invoice is not followed by a want of room to print it.
  frame.block().AllocateAreaIfMissing(Area::kWork, kDocumentAreaSize);
  InitEntryProgram(frame, kTitle);
  // The results of these two calls are not used here; they are made before the main work begins.
  frame.company().account_list();
  frame.company().backorders().entries();
  frame.BeginMainWork();
  return InvoiceRegister(frame).Run();
}

}  // namespace quillon::invoices
