/*
 * Lays out the printed general ledger and keeps its sums. For each account the caller runs
 * BeginAccount, PrintPostingLine for each amount, and EndAccount; PrintPostingTotals comes after
 * the last account. BeginAccount only prepares the account's line, which the first posting or
 * EndAccount prints, so an account with neither postings nor a balance forward leaves no trace on
 * paper. Page headings are printed when a step finds too little room.
 */
#include "posting/general_ledger/ledger_report.h"

#include <utility>

#include "encoding/number_text.h"

namespace quillon::general_ledger {
namespace {

constexpr int kTextColumn = 7;
constexpr int kFolioColumn = 31;
constexpr int kTotalsRuleColumn = 36;
// The End columns are where amounts finish, as they are aligned right; the others are where text
// starts.
constexpr int kForwardEnd = 47;
constexpr int kPeriodEnd = 60;
constexpr int kPageNumberEnd = 70;
constexpr int kBalanceEnd = 72;

Line Text(std::string_view text) { return Line().PlaceText(kTextColumn, text); }

Line WithFolio(std::string_view text, JournalCode code) {
  return Text(text).PlaceText(kFolioColumn, LettersOf(code));
}

// The totals stand side by side, so they are narrower than other amounts.
std::string TotalText(Cents total) { return FormatAmountPrint(total).substr(2); }

}  // namespace

Line PostingLineText(const JournalEntry& entry) {
  switch (entry.code) {
    case JournalCode::kCashDisbursements:
      // Starts one column early because of its leading blank, so that CD stands at column 31 like
      // the other folios.
      return Text(entry.description).PlaceText(kFolioColumn - 1, " CD #" + entry.reference);
    case JournalCode::kCashReceipts:
      return Text(entry.description).PlaceText(kFolioColumn - 1, " CR " + entry.date.text());
    case JournalCode::kMerchandisePurchased:
      // A purchase without a reference shows its date instead. With one it shares the invoice
      // wording, but entry.code still gives it its own folio letters.
      if (entry.reference.empty()) return WithFolio(entry.date.text(), entry.code);
      [[fallthrough]];
    case JournalCode::kInvoiceRegister:
      return WithFolio("Invoice # " + entry.reference, entry.code);
    default: return WithFolio("JE # " + entry.reference, entry.code);
  }
}

Line SummaryLineText(SummaryType type) {
  switch (type) {
    case SummaryType::kChecks:
      return WithFolio("Checks For Month", JournalCode::kCashDisbursements);
    case SummaryType::kReceipts: return WithFolio("Receipts For Month", JournalCode::kCashReceipts);
    case SummaryType::kInvoices: return WithFolio("Sales Summary", JournalCode::kInvoiceRegister);
    case SummaryType::kPurchases:
      return WithFolio("Mdse. Purch. Summary", JournalCode::kMerchandisePurchased);
    case SummaryType::kMonthlyCosts:
      return WithFolio("Monthly CS Summary", JournalCode::kCostOfSales);
    case SummaryType::kNetIncome: return Text("Period Net Income (CR) or Loss (DR)");
    case SummaryType::kIncomeTransfer: return Text("Period Net Income (DR) or Loss (CR)");
  }
  // Reached when a number that is no SummaryType was cast to one, as the switch has no default.
  throw Error(ErrorNumber::kBadData,
              "There is no summary type " + std::to_string(static_cast<int>(type)));
}

LedgerReport::LedgerReport(Report& report, std::string company_name, std::string as_of)
    : report_(report), company_name_(std::move(company_name)), as_of_(std::move(as_of)) {}

void LedgerReport::BeginAccount(const LedgerRecord& account) {
  // Asks now for the room of a blank line and the account's line, because both are output later
  // without a check before them.
  if (report_.LacksRoomFor(2)) PrintLedgerHeading();
  account_line_ = Line(std::to_string(account.number()))
                      .PlaceText(kTextColumn, account.name)
                      .AlignTextRight(kForwardEnd, FormatAmountPrint(account.forward));
  has_postings_ = false;
  forward_ = account.forward;
  current_ = {};
}

void LedgerReport::PrintPostingLine(Line text, Cents amount) {
  // Only the first posting finds the flag false, so the account's line is printed once and not
  // repeated after a page break.
  if (!std::exchange(has_postings_, true)) {
    report_.AdvanceLine();
    report_.OutputReportLine(account_line_);
  }
  if (report_.LacksRoomFor(0)) PrintLedgerHeading();
  report_.OutputReportLine(text.AlignTextRight(kPeriodEnd, FormatAmountPrint(amount)));
  current_ += amount;
}

Cents LedgerReport::EndAccount() {
  const std::string balance = FormatAmountPrint(forward_ + current_);
  // With 100.00 forward and postings of 30.00 and -50.00, the balance of 80.00 gets a line of its
  // own. Without postings it shares the account's line, unless the forward amount is zero.
  if (has_postings_) {
    report_.OutputReportLine(Line().AlignTextRight(kBalanceEnd, balance));
  } else if (!forward_.is_zero()) {
    report_.AdvanceLine();
    report_.OutputReportLine(account_line_.AlignTextRight(kBalanceEnd, balance));
  }
  forward_total_ += forward_;
  period_total_ += current_;
  // Leaves out the balance forward; PostAccount stores this as the account's current amount.
  return current_;
}

void LedgerReport::PrintPostingTotals() {
  if (report_.LacksRoomFor(4)) PrintLedgerHeading();
  report_.OutputReportLine(
      Line().PlaceText(kTotalsRuleColumn, "  ---------    ---------    --------"));
  report_.OutputReportLine(
      Text("Totals")
          .AlignTextRight(kForwardEnd, TotalText(forward_total_))
          .AlignTextRight(kPeriodEnd, TotalText(period_total_))
          .AlignTextRight(kBalanceEnd, TotalText(forward_total_ + period_total_)));
  report_.OutputReportLine(
      Line().PlaceText(kTotalsRuleColumn, "  =========    =========    ========"));
}

void LedgerReport::PrintLedgerHeading() {
  report_.StartPageHeading(company_name_);
  // The second blank makes the title centre as a name of odd length does.
  report_.OutputCentred(company_name_.size() % 2 == 0 ? "I/C - General Ledger"
                                                      : "I/C - General  Ledger");
  report_.AdvanceLine();
  report_.OutputReportLine(
      Line("As Of " + as_of_)
          .AlignTextRight(kPageNumberEnd, "Page" + NumberText(report_.page_number())));
  report_.AdvanceLine();
  report_.OutputReportLine("Acct                                   Balance      Current");
  // "Account Name" begins at the 7th character and "Balance" ends at the 72nd, matching
  // kTextColumn and kBalanceEnd, so this text has to change with them.
  report_.OutputReportLine(
      " No   Account Name          Folio      Forward      Period       Balance");
  report_.OutputReportLine(std::string(Line::kWidth, '-'));
  report_.AdvanceLine();
}

}  // namespace quillon::general_ledger
