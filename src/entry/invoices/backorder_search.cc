/*
 * Finds a customer whose backorders can be filled from the current branch's stock.
 * AskBackorderStart narrows the backorder table to the part from the chosen customer on, and
 * ProcessCustomerBackorders then shows it entry by entry until the operator picks one. From that
 * entry on, Fillable gathers what the invoice can take. The table is a span over the company's own
 * entries, so those must not change while the search runs; the result holds copies.
 */
#include "entry/invoices/backorder_search.h"

#include <algorithm>
#include <span>

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "entry/invoices/invoice_header.h"
#include "entry/invoices/invoice_options.h"
#include "frame/dialogue.h"

namespace quillon::invoices {
namespace {

using Table = std::span<const Backorder>;

constexpr int kFirstRow = 4;
constexpr int kPromptRow = 7;
constexpr FieldBox kStartField = {13, 40, 4};
constexpr int kHeadingRow = 9;
constexpr int kQuestionRow = 19;

Field AskCustomerNumber(Console& console) {
  console.NormalColour();
  console.LocateAndClearToBottom(kFirstRow);
  // The last line is left open, so that the Enter key and the words after it continue the
  // sentence.
  console.WriteLines(kPromptRow, kLabelColumn,
                     {"Enter the customer number  where", "the backorder search is to begin", "",
                      "          Otherwise", "", "press "});
  console.WriteEnterKey();
  console.Write(" to begin with");
  console.WriteAt(kStartField.row, kLabelColumn, "the first customer.");
  console.OfferFunctionKeys(KeyMode::kEndOrFlush);
  return console.EnterDigitsWithDefault(kStartField, "");
}

// The table from where the search begins; empty if the operator backs out.
Table AskBackorderStart(Console& console, Table table) {
  while (true) {
    const Field customer = AskCustomerNumber(console);
    // Enter alone searches the whole table, from its first entry.
    if (customer.exit == Exit::kEmpty) return table;
    if (customer.exit != Exit::kAccepted) return {};
    if (customer.number() < 1) continue;
    const auto first = std::ranges::find(table, customer.number(), &Backorder::customer);
    // The span runs to the end of the table, not of the customer, so the search can go on to those
    // behind.
    if (first != table.end()) return {first, table.end()};
    console.ShowError("Customer Not Found");
  }
}

void ShowBackorder(Frame& frame, const Customer& customer, const Backorder& backorder) {
  Console& console = frame.console();
  const Item item = frame.company().items().Require(backorder.item);
  console.LocateAndClearToBottom(kFirstRow);
  ShowCustomer(console, customer);
  ShowLabelled(console, kHeadingRow, kLabelColumn, "Backorder Information:");
  ShowLabelledRows(console, kHeadingRow + 2, kLabelColumn,
                   {{"Item Number--------->", PrintedNumber(item.number)},
                    {"Vendor Ref No-------> ", item.vendor_reference},
                    {"Description---------> ", item.description},
                    {"Qty On Backorder---->", PrintedNumber(backorder.quantity)},
                    {"List Price Each----->", frame.FormatAmount(item.list_price)}});
}

// Those of the first entry's customer that one invoice can take and the stock can fill in part.
std::vector<Backorder> Fillable(const Items& items, Table table, int branch) {
  std::vector<Backorder> fillable;
  for (const Backorder& entry : table) {
    // Stops at the first entry of another customer, so this relies on a customer's entries
    // standing together. The limit counts only entries taken; those without stock use up no line.
    if (entry.customer != table.front().customer || fillable.size() == kMostDocumentLines) break;
    // One available unit is enough; the quantity on backorder is not compared.
    if (AvailableQuantity(items.Require(entry.item), branch) > 0) fillable.push_back(entry);
  }
  return fillable;
}

}  // namespace

BackorderChoice ProcessCustomerBackorders(Frame& frame) {
  Console& console = frame.console();
  Company& company = frame.company();
  Table table = company.backorders().entries();
  // The default choice carries kBack, so an empty table leads to the option menu.
  if (table.empty()) return Refuse(console, "No Backorders on File", BackorderChoice{});
  table = AskBackorderStart(console, table);
  if (table.empty()) return {};

  // Steps by entry, not by customer: with entries for customers 5, 5 and 8, "no" to the first
  // brings up customer 5 again with the second item.
  for (; !table.empty(); table = table.subspan(1)) {
    const int number = table.front().customer;
    const Customer customer = {number,
                               company.ledger().Require(LedgerGroup::kCustomers, number).name};
    ShowBackorder(frame, customer, table.front());
    const Field answer =
        AskToProcess(console, kQuestionRow, kLabelColumn, "Process this customer? (Y/N) ");
    if (answer.is_no()) continue;
    if (!answer.is_yes()) return {answer.exit};
    // Begins at the entry on the screen, so entries of this customer that were passed over with
    // "no" are left out.
    const auto fillable = Fillable(company.items(), table, CurrentBranch(frame));
    if (!fillable.empty()) return {Exit::kAccepted, customer, fillable};
    // The search then goes on with the next entry, which may be the same customer's.
    console.ShowError("Insufficient Inventory");
  }
  console.ShowMessage("No More Backorders On File");
  return {};
}

}  // namespace quillon::invoices
