/*
 * Walks the open purchase orders or the daily invoices and offers each for printing. Both commands
 * show the title, refuse an empty list and hand their documents to OfferEach, which builds a form,
 * shows its summary and sends it through CompleteAndPrintForm on a yes. Orders can begin at a
 * chosen vendor.
 */
#include "reports/documents/form_lists.h"

#include <algorithm>
#include <span>

#include "frame/dialogue.h"
#include "reports/documents/form_run.h"

namespace quillon::documents {
namespace {

constexpr int kOfferRow = 20;
constexpr FieldBox kStartVendorField = {14, 40, 4};

struct ListTexts {
  std::string_view question;
  std::string_view end;
};
constexpr ListTexts kOrderTexts = {"Print this purchase order? (Y/N) ",
                                   "No More Open Purchase Orders"};
constexpr ListTexts kInvoiceTexts = {"Print this invoice? (Y/N) ", "No More Daily Invoices"};

// Works for any stored type that has a FormOf overload taking the company and the document.
template <typename Stored>
Outcome OfferEach(Job& job, std::span<const Stored> documents, const ListTexts& texts) {
  Console& console = job.frame.console();
  for (const Stored& stored : documents) {
    const Form form = FormOf(job.frame.company(), stored);
    ShowFormSummary(console, form);
    const Field answer = AskOnRow(console, kOfferRow, texts.question, IsWayOut);
    if (IsWayOut(answer.exit)) return EndOrFlush(answer.exit);
    if (answer.is_no()) continue;

    const Outcome outcome = CompleteAndPrintForm(job, form, Source::kFile);
    // From a list, kRestart means that this form is done or was left and the next document is due.
    // Any other outcome ends the walk.
    if (outcome != Outcome::kRestart) return outcome;
    ShowDocumentTitle(job);
  }
  console.ShowMessage(texts.end);
  return Outcome::kEnd;
}

void ShowStartVendorQuestion(Console& console) {
  console.WriteLines(7, kFormColumn,
                     {"Enter the vendor number where the", "open  purchase  order  search  is",
                      "to begin.", "", "             Otherwise", "", "Press "});
  console.WriteEnterKey();
  console.Write(" to  begin at");
  console.WriteAt(kStartVendorField.row, kFormColumn, "the first vendor.");
}

}  // namespace

Outcome PrintOpenOrders(Job& job) {
  Console& console = job.frame.console();
  const std::vector<Order> orders = job.frame.company().orders().All();
  ShowDocumentTitle(job);
  if (orders.empty()) return Refuse(console, "No Open Purchase Orders", Outcome::kEnd);

  ShowStartVendorQuestion(console);
  while (true) {
    const Field vendor = console.EnterDigitsWithDefault(kStartVendorField, "");
    if (IsWayOut(vendor.exit)) return EndOrFlush(vendor.exit);
    if (!vendor.is_entered()) continue;
    // The vendor sets where the walk begins, not where it stops: it runs from that vendor's first
    // order to the end of the list, through the vendors that follow.
    const auto first = vendor.exit == Exit::kEmpty
                           ? orders.begin()
                           : std::ranges::find(orders, vendor.number(), &Order::vendor);
    // The template argument is spelled out because it cannot be deduced from a braced pair of
    // iterators. The span points into orders, which lives until the function returns.
    if (first != orders.end()) return OfferEach<Order>(job, {first, orders.end()}, kOrderTexts);
    console.ShowError("Vendor Not Found");
  }
}

Outcome PrintDailyInvoices(Job& job) {
  const std::vector<DailyInvoice>& invoices = job.frame.company().daily_invoices().entries();
  ShowDocumentTitle(job);
  if (invoices.empty()) return Refuse(job.frame.console(), "No Daily Invoices", Outcome::kEnd);
  return OfferEach<DailyInvoice>(job, invoices, kInvoiceTexts);
}

}  // namespace quillon::documents
