/*
 * Runs the screen on which an invoice's distribution is checked before it is confirmed. Begin
 * computes the figures and draws them, and the steps after it change the one distribution_ in
 * place. Each step returns the next, until the operator confirms or goes back from the sales tax.
 * A sale on account passes through the tendered step, which a cash sale skips.
 */
#include "entry/invoices/distribution_screen.h"

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/invoices/invoice_options.h"
#include "frame/dialogue.h"

namespace quillon::invoices {
namespace {

constexpr int kFirstRow = 8;
constexpr int kAccountColumn = 19;
constexpr int kAmountColumn = 43;
constexpr int kNameLength = 17;
constexpr int kAmountLength = 10;

class DistributionScreen {
 public:
  DistributionScreen(Frame& frame, const Invoice& invoice)
      : frame_(frame), console_(frame.console()), invoice_(invoice) {}

  // The tests stand in the order of the steps, so one pass can carry the operator through all
  // three. A step back is taken up on the next pass.
  std::optional<Distribution> Run() {
    console_.OfferFunctionKeys(KeyMode::kNone);
    Step step = Begin();
    while (step != Step::kConfirmed && step != Step::kBackedOut) {
      if (step == Step::kSalesTax) step = AskSalesTax();
      if (step == Step::kTendered) step = AskTendered();
      if (step == Step::kConfirm) step = Confirm();
    }
    if (step == Step::kBackedOut) return std::nullopt;
    return distribution_;
  }

 private:
  enum class Step { kSalesTax, kTendered, kConfirm, kConfirmed, kBackedOut };

  // The rows below the income accounts move with their number. With two income shares they take
  // rows 8 and 9, the tax 10, the tendered amount 11, the net due 12 and the question 13.
  int tax_row() const { return kFirstRow + static_cast<int>(distribution_.income.size()); }
  int tendered_row() const { return tax_row() + 1; }
  int due_row() const { return tax_row() + 2; }
  int question_row() const { return tax_row() + 3; }

  void ShowAmount(int row, Cents amount) {
    console_.ShowValue({row, kAmountColumn}, frame_.FormatAmount(amount));
  }

  // `amount` stays as it is unless a new one is typed.
  Exit AskAmount(int row, Cents& amount) {
    const Field field = console_.EnterNumberWithDefault({row, kAmountColumn, kAmountLength},
                                                        frame_.FormatAmount(amount));
    if (field.exit == Exit::kAccepted) amount = field.amount();
    // Shown again after every exit, so that the field holds the amount in force and not what was
    // typed and left.
    ShowAmount(row, amount);
    return field.exit;
  }

  // Computes everything afresh from the lines, so a tax typed earlier is lost and the tendered
  // amount is zero again.
  Step Begin() {
    Company& company = frame_.company();
    distribution_ = ComputeInvoiceTotals(company, invoice_.lines);
    console_.LocateAndClearToBottom(kFirstRow);
    int row = kFirstRow;
    for (const Share& share : distribution_.credits()) {
      const std::string name = company.ledger().NameOf(LedgerGroup::kAccounts, share.account);
      ShowLabelled(console_, row, kAccountColumn,
                   PrintedNumber(share.account) + Slice(name, 0, kNameLength));
      ShowAmount(row++, share.amount);
    }
    ShowLabelled(console_, due_row(), kLabelColumn, "Net Due");
    ShowAmount(due_row(), distribution_.total());
    return Step::kSalesTax;
  }

  Step AskSalesTax() {
    if (AskAmount(tax_row(), distribution_.sales_tax.amount) == Exit::kBack) {
      return Step::kBackedOut;
    }
    if (!invoice_.customer.is_cash()) return Step::kTendered;
    // The total is taken after the tax is settled, so Confirm shows a net due of zero.
    distribution_.tendered = distribution_.total();
    return Step::kConfirm;
  }

  Step AskTendered() {
    ShowAmount(due_row(), distribution_.total());
    ShowLabelled(console_, tendered_row(), kAccountColumn,
                 PrintedNumber(frame_.company().config().cash_account) + "AMOUNT TENDERED");
    if (AskAmount(tendered_row(), distribution_.tendered) != Exit::kBack) return Step::kConfirm;
    // This clears the row alone; the amount typed stays in distribution_ and is offered again.
    console_.LocateAndClearLine(tendered_row());
    return Step::kSalesTax;
  }

  Step Confirm() {
    ShowAmount(due_row(), distribution_.total() - distribution_.tendered);
    if (DemandYesNo(console_, question_row(), kLabelColumn, kAllOk).is_yes()) {
      return Step::kConfirmed;
    }
    console_.LocateAndClearLine(question_row());
    // A cash sale has no tendered step to return to, so it starts over with computed figures. A
    // sale on account keeps its tax and asks for the tendered amount again.
    return invoice_.customer.is_cash() ? Begin() : Step::kTendered;
  }

  Frame& frame_;
  Console& console_;
  const Invoice& invoice_;
  Distribution distribution_;
};

}  // namespace

std::optional<Distribution> ConfirmDistribution(Frame& frame, const Invoice& invoice) {
  return DistributionScreen(frame, invoice).Run();
}

}  // namespace quillon::invoices
