/*
 * Prints purchase orders (choice 27) and customer invoices with their packing lists (choice 29),
 * and compares whole sheets, screens and messages. Shop supplies a company with two open orders
 * for vendor 40 and the invoices a test asks for. Answers typed into a form change the printed
 * sheet and not the files. Sheets and Lines take what has been printed since the last look, so the
 * order in which a test reads the paper matters.
 */
#include "encoding/text.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

using ::testing::EndsWith;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The two addresses differ in street and postal code, so a sheet shows which one it used: the
// mailing address in the heading, the shipping address under Ship To.
void AddLetterhead(Company& company) {
  Config& config = company.mutable_config();
  config.mailing_address = {"PO Box 9", "Dayton OH", "45401"};
  config.shipping_address = {"1 Dock Rd", "Dayton OH", "45402"};
  config.telephone = "513 555-0100";
  config.tax_exempt_number = "TX-44";
}

// Order A-1 has two different items, and A-2 has eleven equal lines, one more than a page holds.
// The lambda captures a copy of the invoices, so it does not depend on the argument's lifetime.
CompanyBuilder Shop(const std::vector<DailyInvoice>& invoices = {}) {
  return SampleCompany()
      .With(AddLetterhead)
      .WithVendor(40, "Forge Co", Address{"2 Mill St", "Akron OH", "44301"})
      .WithCustomer(12, "Miller & Sons", Address{"5 Elm St", "Troy OH", "45373"})
      .WithOrder({40, "A-1", {12, 2, 26}, {{7, 25, Cents{2'50}}, {12, 2, Cents{1000'00}}}})
      .WithOrder({40, "A-2", {12, 3, 26}, std::vector<OrderLine>(11, {305, 1, Cents{30}})})
      .With([=](Company& company) {
        for (const DailyInvoice& invoice : invoices) {
          company.mutable_daily_invoices().AppendDailyInvoice(invoice);
        }
      });
}

// Item 99 is no longer on file.
const DailyInvoice kSale = {
    .number = "101",
    .date = {12, 26, 26},
    .customer = 12,
    .reference = "PO 77",
    .lines = {{7, 5, 3, Cents{10'00}}, {99, 1, 1, Cents{1'00}}, {12, 1, 1, Cents{1500'00}}},
    .sales_tax = Cents{91'62},
    .tendered = Cents{500'00},
    .discount = Cents{3'00}};

// Has no customer and negative quantities, which makes it a cash sale turned round: -2 at 10.00 is
// printed as 20.00-.
const DailyInvoice kCashReturn = {
    .number = "102", .date = {12, 26, 26}, .lines = {{7, -2, -2, Cents{10'00}}}};

std::string EmptyLines(int count) { return std::string(count, '\n'); }

class Forms : public PrintedReportTest {
 protected:
  // What has been printed, without the margin of one column.
  std::string Sheets() {
    std::string text;
    for (const std::string& line : Split(Paper(), '\n')) {
      // A form feed at the start of a line is kept, and the margin column is then the second
      // character instead of the first.
      const std::size_t start = line.starts_with('\f') ? 1 : 0;
      text += line.substr(0, start) + Slice(line, static_cast<int>(start) + 1, 80) + "\n";
    }
    // The piece after the last line break got a line break of its own in the loop, which is taken
    // off again.
    text.pop_back();
    return text;
  }

  std::vector<std::string> Lines() {
    std::vector<std::string> lines = Split(Sheets(), '\n');
    // The text ends with a line break, so the last piece is empty and would make the count one
    // more than the lines printed.
    lines.pop_back();
    return lines;
  }

  void KeepFields(int count) { TypeAll(std::vector<Input>(count, "")); }

  // As far as the first line of the vendor's address.
  void OpenOrder(const CompanyBuilder& company = Shop()) {
    Given(company);
    // Choice 29 waits behind the orders. Shop() has no invoices by default, so a test that gets
    // that far sees "No Daily Invoices".
    Run("27", "29");
    Type("40", "Y");
  }
};

TEST_F(Forms, PurchaseOrderFillsItsPage) {
  OpenOrder(Shop().WithOption(Option::kNameOnForms));
  // Taken before the address is changed to Kent OH. The comparison at the end shows that the
  // change stays on the form and that printing leaves the order as it was.
  const auto before = DataFiles();
  // 2025 is not a leap year, so February 29 is refused.
  Type("", "Kent OH", "", "022925");
  Dismiss("Invalid Date");
  Type("01-15-27", "11");
  Dismiss("1 to 10 Copies, Please");
  Type(kBack, "", "");
  EXPECT_THAT(Screen(), Shows(R"(
                      Vendor No:V- 40
                      Name:Forge Co

                      Purchase Order # A-1
                      Order Date 12/02/26
                      ----------------------------------------

                      Address------>2 Mill St
                      Address------>Kent OH
                      Address------>44301

                      Required Delivery Date--> 01/15/27

                      Number Of Copies (1-10)-> 1




                      All OK? (Y/N)
)"));
  Type("Y", "N");

  // The lines extend to 25 * 2.50 = 62.50 and 2 * 1,000.00, together 2,062.50. The blank lines
  // fill the sheet up, so a change in the number of order lines has to be made good there.
  EXPECT_EQ(Sheets(),
            R"(
Purchase Order                        Acme Supply
Page 1                                PO Box 9
Copy 1                                Dayton OH
                                      45401
                                      Tel. No. 513 555-0100

Purchase Order No. A-1                Date: 12/02/26
Req Delivery
Date: 01/15/27



Vendor:V 40                                Ship To:
Forge Co                                   Acme Supply
2 Mill St                                  1 Dock Rd
Kent OH                                    Dayton OH
44301                                      45402



Entry Vend Ref No   Description      Unit  Order        Price         Extended
     <Item Number>                   Qty    Qty                        Price

  1   W-100         Widget            EA     25          2.50            62.50
      < 7>

  2   ANV           Anvil             E       2      1,000.00         2,000.00
      < 12>
)" + EmptyLines(27) +
                R"(                                                  Total Order         2,062.50

Tax Exempt No. TX-44

Authorized Signature_______________________________Title_______________
)" + EmptyLines(5));
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(Forms, LongOrderGoesOnToASecondPageInEveryCopy) {
  // The left margin of 5 has no effect on forms: the lines below still begin where they would with
  // the usual one.
  session().set_report_settings(
      {.destination = Destination::kParallelPrinter, .left_margin = 5, .form_feeds = false});
  OpenOrder();
  // kF1 passes over A-1, so A-2 is the order that gets printed.
  Type(kF1, "Y", "", "", "", "", "2", "Y", "Y", "Y", "N");

  // Two alignment tests, and two copies of two pages.
  const std::vector<std::string> lines = Lines();
  ASSERT_THAT(lines, SizeIs(6 * 66));
  EXPECT_EQ(lines[66 + 5], Blanks(37) + "*** INVENTORY  CONTROL ***");
  // Pages count from 1 after the two alignment tests, so at(1, 1) is element 2 * 66.
  const auto at = [&](int page, int line) { return lines[(page + 1) * 66 + line - 1]; };
  EXPECT_EQ(at(1, 9), "Date: NONE");
  EXPECT_THAT(at(1, 51), StartsWith(" 10"));
  // The total belongs on the last page alone; its place on page 1 stays empty. On page 4 it is 11
  // * .30 = 3.30.
  EXPECT_EQ(at(1, 57), "");
  EXPECT_THAT(at(2, 24), StartsWith(" 11"));
  EXPECT_EQ(at(4, 3) + at(4, 4), "Page 2Copy 2");
  EXPECT_THAT(at(4, 57), EndsWith(" 3.30"));
  EXPECT_EQ(TrimBlanks(Row(24)), "No More Open Purchase Orders");
}

TEST_F(Forms, OrdersAreOfferedFromTheChosenVendor) {
  Given(Shop());
  Run("27", "27", "29");
  for (const char* vendor : {"31", "0"}) {
    Type(vendor);
    Dismiss("Vendor Not Found");
  }
  Type(kBack, "");
  EXPECT_THAT(Screen(), AllOf(Shows("Name:Gadgets Inc"), Not(Shows("the first vendor."))));
  // Refusing the order of Gadgets Inc leads on to the next vendor's, so an empty vendor number
  // starts at the first vendor but does not limit the offer to it.
  Type("", kBack, "N");
  EXPECT_THAT(Screen(), Shows("Purchase Order # A-1"));
  Type(kF1, "40", "Y", kF2);
  // No program follows the last K03QRN, so kF2 has dropped the queued 29 too.
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03DOC", "K03QRN", "K03DOC", "K03QRN"));
  EXPECT_EQ(Paper(), "");
}

TEST_F(Forms, NothingOnFileIsSaid) {
  Given(Acme());
  Run("27", "29");
  Dismiss("No Open Purchase Orders");
  Dismiss("No Daily Invoices");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Forms, InvoiceAndItsPackingList) {
  Given(Shop({kCashReturn, kSale, kCashReturn}));
  Run("29");
  // N passes over the cash return in front, and Y takes the sale.
  Type("N", "Y", "Forgotten", kBack, kBack);
  EXPECT_THAT(Screen(), Not(Shows("Forgotten")));
  // An empty answer keeps the text that is offered, so a line can only be cleared by typing a
  // blank. That is why 45373 is missing under Ship To but present under Sold To.
  Type("Miller Depot", "7 Oak St", "", Keys(" "), "", "PO Box 3", "", "45373");
  Type("Net 30", "By truck", "", "", kF1);
  EXPECT_THAT(Screen(), Shows(R"(
                      Customer No:C- 12
                      Name: Miller & Sons
                      Customer Purchase Order # Ref ------> PO 77
                      Customer Invoice Number ------------> 101
                      ----------------------------------------

                      Shipping
                      Name--------->Miller Depot
                      Address------>7 Oak St
                      Address------>Troy OH
                      Address------>
                      Sold To
                      Name--------->Miller & Sons
                      Address------>PO Box 3
                      Address------>Troy OH
                      Address------>45373
                      Terms-------->Net 30
                      Info Line 1-->By truck
                      Info Line 2-->
                      Number Of Copies (1-10)-> 1
                      All OK? (Y/N)
)"));
  Type("Y", "N");
  // Item 99 is not on file, so its line is left out and its 1.00 is not in the total: 30.00 +
  // 1,500.00 - 3.00 + 91.62 = 1,618.62. The 500.00 tendered leaves 1,118.62.
  EXPECT_EQ(Sheets(),
            R"(
Invoice
Page 1
Copy 1


Purchase Order No. PO 77              Date: 12/26/26
                                      Invoice No. 101
                                      Terms : Net 30
                                      By truck


Sold To:                                   Ship To:
Miller & Sons                              Miller Depot
PO Box 3                                   7 Oak St
Troy OH                                    Troy OH
45373



 Item     Description            Qty       Qty          Price         Extended
Number                         Ordered   Shipped                       Price

    7      Widget                 5         3           10.00            30.00

   12      Anvil                  1         1        1,500.00         1,500.00
)" + EmptyLines(30) +
                R"(                                                      Discount            3.00-
                                                     Sales Tax           91.62
                                       ----------------------------------------
                                                 Total Invoice        1,618.62
                                               Amount Tendered          500.00-
                                       ----------------------------------------
                           Thank You                   Net Due        1,118.62
)" + EmptyLines(3));

  Type(kF1, "Y");
  const std::vector<std::string> list = Lines();
  // One sheet, because the invoice was already read above. The packing list keeps the quantities
  // but shows prices and totals as .00.
  ASSERT_THAT(list, SizeIs(66));
  EXPECT_EQ(list[1], "Packing List");
  EXPECT_EQ(list[23],
            "    7      Widget                 5         3             .00              .00");
  EXPECT_EQ(list[56], "");
  EXPECT_THAT(list[62], EndsWith(" .00"));
  Type("N");
  EXPECT_EQ(TrimBlanks(Row(24)), "No More Daily Invoices");
}

TEST_F(Forms, CashReturnIsACreditMemoAndCopiesAreRemembered) {
  Given(Shop({kCashReturn, kCashReturn, kCashReturn}));
  Run("29");
  Type("Y", kF2, "", "C.O.D.", "", "", "2", "Y", "N", "N");
  // Without a customer, both names on the sheet are Cash and the address lines stay empty.
  EXPECT_THAT(Sheets(), AllOf(Shows("Copy 2"), Shows("Terms : C.O.D."), Shows(" 20.00-\n"),
                              Shows("Cash                                       Cash\n\n\n")));

  Type("Y", "Y");
  // The 2 copies are offered again for the next invoice, while the terms typed for the first are
  // not.
  EXPECT_THAT(Screen(), AllOf(Shows("(1-10)-> 2"), Not(Shows("C.O.D."))));
  KeepFields(11);
  Type("Y", "N", "Y");
  const std::vector<std::string> lines = Lines();
  // Two copies and one sheet more, which is headed Credit Memo like the others. After it the
  // number of copies offered is back to 1.
  ASSERT_THAT(lines, SizeIs(3 * 66));
  EXPECT_EQ(lines[2 * 66 + 1], "Credit Memo");
  Type("Y");
  EXPECT_THAT(Screen(), Shows("(1-10)-> 1"));
}

TEST_F(Forms, CustomerWhoIsGoneHasNoName) {
  DailyInvoice invoice = kSale;
  // Customer 13 is not on file. The invoice is still offered, with an empty name.
  invoice.customer = 13;
  Given(Shop({invoice}));
  Run("29");
  EXPECT_EQ(TrimBlanks(Row(4)), "Name:");
}

TEST_F(Forms, OperatorEndsTheRunInTheMiddleOfAForm) {
  OpenOrder();
  Type("", "", "", "asap", "", "Y");
  PressAtLine(10, kF1);
  Type("N");
  EXPECT_THAT(Sheets(), EndsWith("Date: ASAP\n" + EmptyLines(54) + Blanks(42) +
                                 "** TERMINATED BY OPERATOR **\n\f"));
  Dismiss("No Daily Invoices");
}

TEST_F(Forms, ScreenNeedsNoAlignmentAndKeepsTheColumns) {
  session().set_destination(Destination::kScreen);
  Given(Shop({kSale}));
  Run("29");
  Type("Y");
  // Eleven fields: four for shipping, three address lines for the buyer, the terms, two
  // information lines and the copies. The Y after them prints at once, with no question about
  // alignment.
  KeepFields(11);
  Type("Y");
  EXPECT_EQ(Row(19),
            "                            Thank You                   Net Due        1,118.62");
  EXPECT_EQ(TrimBlanks(Row(23)), "Print a packing list? (Y/N)");
}

TEST_F(Forms, ReportFileHasEachFormBeforeTheNextIsOffered) {
  session().set_destination(Destination::kReportFile);
  OpenOrder();
  KeepFields(5);
  Type("Y", "N");
  EXPECT_THAT(Screen(), Shows("Purchase Order # A-2"));
  // Read while the run still waits at A-2, so the first form must have reached storage by then and
  // not just at the end of the run.
  EXPECT_THAT(storage.Get("C:I-ACME01.RPT"), Shows("Authorized Signature"));
}

}  // namespace
}  // namespace quillon
