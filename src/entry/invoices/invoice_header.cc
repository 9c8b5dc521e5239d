/*
 * Takes the customer, the number and the purchase order reference of an invoice. AskCustomer comes
 * first, because EnterInvoiceHeader draws the customer already stored in the invoice. The header
 * then proposes a number and walks through its two fields, which write their answers straight into
 * the invoice.
 */
#include "entry/invoices/invoice_header.h"

#include <algorithm>

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "entry/invoices/invoice_options.h"
#include "frame/dialogue.h"

namespace quillon::invoices {
namespace {

constexpr FieldBox kAutomaticNumberField = {3, 45, 5};
constexpr FieldBox kNumberField = {3, 45, 8};
constexpr FieldBox kReferenceField = {4, 45, 8};
constexpr FieldBox kCustomerField = {5, 35, 4};
constexpr int kNameRow = 6;
constexpr int kRuleRow = 7;
constexpr int kRuleLength = 37;
constexpr std::string_view kCustomerLabel = "Customer No:C-";

void ShowHeader(Console& console, const Invoice& invoice) {
  // Clears from the number's row down, so the customer, the name and the rule must all be drawn
  // again.
  console.LocateAndClearToBottom(kNumberField.row);
  ShowLabelledRows(console, kNumberField.row, kLabelColumn,
                   {{"Customer Invoice #------>", invoice.number.text},
                    {"Customer PO # Ref------->", invoice.reference}});
  ShowCustomer(console, invoice.customer);
  ShowLabelled(console, kRuleRow, kLabelColumn, std::string(kRuleLength, '-'));
}

// Automatic numbering offers the proposed number in a field of five digits; otherwise up to eight
// characters of text are taken, with an empty default. An entry replaces both the text and the
// value, so the next invoice follows on from what was typed here.
Move AskNumber(Console& console, InvoiceNumbering numbering, Invoice& invoice) {
  const Field field =
      numbering == InvoiceNumbering::kAutomatic
          ? console.EnterDigitsWithDefault(kAutomaticNumberField, invoice.number.text)
          : console.EnterTextWithDefault(kNumberField, "");
  if (field.is_entered()) invoice.number = {field.text, field.number()};
  ShowHeader(console, invoice);
  return MoveAfter(field);
}

Move AskReference(Console& console, Invoice& invoice) {
  const Field field = console.EnterTextWithDefault(kReferenceField, "");
  if (field.exit == Exit::kAccepted) invoice.reference = TrimTrailingBlanks(field.text);
  return MoveAfter(field);
}

}  // namespace

std::optional<Customer> AskCustomer(Frame& frame) {
  Console& console = frame.console();
  const Ledger& ledger = frame.company().ledger();
  console.OfferFunctionKeys(KeyMode::kNone);
  while (true) {
    ShowLabelled(console, kCustomerField.row, kLabelColumn, kCustomerLabel);
    const Field field = console.EnterCapitalsWithDefault(kCustomerField, "");
    if (field.exit == Exit::kBack) return std::nullopt;
    // The default Customer is the cash customer, with number 0 and the name CASH.
    if (field.text == "CASH") return Customer{};
    // Text with anything but digits goes straight to the error, without a search of the ledger. A
    // number must belong to a customer on file.
    if (std::ranges::all_of(field.text, IsDigit)) {
      if (const auto record = ledger.Find(LedgerGroup::kCustomers, field.number())) {
        return Customer{record->number(), record->name};
      }
    }
    console.ShowError("Invalid Customer Number");
  }
}

void ShowCustomer(Console& console, const Customer& customer) {
  ShowLabelled(console, kCustomerField.row, kLabelColumn, kCustomerLabel,
               PrintedNumber(customer.number));
  ShowLabelled(console, kNameRow, kLabelColumn, "Name:", customer.name);
}

bool EnterInvoiceHeader(Frame& frame, Invoice& invoice) {
  Console& console = frame.console();
  const InvoiceNumbering numbering = frame.company().config().invoice_numbering;
  // The proposal follows the last number saved, and it replaces any number that the invoice held
  // before.
  invoice.number = NextInvoiceNumber(numbering, frame.company().status().last_invoice_number);
  console.OfferFunctionKeys(KeyMode::kNone);
  ShowHeader(console, invoice);
  const std::vector<FormField> fields = {[&] { return AskNumber(console, numbering, invoice); },
                                         [&] { return AskReference(console, invoice); }};
  // Manual numbering starts at the number. Otherwise the walk starts at index 1, the reference,
  // and the proposed number stands unless the operator steps back to it.
  return WalkFields(fields, numbering == InvoiceNumbering::kManual ? 0 : 1) == Move::kNext;
}

}  // namespace quillon::invoices
