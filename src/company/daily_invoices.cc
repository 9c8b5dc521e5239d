/*
 * Keeps the day's invoices as a list in memory and as lines of text in their file. The file does
 * not say how many invoices it holds; the reader goes by the count in the status, so appending and
 * erasing change the list and that count together. ReadInvoice and WriteInvoice must keep the same
 * order of lines and the same reversed signs.
 */
#include "company/daily_invoices.h"

#include <algorithm>
#include <cstdlib>

#include "company/item.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kReferenceLength = 8;
constexpr int kMostUnits = 999'999'999;

DailyInvoice ReadInvoice(TextReader& file) {
  DailyInvoice invoice;
  invoice.number = file.Line();
  const std::string date = file.Item();
  invoice.date = Date::FromText(date);
  // Writing the parsed date out again must give the same text, which catches what the parser did
  // not take as it stood.
  if (invoice.date.text() != date) throw DamagedFile(file.name(), "an invoice has no date");
  invoice.customer = file.Integer(0);
  invoice.reference = TrimTrailingBlanks(file.Line());
  for (int lines = file.Integer(0); lines > 0; --lines) {
    // The order of these initializers is the order in the file, as braces evaluate their parts
    // from left to right.
    invoice.lines.push_back({.item = file.Integer(0, Item::kHighestNumber),
                             .ordered = file.Integer(-kMostUnits, kMostUnits),
                             .sold = file.Integer(-kMostUnits, kMostUnits),
                             .price = file.Amount()});
  }
  invoice.sales_tax = file.Amount();
  invoice.tendered = -file.Amount();
  invoice.discount = -file.Amount();
  return invoice;
}

// Unlike those of the other text files, the numbers have no blank behind them.
void WriteInvoice(TextWriter& file, const DailyInvoice& invoice) {
  const auto numbers = [&](auto... values) { (file.Line(NumberText(values)), ...); };
  file.Line(invoice.number).Line(invoice.date.text());
  numbers(invoice.customer);
  file.Line(FitLeft(invoice.reference, kReferenceLength));
  numbers(invoice.lines.size());
  for (const DailyInvoiceLine& line : invoice.lines) {
    numbers(line.item, line.ordered, line.sold, line.price.value());
  }
  numbers(invoice.sales_tax.value(), (-invoice.tendered).value(), (-invoice.discount).value());
}

std::vector<DailyInvoice> ReadInvoices(Drives& drives, const CompanyId& id, int count) {
  std::vector<DailyInvoice> invoices;
  // WriteInvoices deletes the file when the list is empty, so with a count of 0 there is nothing
  // to open.
  if (count == 0) return invoices;
  TextReader file(drives, id.File(extension::kDailyInvoices));
  while (std::ssize(invoices) < count) invoices.push_back(ReadInvoice(file));
  return invoices;
}

void WriteInvoices(Drives& drives, const CompanyId& id, const std::vector<DailyInvoice>& invoices) {
  const FilePath path = id.File(extension::kDailyInvoices);
  if (invoices.empty()) {
    drives.Delete(path);
    return;
  }
  TextWriter file;
  for (const DailyInvoice& invoice : invoices) WriteInvoice(file, invoice);
  drives.Write(path, file.bytes());
}

void RequireStorable(const DailyInvoice& invoice) {
  for (const DailyInvoiceLine& line : invoice.lines) {
    // The same bounds that ReadInvoice puts on these quantities; negative ones are storable too.
    if (std::max(std::abs(line.ordered), std::abs(line.sold)) > kMostUnits) {
      throw Refusal("Quantity of Item " + std::to_string(line.item) + " Out of Range");
    }
    if (Abs(line.price) > kLargestAmount) Cents::RefuseTooLarge();
  }
  for (const Cents total : {invoice.sales_tax, invoice.tendered, invoice.discount}) {
    if (Abs(total) > kLargestAmount) Cents::RefuseTooLarge();
  }
}

}  // namespace

DailyInvoices::DailyInvoices(FileSet& files, KeptFile<Status>& status)
    : status_(status),
      entries_(
          files,
          [this](Drives& drives, const CompanyId& id) {
            return ReadInvoices(drives, id, status_->daily_invoices);
          },
          WriteInvoices) {}

const std::vector<DailyInvoice>& DailyInvoices::entries() const { return *entries_; }

void DailyInvoices::AppendDailyInvoice(const DailyInvoice& invoice) {
  if (status_->daily_invoices >= Status::kMostDailyInvoices) {
    throw Refusal("Daily Invoice Limit Exceeded");
  }
  // Checked before either file changes, so a refused invoice leaves the list and the count as they
  // were.
  RequireStorable(invoice);
  // The list comes before the count because its reader goes by the count: raised first, it would
  // ask for one invoice too many if the list were not yet loaded.
  entries_.Change().push_back(invoice);
  ++status_.Change().daily_invoices;
}

void DailyInvoices::Erase() {
  status_.Change().daily_invoices = 0;
  // Written out, an empty list deletes the file.
  entries_.Replace({});
}

}  // namespace quillon
