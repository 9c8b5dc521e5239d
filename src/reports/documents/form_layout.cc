/*
 * Lays out one copy of a form line by line on the report. PrintCopy starts a page, prints the
 * items while adding up their extended amounts, fills the page with blank lines and puts the
 * totals at its foot. Orders and invoices share the letterhead, the parties block and the paging,
 * and differ in heading, item lines and totals. The report's line count steers all of this: it
 * must be 0 at the top of each page and grow with each line printed.
 */
#include "reports/documents/form_layout.h"

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon::documents {
namespace {

constexpr int kCompanyNameLength = 35;
constexpr int kLetterheadColumn = 39;
constexpr int kShipToColumn = 44;
constexpr int kPriceEnd = 62;
constexpr int kExtendedEnd = 79;
// Checked before an item is printed, so an order item that begins at a count of 50 still takes its
// two lines and a blank one and ends at 53.
constexpr int kLastLineForItems = 50;
// Both totals blocks must take exactly this many lines, or the copy no longer ends at the foot of
// the page. The order's has three printed lines and 1 + 1 + 5 blank ones, the invoice's seven and
// 3.
constexpr int kTotalsLines = 10;

// The sign of the first line's ordered quantity decides on a credit memo, and is tested before the
// packing list flag.
std::string_view TitleOf(const Form& form) {
  const std::vector<DocumentLine>& lines = form.document.lines;
  if (!form.is_invoice()) return "Purchase Order";
  if (!lines.empty() && lines.front().quantity < 0) return "Credit Memo";
  return form.is_packing_list ? "Packing List" : "Invoice";
}

// Serves a single copy: the page number starts at 0 with each object, and the references must
// outlive it.
class FormPrinter {
 public:
  FormPrinter(Frame& frame, Report& report, const Form& form, int copy)
      : frame_(frame),
        report_(report),
        config_(frame.company().config()),
        form_(form),
        document_(form.document),
        copy_(copy) {}

  void PrintCopy();

 private:
  void PrintFormPage();
  void PrintLetterhead();
  void PrintOrderHeading();
  void PrintInvoiceHeading();
  void PrintParties(Line heading, std::string_view ship_to_name, const Address& ship_to_address);

  // Both return the extended amount.
  Cents PrintOrderLine(int entry, const DocumentLine& line, const Item& item);
  Cents PrintInvoiceLine(const DocumentLine& line, const Item& item);

  void PrintOrderTotals(Cents total);
  void PrintInvoiceTotals(Cents line_total);

  void Print(const Line& line) { report_.OutputReportLine(line); }
  void PrintWithAmount(Line line, Cents amount) {
    Print(line.AlignTextRight(kExtendedEnd, frame_.FormatAmount(amount)));
  }
  std::string company_name() const { return Slice(config_.name, 0, kCompanyNameLength); }

  Frame& frame_;
  Report& report_;
  const Config& config_;
  const Form& form_;
  const Document& document_;
  const int copy_;
  int page_ = 0;
};

void FormPrinter::PrintCopy() {
  PrintFormPage();
  Cents total;
  int entry = 0;
  for (const DocumentLine& line : document_.lines) {
    // Counted before the lookup, so the numbers keep the place in the document: if the second of
    // three items is not on file, the order shows entries 1 and 3.
    ++entry;
    if (report_.line_count() > kLastLineForItems) PrintFormPage();
    const std::optional<Item> item = frame_.company().items().Find(line.item);
    if (!item) continue;
    total +=
        form_.is_invoice() ? PrintInvoiceLine(line, *item) : PrintOrderLine(entry, line, *item);
    report_.AdvanceLine();
  }
  // On a page of 66 lines with 53 used, 66 - 10 - 53 = 3 blank lines come before the totals.
  report_.AdvanceLine(report_.page_length() - kTotalsLines - report_.line_count());
  form_.is_invoice() ? PrintInvoiceTotals(total) : PrintOrderTotals(total);
}

// The old page must be finished before the count is reset, since FinishFormPage works out the
// remaining lines from it. The first page has nothing to finish.
void FormPrinter::PrintFormPage() {
  if (page_++ > 0) FinishFormPage(frame_, report_);
  report_.set_line_count(0);
  report_.AdvanceLine();
  PrintLetterhead();
  report_.AdvanceLine();
  Print(Line("Purchase Order No. " + document_.order_number)
            .PlaceText(kLetterheadColumn, "Date: " + document_.date.text()));
  form_.is_invoice() ? PrintInvoiceHeading() : PrintOrderHeading();
  report_.AdvanceLine();
}

void FormPrinter::PrintLetterhead() {
  const bool with_company = config_.Has(Option::kNameOnForms);
  const auto print = [&](std::string_view left, std::string_view company_text) {
    Print(with_company ? Line(left).PlaceText(kLetterheadColumn, company_text) : Line(left));
  };
  print(TitleOf(form_), company_name());
  print("Page" + NumberText(page_), config_.mailing_address[0]);
  print("Copy" + NumberText(copy_), config_.mailing_address[1]);
  // Without the company's name on the form, the left texts stand alone and a blank line closes the
  // letterhead.
  if (!with_company) return report_.AdvanceLine();
  print("", config_.mailing_address[2]);
  print("", "Tel. No. " + config_.telephone);
}

void FormPrinter::PrintOrderHeading() {
  Print(Line("Req Delivery"));
  Print(Line("Date: " + form_.delivery));
  report_.AdvanceLine(3);
  // An order ships to the company itself, so its own name and shipping address stand opposite the
  // vendor's.
  PrintParties(Line("Vendor:V" + NumberText(document_.party)), company_name(),
               config_.shipping_address);
  Print(Line("Entry Vend Ref No   Description      Unit  Order        Price         Extended"));
  Print(
      Line("     <Item Number>").PlaceText(38, "Qty").PlaceText(45, "Qty").PlaceText(72, "Price"));
}

void FormPrinter::PrintInvoiceHeading() {
  for (const std::string& text :
       {"Invoice No. " + document_.invoice_number, "Terms : " + form_.terms, form_.information[0],
        form_.information[1]}) {
    Print(Line().PlaceText(kLetterheadColumn, text));
  }
  report_.AdvanceLine();
  PrintParties(Line("Sold To:"), form_.ship_to_name, form_.ship_to_address);
  Print(Line(" Item     Description            Qty       Qty          Price         Extended"));
  Print(Line("Number                         Ordered   Shipped").PlaceText(72, "Price"));
}

// Prints two blocks side by side, the form's own party on the left and the receiver on the right.
// Both addresses are walked with one index and so have the same number of lines.
void FormPrinter::PrintParties(Line heading, std::string_view ship_to_name,
                               const Address& ship_to_address) {
  Print(heading.PlaceText(kShipToColumn, "Ship To:"));
  Print(Line(form_.name).PlaceText(kShipToColumn, ship_to_name));
  for (std::size_t i = 0; i < form_.address.size(); ++i) {
    Print(Line(form_.address[i]).PlaceText(kShipToColumn, ship_to_address[i]));
  }
  report_.AdvanceLine(3);
}

// Extends the ordered quantity: 12 at 2.50 gives 30.00. The item number goes on a second line,
// below the vendor's reference.
Cents FormPrinter::PrintOrderLine(int entry, const DocumentLine& line, const Item& item) {
  const Cents extended = line.quantity * line.price;
  PrintWithAmount(Line()
                      .AlignTextRight(3, NumberText(entry))
                      .PlaceText(7, line.vendor_reference)
                      .AlignTextRight(35, FitLeft(item.description, Item::kDescriptionLength))
                      .AlignTextRight(40, FitLeft(item.unit, Item::kUnitLength))
                      .AlignTextRight(47, NumberText(line.quantity))
                      .AlignTextRight(kPriceEnd, frame_.FormatAmount(line.price)),
                  extended);
  Print(Line().PlaceText(7, "<" + NumberText(line.item) + ">"));
  return extended;
}

// Extends what was shipped, not what was ordered: 10 ordered and 8 shipped at 5.00 gives 40.00.
Cents FormPrinter::PrintInvoiceLine(const DocumentLine& line, const Item& item) {
  const Cents extended = line.sold * line.price;
  PrintWithAmount(Line()
                      .AlignTextRight(5, NumberText(line.item))
                      .PlaceText(12, item.description)
                      .AlignTextRight(35, NumberText(line.quantity))
                      .AlignTextRight(45, NumberText(line.sold))
                      .AlignTextRight(kPriceEnd, frame_.FormatAmount(line.price)),
                  extended);
  return extended;
}

void FormPrinter::PrintOrderTotals(Cents total) {
  PrintWithAmount(Line().PlaceText(51, "Total Order"), total);
  report_.AdvanceLine();
  Print(Line("Tax Exempt No. " + config_.tax_exempt_number));
  report_.AdvanceLine();
  Print(Line("Authorized Signature_______________________________Title_______________"));
  report_.AdvanceLine(5);
}

// With lines of 100.00, tax of 6.00 and a discount of 10.00 the total is 96.00; 50.00 tendered
// leaves 46.00 due. Discount and tendered are stored as positive amounts and printed negated.
void FormPrinter::PrintInvoiceTotals(Cents line_total) {
  const auto print = [&](std::string_view label, Cents amount) {
    PrintWithAmount(Line().AlignTextRight(kPriceEnd, label), amount);
  };
  const Line rule = Line().AlignTextRight(kExtendedEnd, std::string(kRuleLength, '-'));
  const Cents total = line_total + document_.sales_tax - document_.discount;
  // A blank line takes the place of a missing discount, which keeps the block at its fixed height.
  document_.discount.is_zero() ? report_.AdvanceLine() : print("Discount", -document_.discount);
  print("Sales Tax", document_.sales_tax);
  Print(rule);
  print("Total Invoice", total);
  print("Amount Tendered", -document_.tendered);
  Print(rule);
  print("Thank You                   Net Due", total - document_.tendered);
  report_.AdvanceLine(3);
}

}  // namespace

void PrintFormCopy(Frame& frame, Report& report, const Form& form, int copy) {
  FormPrinter(frame, report, form, copy).PrintCopy();
}

void FinishFormPage(Frame& frame, Report& report) {
  // Without form feeds, or on the screen, blank lines make up the rest of the page: 66 lines with
  // 40 used need 26 more.
  if (frame.session().report_settings().form_feeds &&
      report.destination() != Destination::kScreen) {
    report.EndPage();
  } else {
    report.AdvanceLine(report.page_length() - report.line_count());
  }
}

}  // namespace quillon::documents
