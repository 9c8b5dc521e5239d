// Documents that an entry program hands over, and the way back to that program.
#include "encoding/text.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

using ::testing::SizeIs;

// Makes an item with 4 on hand against a reorder point of 5, so it is due for an order of 12. The
// two items have different vendors, which gives the low balance list two orders to make.
Item Low(int number, int vendor) {
  return {.number = number,
          .description = "Item " + std::to_string(number),
          .vendor = vendor,
          .vendor_reference = "REF-" + std::to_string(number),
          .list_price = Cents{10'00},
          .reorder_point = 5,
          .reorder_quantity = 12,
          .layers = {CostLayer{4, Cents{2'50}}}};
}

class EntryPrinting : public PrintedReportTest {
 protected:
  EntryPrinting() {
    Given(Acme()
              .WithSalesTax("6")
              .WithVendor(21)
              .WithVendor(22)
              .WithCustomer(12)
              .WithItem(Low(7, 21))
              .WithItem(Low(8, 22)));
  }

  // From an order's item field, through its saving, to the first field of its form.
  void SaveOrderAndPrint() { Type(kF1, "Y", "Y"); }
  // Keeps the three address lines, the delivery date and the number of copies, then answers Y to
  // the final question and N to the alignment test.
  void ConfirmOrderForm() { Type("", "", "", "", "", "Y", "N"); }
};

TEST_F(EntryPrinting, OrderIsPrintedAndTheNextOneBegun) {
  Run("11", "29");
  Type("", "1", "21", "8", Keys(" "), "THEIRS", "", "");
  SaveOrderAndPrint();
  EXPECT_EQ(TrimBlanks(Row(1)), "I/C - Enter  Purchase Orders: (C) ACME01");
  // kF1 starts the form over and drops what was typed, so the five fields are gone through again
  // from the first.
  Type("Forgotten", "", kF1);
  ConfirmOrderForm();

  EXPECT_THAT(
      Paper(),
      AllOf(
          Shows("Purchase Order No. 12262601"), Shows("Vendor 21"), Not(Shows("Forgotten")),
          Shows(
              "   1   THEIRS        Item 8                   12          2.50            30.00")));
  // Order numbers are the date 12/26/26 and a counter of two digits. The second number is shown
  // but never saved, so one order is on file at the end.
  EXPECT_THAT(Row(2), Shows("PO#:12262602"));
  Type(kF1);
  Dismiss("No Daily Invoices");
  EXPECT_EQ(Books().orders().count(), 1);
}

TEST_F(EntryPrinting, LowBalanceListGoesOnWithItsNextVendor) {
  Run("11");
  Type("", "2", "Y", "", "Y", "Y", "", "Y");
  // Vendor 21 has item 7 and vendor 22 item 8. After the first form the entry program has to take
  // up the list at vendor 22, not at its beginning.
  for (const std::string vendor : {"21", "22"}) {
    Type("", "", "");
    SaveOrderAndPrint();
    ConfirmOrderForm();
    EXPECT_THAT(Paper(),
                AllOf(Shows("Vendor:V " + vendor), Shows(vendor == "21" ? "< 7>" : "< 8>")));
    Type("");
  }
  EXPECT_THAT(Screen(), Shows("Purchase Order Options:"));
  EXPECT_THAT(Books().orders().All(), SizeIs(2));
}

TEST_F(EntryPrinting, ReceiptGetsALabelForEachUnitAtItsOwnCost) {
  Run("12");
  Type("1", "21", "", "7", "3", "275", "", "", kF1, "", "", "Y", "Y");
  EXPECT_THAT(Row(14), Shows("Number of extra labels per item  0"));
  // The 9 is taken back with kF1 and replaced by 2, so 3 units received and 2 extra labels make
  // the 5 below.
  Type(kBack, "9", kF1, "2", "N");

  std::string labels;
  for (int i = 0; i < 5; ++i) {
    labels += "\n  7        Item 7\n           BLLHLH\n LOK                10.00\n\n\n";
  }
  EXPECT_EQ(Paper(), labels);
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03RCV", "K03DOC", "K03RCV"));
  // The 4 on hand before and the 3 received, so going through K03DOC and back does not add the
  // receipt twice.
  EXPECT_EQ(Books().items().Require(7).on_hand(), 7);
}

TEST_F(EntryPrinting, InvoiceAgreesWithTheRegister) {
  Run("13", "23");
  // 3 at 10.00 are 30.00, and 10 percent off leaves 27.00. Tax of 1.62 brings it to 28.62, and the
  // 5.00 tendered (typed as 500) leaves 23.62 due.
  Type("1", "12", "PO 77", "7", "3", "", "10.", "", kF1, "", "", "500", "Y", "N", "Y");
  TypeAll(std::vector<Input>(11, ""));
  Type("Y", "N", "N");

  // 30.00, less 3.00, with 6% of tax.
  EXPECT_THAT(Paper(),
              AllOf(Shows("Invoice No. 1\n"), Shows("Discount            3.00-"),
                    Shows("Total Invoice           28.62"), Shows("Net Due           23.62")));
  EXPECT_THAT(Screen(), Shows("Invoice Register Options:"));
  Type(kF1);
  // The register shows the invoice total before the amount tendered, so it has to match 28.62 and
  // not 23.62.
  EXPECT_THAT(Paper(), Shows("Total                                               28.62"));
}

TEST_F(EntryPrinting, GivingAFormUpKeepsTheOrderAndTheQueue) {
  Run("11", "29");
  Type("", "1", "21", "7", "", "");
  SaveOrderAndPrint();
  // The order was saved before its form came up, so giving the form up loses only the printing.
  // The queued 29 still runs and reports that there are no invoices.
  Type(kF2, kF1);
  Dismiss("No Daily Invoices");
  EXPECT_EQ(Paper(), "");
  EXPECT_EQ(Books().orders().count(), 1);
}

}  // namespace
}  // namespace quillon
