/*
 * Takes a finished invoice through its closing steps: the distribution, the question about
 * shortfalls, the save, and the offers of the daily file and of printing. The Sale built after the
 * distribution carries the invoice through all later steps. Until the save succeeds, every way out
 * gives kNotSaved; after it, the outcome depends only on the print offer.
 */
#include "entry/invoices/complete_invoice.h"

#include "entry/common/entry_frame.h"
#include "entry/invoices/distribution_screen.h"
#include "entry/invoices/invoice_options.h"
#include "entry/invoices/save_invoice.h"
#include "frame/dialogue.h"

namespace quillon::invoices {
namespace {

constexpr int kQuestionRow = 21;

// Only Y or N will do.
bool Ask(Console& console, int column, std::string_view question) {
  console.OfferFunctionKeys(KeyMode::kNone);
  console.LocateAndClearLine(kQuestionRow);
  Field answer;
  while (answer.exit != Exit::kAccepted) answer = AskYesNo(console, kQuestionRow, column, question);
  console.LocateAndClearLine(kQuestionRow);
  return answer.is_yes();
}

bool TryToSave(Frame& frame, const Sale& sale) {
  Console& console = frame.console();
  console.LocateAndClearLine(kQuestionRow);
  console.ShowPleaseWait();
  try {
    if (SaveInvoice(frame.company(), sale) == Backordering::kLimitExceeded) {
      // Only a notice: the invoice counts as saved, and the steps after it go ahead.
      console.ShowError("Backorder Limit Exceeded");
    }
    return true;
  } catch (const Refusal& refusal) {
    return Refuse(console, refusal.what(), false);
  }
}

void OfferDailyFile(Frame& frame, int column, const Sale& sale) {
  Console& console = frame.console();
  if (!Ask(console, column, "Save this invoice? (Y/N) ")) return;
  console.ShowPleaseWait();
  try {
    // The invoice itself is already saved, so a refusal here is shown and changes nothing in the
    // outcome.
    RecordDailyInvoice(frame.company(), sale);
  } catch (const Refusal& refusal) {
    console.ShowError(refusal.what());
  }
}

}  // namespace

Completion CompleteInvoice(Frame& frame, const Invoice& invoice) {
  Console& console = frame.console();
  const std::optional<Distribution> distribution = ConfirmDistribution(frame, invoice);
  if (!distribution) return Completion::kNotSaved;

  Sale sale = {invoice, *distribution, CurrentBranch(frame)};
  // The conditions come before the question, so a cash customer or an invoice without a shortfall
  // is never asked and gets no backorders.
  sale.backorder_shortfalls = !invoice.customer.is_cash() && invoice.has_shortfall() &&
                              Ask(console, kLabelColumn, "Backorder low balance items? (Y/N) ");
  if (!TryToSave(frame, sale)) return Completion::kNotSaved;

  // Half of the 26 characters of the print question, which centres it.
  const int column = console.half_width() - 13;
  OfferDailyFile(frame, column, sale);
  const PrintOffer offer = {DocumentKind::kInvoice, kQuestionRow, column,
                            "Print this invoice? (Y/N) "};
  return OfferToPrint(frame, offer, AsDocument(sale)) ? Completion::kHandedOver
                                                      : Completion::kSaved;
}

}  // namespace quillon::invoices
