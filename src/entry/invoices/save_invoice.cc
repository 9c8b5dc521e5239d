/*
 * Records a finished sale in the company's files and copies it into the forms used for the daily
 * list and for printing. SaveInvoice makes its changes to backorders, stock, journal and status
 * under one save, which is committed after the last of them. The helpers pass item changes on
 * through the item records: each reads the item, changes its copy and writes it back. A copy must
 * therefore not be held across a call to another helper, or its write would undo the other's
 * change. RecordDailyInvoice uses a save of its own, and AsDocument writes nothing.
 */
#include "entry/invoices/save_invoice.h"

#include "entry/common/postable_entry.h"

#include <algorithm>

namespace quillon::invoices {
namespace {

void ChangeOnBackorder(Company& company, int number, Quantity by) {
  Item item = company.items().Require(number);
  // The count stops at zero: 3 on backorder less 5 leaves 0.
  item.on_backorder = std::max<Quantity>(item.on_backorder + by, 0);
  company.mutable_items().WriteItemRecord(item);
}

// Removes the whole backorder even if the sale fills part of it. For a backorder of 10 with 4
// sold, the item's count falls by 10 here, and RecordBackorders adds the remaining 6 if shortfalls
// are to be kept.
void RemoveFilledBackorders(Company& company, const Invoice& invoice) {
  for (const InvoiceLine& line : invoice.lines) {
    if (line.from_backorder == 0) continue;
    company.mutable_backorders().Remove(invoice.customer.number, line.item);
    ChangeOnBackorder(company, line.item, -line.from_backorder);
  }
}

Backordering RecordBackorders(Company& company, const Invoice& invoice) {
  Backorders& backorders = company.mutable_backorders();
  for (const InvoiceLine& line : invoice.lines) {
    if (line.shortfall() <= 0) continue;
    // Stops at the first shortfall that finds no room. Those recorded before it stay, and the
    // caller still saves the rest of the sale.
    if (backorders.is_full()) return Backordering::kLimitExceeded;
    ChangeOnBackorder(
        company, line.item,
        backorders.RecordBackorder(invoice.customer.number, line.item, line.shortfall()));
  }
  return Backordering::kComplete;
}

Cents CostOutLine(CostLayers& layers, Quantity sold, Costing costing) {
  // A return has a negative quantity, which is turned positive for the layers.
  if (sold < 0) return ReturnToLastLayer(layers, -sold);
  return TakeFromCostLayers(layers, sold, costing, Averaging::kRounded);
}

void TakeFromStock(Company& company, const InvoiceLine& line, int branch) {
  const Config& config = company.config();
  Item item = company.items().Require(line.item);
  // This changes the layers inside the local copy of the item, so they reach the file with the
  // write below.
  const Cents cost = CostOutLine(item.layers, line.sold, config.invoice_costing());
  // The period and the year take the same figures. A return lowers the turns and the sales amount,
  // as its quantity is negative.
  for (Sales* sales : {&item.period, &item.year}) {
    sales->turns += line.sold;
    sales->cost += cost;
    sales->amount += line.net_price() * line.sold;
  }
  if (branch != 0) {
    Quantity& stock = item.at_branch.at(branch - 1);
    // Branch stock stops at zero: 2 in stock less 5 sold leaves 0. A return of -3 adds 3.
    stock = std::max<Quantity>(stock - line.sold, 0);
  }
  company.mutable_items().WriteItemRecord(item);
  company.mutable_monthly().cost_of_sales.at(config.DepartmentOf(item.department) - 1) += cost;
}

// The cost of sales awaits posting even when the invoice makes no journal entry.
void TakeFromStock(Company& company, const Invoice& invoice, int branch) {
  // This must be a copy, taken before the lines change the monthly figures. If the costs come out
  // the same, the posting status is left alone.
  const auto cost_before = company.monthly().cost_of_sales;
  for (const InvoiceLine& line : invoice.lines) {
    if (line.sold != 0) TakeFromStock(company, line, branch);
  }
  if (company.monthly().cost_of_sales != cost_before) {
    company.mutable_status().posting = Posting::kUnposted;
  }
}

// The debits, to receivables and to cash, are left to the posting.
void WriteInvoiceEntries(Company& company, const Invoice& invoice,
                         const Distribution& distribution) {
  const Config& config = company.config();
  const Customer& customer = invoice.customer;
  JournalEntry entry = {JournalCode::kInvoiceRegister, invoice.date, invoice.number.text};
  for (const Share& share : distribution.credits()) {
    // Credits are negative: income of 100.00 and tax of 6.00 give lines of -100.00 and -6.00. Zero
    // shares are left out, and with no lines at all no entry is written.
    if (!share.amount.is_zero()) {
      entry.lines.push_back({share.account, customer.number, -share.amount});
    }
  }
  if (!entry.lines.empty()) {
    WritePostableEntry(company, entry,
                       customer.is_cash() ? config.cash_account : config.receivables_account);
  }

  // A cash sale is finished here, as its entry already names the cash account. A payment on
  // account needs a second entry, which credits receivables and names cash.
  if (customer.is_cash() || distribution.tendered.is_zero()) return;
  // The same entry is used again, so the receipt keeps the invoice's date and number.
  entry.code = JournalCode::kCashReceipts;
  entry.lines = {{config.receivables_account, customer.number, -distribution.tendered}};
  entry.description = customer.name;
  WritePostableEntry(company, entry, config.cash_account);
}

}  // namespace

Backordering SaveInvoice(Company& company, const Sale& sale) {
  Save save = company.BeginSave();
  // Must come before the new backorders are recorded. Both go by customer and item, so the other
  // order would remove the shortfall just written.
  RemoveFilledBackorders(company, sale.invoice);
  const Backordering backordering =
      sale.backorder_shortfalls ? RecordBackorders(company, sale.invoice) : Backordering::kComplete;
  TakeFromStock(company, sale.invoice, sale.branch);
  WriteInvoiceEntries(company, sale.invoice, sale.distribution);
  // The next invoice's number follows on from this value, which for a typed number is the
  // operator's own.
  company.mutable_status().last_invoice_number = sale.invoice.number.value;
  save.Commit();
  return backordering;
}

void RecordDailyInvoice(Company& company, const Sale& sale) {
  const Invoice& invoice = sale.invoice;
  DailyInvoice daily = {.number = invoice.number.text,
                        .date = invoice.date,
                        .customer = invoice.customer.number,
                        .reference = invoice.reference,
                        .sales_tax = sale.distribution.sales_tax.amount,
                        .tendered = sale.distribution.tendered,
                        .discount = sale.distribution.discount};
  for (const InvoiceLine& line : invoice.lines) {
    // The price is the one before discount; the discount is carried once, as a sum for the whole
    // invoice.
    daily.lines.push_back({line.item, line.ordered, line.sold, line.price});
  }
  Save save = company.BeginSave();
  company.mutable_daily_invoices().AppendDailyInvoice(daily);
  save.Commit();
}

// Takes its amounts from the confirmed distribution, so a sales tax changed on that screen is the
// one passed on, not the sum of the lines' taxes.
Document AsDocument(const Sale& sale) {
  const Invoice& invoice = sale.invoice;
  Document document = {.party = invoice.customer.number,
                       .date = invoice.date,
                       .order_number = invoice.reference,
                       .invoice_number = invoice.number.text,
                       .sales_tax = sale.distribution.sales_tax.amount,
                       .tendered = sale.distribution.tendered,
                       .discount = sale.distribution.discount};
  for (const InvoiceLine& line : invoice.lines) {
    document.lines.push_back({line.item, line.ordered, line.sold, line.price});
  }
  return document;
}

}  // namespace quillon::invoices
