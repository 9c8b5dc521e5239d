/*
 * Turns a document from any of three sources into a Form that the screen and the printer can both
 * use. Open orders and daily invoices are first copied into a Document, then pass through the
 * first FormOf, which adds the name and address from the ledger. PackingListOf derives a second
 * form from a finished invoice.
 */
#include "reports/documents/form.h"

#include <utility>

#include "platform/error.h"

namespace quillon::documents {
namespace {

// An address that cannot be read does not hold a form up: the operator can type it.
Address ReadShipToAddress(Company& company, const LedgerRecord& party) {
  try {
    return company.addresses().ReadAddressRecord(party.address_record());
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

Form FormOf(Company& company, DocumentKind kind, Document document) {
  Form form = {.kind = kind, .document = std::move(document)};
  const LedgerGroup group = form.is_invoice() ? LedgerGroup::kCustomers : LedgerGroup::kVendors;
  // A cash sale has party 0 and skips the ledger, so its address stays empty. A party the ledger
  // does not have leaves the name empty as well.
  if (form.is_cash_sale()) {
    form.name = "Cash";
  } else if (const auto party = company.ledger().Find(group, form.document.party)) {
    form.name = party->name;
    form.address = ReadShipToAddress(company, *party);
  }
  // Shipping starts out equal to the party's own name and address; the operator can change it on
  // the screen.
  form.ship_to_name = form.name;
  form.ship_to_address = form.address;
  return form;
}

Form FormOf(Company& company, const Order& order) {
  Document document = {.party = order.vendor, .date = order.date, .order_number = order.number};
  for (const OrderLine& line : order.lines) {
    // An item that is not on file still gives a line here, with a blank vendor reference; the
    // printing leaves it out later.
    const Item item = company.items().Find(line.item).value_or(Item{});
    document.lines.push_back({.item = line.item,
                              .quantity = line.open,
                              .price = line.cost,
                              .vendor_reference = item.vendor_reference});
  }
  return FormOf(company, DocumentKind::kPurchaseOrder, std::move(document));
}

Form FormOf(Company& company, const DailyInvoice& invoice) {
  Document document = {.party = invoice.customer,
                       .date = invoice.date,
                       .order_number = invoice.reference,
                       .invoice_number = invoice.number,
                       .sales_tax = invoice.sales_tax,
                       .tendered = invoice.tendered,
                       .discount = invoice.discount};
  for (const DailyInvoiceLine& line : invoice.lines) {
    document.lines.push_back(
        {.item = line.item, .quantity = line.ordered, .sold = line.sold, .price = line.price});
  }
  return FormOf(company, DocumentKind::kInvoice, std::move(document));
}

// Works on its own copy, so the caller's invoice keeps its amounts. Quantities and texts stay as
// they were completed.
Form PackingListOf(Form invoice) {
  Document& document = invoice.document;
  for (DocumentLine& line : document.lines) line.price = Cents{};
  document.sales_tax = document.tendered = document.discount = Cents{};
  invoice.is_packing_list = true;
  return invoice;
}

}  // namespace quillon::documents
