/*
 * Drives the invoice program through typed keys and checks the screens and the books it leaves
 * behind. The tests set up a company, pass the option, customer and item fields, and then compare
 * stock, journal, backorders, daily invoices or the raw data files. The fixture's helpers rely on
 * the order of the fields, so they have to be called in turn: the opening of an invoice, its
 * lines, then the confirmation that suits a cash or an account customer.
 */
#include "handover/document_area.h"
#include "support/program_test.h"

namespace quillon {
namespace {

// Item 7 is taxable, 8 is untaxed and in the second department, and 9 is given no stock, so that a
// sale of it falls short at once.
CompanyBuilder Shop() {
  return Acme()
      .WithDepartments(2)
      .WithSalesTax("6")
      .WithCustomer(12, "Miller & Sons")
      .WithCustomer(30)
      .WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000})
      .WithItem(8, {.on_hand = 9, .cost = 100, .price = 500, .department = 2, .taxable = false})
      .WithItem(9, {.price = 300});
}

CompanyBuilder ShopNumbering(InvoiceNumbering numbering) {
  return Shop().With([=](Company& company) {
    company.mutable_config().invoice_numbering = numbering;
    company.mutable_status().last_invoice_number = 40;
  });
}

class Invoices : public ProgramTest {
 protected:
  // Leaves the program at the item field of the first line; the empty answer passes the customer's
  // order reference. With manual numbering one more answer would be needed before it.
  void Begin(const CompanyBuilder& company, const char* customer) {
    Given(company);
    Run("13");
    Type("1", customer, "");
  }

  // At the list price, with the tax that is offered.
  void Sell(int item, int quantity) {
    Type(std::to_string(item), std::to_string(quantity), "", "", "");
  }

  // From the item field to the Y that saves the invoice.
  void ConfirmCashSale() { Type(kF1, "", "", "Y"); }
  // One empty answer more than for cash, since a customer on account is also asked for the amount
  // tendered.
  void ConfirmOnAccount() { Type(kF1, "", "", "", "Y"); }

  Item Stock(int item) { return Books().items().Require(item); }
};

TEST_F(Invoices, SaleOnAccountReachesStockJournalAndDailyFile) {
  Given(Shop());
  Run("13");
  EXPECT_EQ(Row(12), "                    Enter option number or press  F1");
  // The fields come in the order item, quantity, price, discount and tax. 10.00 less 10 % is 9.00,
  // three make 27.00, and 6 % of that is the 1.62 offered, so the total is 28.62 before the tax is
  // even confirmed.
  Type("1", "12", "PO 77", "7", "3", "", "10.");
  EXPECT_THAT(Screen(), Shows(R"(
                  Month:12         Day:26         Year:26
                    Customer Invoice #------>1
                    Customer PO # Ref------->PO 77
                    Customer No:C- 12
                    Name:Miller & Sons
                    -------------------------------------

                    Entry Number---> 1  OF  1
                    Item Number----> 7
                    Description----> Item 7
                    Qty On Hand----> 4
                    Qty Ordered----> 3
                    Qty Sold-------> 3
                    List Price----->         10.00
                    Discount %----->         10.00 %
                    Sale Price----->          9.00
                    Extended Price->         27.00
                    Sales Tax------>          1.62
                    Total Invoice-->         28.62
)"));
  Type("");
  Sell(8, 1);
  Type(kF1);
  EXPECT_THAT(Screen(), Shows(R"(
                       2  Entries This Invoice
                      Total Invoice                33.62

                      All OK? (Y/N) Y
)"));
  // Digits without a point are cents. The tax of the whole invoice can still be changed: 1.50 in
  // place of 1.62 gives 33.50. N rejects the 50.00 tendered, and the 10.00 typed instead leaves
  // 23.50 due.
  Type("", "150", "5000", "N");
  EXPECT_THAT(Row(12), Shows(" 33.50"));
  Type("1000");
  EXPECT_THAT(Screen(), Shows(R"(
                    4001 Sales 1                    27.00
                    4002 Sales 2                     5.00
                    2100 Sales Tax Payable           1.50
                    1010 AMOUNT TENDERED            10.00
                    Net Due                         23.50
                    All OK? (Y/N)
)"));
  Type("Y", "", "Y");
  EXPECT_THAT(Screen(), Shows("Invoice Register Options:"));

  Company& books = Books();
  const std::vector<JournalEntry> journal = books.journal().Entries();
  ASSERT_EQ(journal.size(), 2);
  EXPECT_EQ(journal[0].code, JournalCode::kInvoiceRegister);
  // Credits are negative in the journal. The amount tendered is not part of this entry but makes a
  // second one for cash receipts.
  EXPECT_THAT(journal[0].lines, ElementsAre(JournalLine{kSales, 12, Cents{-2700}},
                                            JournalLine{kSales + 1, 12, Cents{-500}},
                                            JournalLine{kSalesTaxPayable, 12, Cents{-150}}));
  EXPECT_EQ(journal[1].code, JournalCode::kCashReceipts);
  EXPECT_EQ(journal[1].reference, "1");
  EXPECT_EQ(journal[1].description, "Miller & Sons");
  EXPECT_THAT(journal[1].lines, ElementsAre(JournalLine{kReceivables, 12, Cents{-1000}}));
  EXPECT_EQ(Stock(7).on_hand(), 1);
  EXPECT_EQ(Stock(7).year, (Sales{3, Cents{750}, Cents{2700}}));
  EXPECT_EQ(Stock(7).period, Stock(7).year);
  EXPECT_EQ(books.monthly().cost_of_sales[0], Cents{750});
  EXPECT_EQ(books.monthly().cost_of_sales[1], Cents{100});
  // The daily file keeps list prices, with the discount as a sum of its own, 3 * 1.00. The lines
  // alone therefore give 35.00 and not the 32.00 sold.
  EXPECT_THAT(books.daily_invoices().entries(),
              ElementsAre(DailyInvoice{"1",
                                       Date(12, 26, 26),
                                       12,
                                       "PO 77",
                                       {{7, 3, 3, Cents{1000}}, {8, 1, 1, Cents{500}}},
                                       Cents{150},
                                       Cents{1000},
                                       Cents{300}}));
}

TEST_F(Invoices, CashSaleIsTenderedInFullAndHandedOverForPrinting) {
  Given(Shop());
  UsePrinter();
  // The program is started by itself and stops where the documents program would begin, so the
  // document is still in the block to be taken over.
  session().queue().set_waiting(std::array{QueueEntry{1, 13}});
  Start("K03QRN", "K03DOC");
  Type("1", "cash", "");
  Sell(7, 10);
  Type(kF1, "", "1", "N");  // the typed tax is forgotten
  Type("", "Y", "N");
  EXPECT_EQ(Row(21), "                           Print this invoice? (Y/N)");
  Type("Y");

  EXPECT_TRUE(HasEnded());
  // Ten are ordered but only 4 are on hand, so the sale is 40.00 and its tax 2.40.
  EXPECT_EQ(TakeOverDocument(block(), DocumentKind::kInvoice),
            (Document{0,
                      Date(12, 26, 26),
                      "",
                      "1",
                      Cents{240},
                      Cents{4240},
                      Cents{},
                      {{7, 10, 4, Cents{1000}}}}));
  EXPECT_EQ(Books().status().journal_entries, 1);
  EXPECT_EQ(Books().status().daily_invoices, 0);
}

TEST_F(Invoices, FieldsRefuseWhatTheyCannotTake) {
  Given(Shop());
  Run("13");
  Type("3");
  Dismiss("Invalid Option");
  Type("2");
  Dismiss("No Backorders on File");
  Type("1");
  for (const char* customer : {"12A", "13", "", " 12"}) {
    Type(customer);
    Dismiss("Invalid Customer Number");
  }
  Type("12", "");
  Sell(8, 1);
  // The answers run through one line in field order, and a refused answer leaves the program at
  // the same field for the next one. The tax on 2 at 10.00 is 1.20, so both 1.21 and 1.25 raise
  // the caution; N returns to the field and Y takes the differing amount.
  const std::pair<const char*, const char*> kAnswers[] = {{"6", "Invalid Item Number"},
                                                          {"8", "Item Number Already in Invoice"},
                                                          {"7", ""},
                                                          {"65001", "Maximum Quantity Is 65,000"},
                                                          {"2.7", ""},
                                                          {"-1", "Positive Number, Please"},
                                                          {"", ""},
                                                          {"100.", "Invalid Discount Quantity"},
                                                          {"", ""},
                                                          {"10000", "Invalid Sales Tax Amount"},
                                                          {"121", "CAUTION: Sales Tax Not 6  %"},
                                                          {"N", ""},
                                                          {"125", "CAUTION: Sales Tax Not 6  %"},
                                                          {"Y", ""}};
  for (const auto& [typed, error] : kAnswers) {
    Type(typed);
    if (*error != '\0') Dismiss(error);
  }
  // 20.00 for the two units, 5.00 for item 8 and the accepted tax of 1.25.
  EXPECT_THAT(Row(20), Shows(" 26.25"));
}

TEST_F(Invoices, QuantityWithAPointIsCutDownToWholeUnits) {
  Begin(Shop(), "12");
  Type("9");
  // Cutting goes downwards and not towards zero, so -12.7 becomes -13 while 12.7 becomes 12. A
  // bare point changes nothing.
  const std::pair<const char*, const char*> kQuantities[] = {
      {"12.7", "12"}, {"-12.7", "-13"}, {"-12.", "-12"}, {"-12", "-12"}, {"0.5", "0"}};
  for (const auto& [typed, shown] : kQuantities) {
    Type(typed);
    EXPECT_EQ(Row(13), std::string(20, ' ') + "Qty Ordered----> " + shown) << typed;
    Type(kBack);  // from the price back to the quantity
  }
}

TEST_F(Invoices, ReviewKeepsLinesAndTotalInStep) {
  Begin(Shop(), "12");
  Sell(7, 2);
  Sell(8, 1);
  Type(kF3, "3");
  Dismiss("Invalid Entry No");
  // N opens the line at its tax, and two steps back lead to the price. Two at 20.00 with 2.40 tax
  // and the 5.00 of item 8 make 47.40.
  Type("1", "N", kBack, kBack, "2000");
  EXPECT_THAT(Row(20), Shows(" 47.40"));
  Type(kBack, kBack, kBack);  // out of the line, which keeps its price
  EXPECT_EQ(Row(9), "                    Entry Number---> 2  OF  2   Review");
  EXPECT_THAT(Row(20), Shows(" 26.20"));
  Type(kBack, "1", "N", "0");                         // no tax on the first line
  // Backing out of the last line removes it, unlike the first line above, which got its old values
  // back. What is left is 2 at 10.00 without tax.
  Type("N", kBack, kBack, kBack, kBack, kF1, kBack);  // the last line is given up
  EXPECT_THAT(Screen(), AllOf(Shows("1  Entry This Invoice"), Shows(" 20.00")));
  Type("", kBack, "N", kF2, "Y");
  EXPECT_THAT(Screen(), Shows("Invoice Register Options:"));
  EXPECT_EQ(Stock(7).on_hand(), 4);
}

TEST_F(Invoices, ManualNumberIsAskedFor) {
  Given(ShopNumbering(InvoiceNumbering::kManual));
  Run("13");
  Type("1", "cash", kBack, "1", "cash", "77-B", "");
  Sell(8, 1);
  ConfirmCashSale();
  EXPECT_EQ(Books().journal().Entries().at(0).reference, "77-B");
  // The journal keeps the number as typed, but the count goes on from its leading digits.
  EXPECT_EQ(Books().status().last_invoice_number, 77);
}

TEST_F(Invoices, OptionalNumberStaysEmptyUnlessBackedInto) {
  Begin(ShopNumbering(InvoiceNumbering::kOptional), "cash");
  Sell(8, 1);
  ConfirmCashSale();
  EXPECT_EQ(Books().status().last_invoice_number, 41);
  // Stepping back from the order reference opens the number field, which is otherwise passed over.
  Type("N", "1", "cash", kBack, "X9", "");
  Sell(8, 1);
  ConfirmCashSale();
  EXPECT_EQ(Books().journal().Entries().at(0).reference, "");
  EXPECT_EQ(Books().journal().Entries().at(1).reference, "X9");
}

TEST_F(Invoices, BackordersLeaveTheTableOnlyWithTheSavedInvoice) {
  Given(Shop().WithBackorder({12, 9, 5}).WithBackorder({12, 7, 6}).WithBackorder({30, 9, 1}));
  // Taken before any backorder is called up, to prove that choosing one and then dropping the
  // invoice changes nothing on disk.
  const auto before = DataFiles();
  Run("13");
  Type("2", "13");
  Dismiss("Customer Not Found");
  Type("30");
  EXPECT_THAT(Screen(), Shows(R"(
                    Customer No:C- 30
                    Name:Customer 30


                    Backorder Information:

                    Item Number---------> 9
                    Vendor Ref No------->
                    Description---------> Item 9
                    Qty On Backorder----> 1
                    List Price Each----->          3.00
)"));
  Type("Y");
  // Item 9 has nothing on hand, so its backorder cannot become a sale and stays in the table.
  Dismiss("Insufficient Inventory");
  EXPECT_THAT(Row(24), AllOf(Shows(" No More Backorders On File"), Not(Shows("Error"))));
  Type("", "2", "", "Y", "", kBack);
  EXPECT_THAT(Screen(), AllOf(Shows("Qty Ordered----> 6"), Shows("Qty Sold-------> 4")));
  Type("", "", "", "", kF2, "Y");
  EXPECT_EQ(DataFiles(), before);

  Type("2", "", "Y", "", "", "", "", "");
  ConfirmOnAccount();
  EXPECT_EQ(Row(21), "                    Backorder low balance items? (Y/N)");
  Type(kBack, "Y");
  // Of the 6 for item 7 four were delivered, and Y put the other 2 back.
  EXPECT_THAT(Books().backorders().entries(),
              ElementsAre(Backorder{12, 9, 5}, Backorder{12, 7, 2}, Backorder{30, 9, 1}));
  EXPECT_EQ(Stock(7).on_backorder, 2);
}

TEST_F(Invoices, ItemsRiseOnlyByWhatTheTableTook) {
  CompanyBuilder company = Shop().WithBackorder({12, 9, 30'000});
  // These 198 entries and the one for item 9 nearly fill the table. Item 9 then gets 2,500 of its
  // 5,000 because it stops at 32,500, item 7 still gets its 1, and the 3 missing of item 8 find no
  // room. The items must not count backorders that the table refused.
  for (int item = 100; item < 298; ++item) company.WithItem(item).WithBackorder({30, item, 1});
  Begin(company, "12");
  Sell(9, 5000);
  Sell(7, 5);
  Sell(8, 12);
  ConfirmOnAccount();
  Type("Y");
  Dismiss("Backorder Limit Exceeded");

  EXPECT_EQ(Stock(9).on_backorder, 32'500);
  EXPECT_EQ(Stock(7).on_backorder, 1);
  EXPECT_EQ(Stock(8).on_backorder, 0);
  EXPECT_EQ(Stock(8).on_hand(), 0);
}

TEST_F(Invoices, GiftAwaitsPostingWithoutAJournalEntry) {
  Begin(Shop(), "12");
  Sell(9, 1);
  ConfirmOnAccount();
  Type("N", "N");
  EXPECT_EQ(Books().status().posting, Posting::kNothingEntered);
  EXPECT_EQ(Stock(9).on_backorder, 0);

  Type("1", "12", "", "7", "1", "0", "", "");
  ConfirmOnAccount();
  EXPECT_EQ(Books().status().journal_entries, 0);
  // Goods left the stock, so the books count as unposted even though a price of 0 gave no journal
  // entry.
  EXPECT_EQ(Books().status().posting, Posting::kUnposted);
  EXPECT_EQ(Books().status().last_invoice_number, 2);
}

TEST_F(Invoices, ReturnThatOverflowsABranchCanBeCorrected) {
  Given(Acme().WithBranches(3).WithItem(
      {.number = 7, .layers = {CostLayer{65'534, Cents{120}}}, .at_branch = {4, 65'530}}));
  Run("13");
  Type("3", "4");
  Dismiss("Invalid Branch Location");
  Type("2");
  EXPECT_EQ(Row(13), "                       (Current Branch Location No. 2 )");
  // A minus may follow the digits. 65,530 and 6 returned would make 65,536 at the branch, which is
  // refused only on saving; the invoice stays open, and with 3 the branch reaches 65,533.
  Type("1", "cash", "", "7", "6-", "200", "", "");
  ConfirmCashSale();
  Dismiss("Branch Quantity of Item 7 Out of Range");
  Type(kF3, "1", "N", kBack, kBack, kBack, "-3", "", "", "");
  ConfirmCashSale();

  EXPECT_EQ(Stock(7).at_branch, (std::array<Quantity, kMostBranches>{4, 65'533}));
  EXPECT_EQ(Stock(7).period, (Sales{-3, Cents{-360}, Cents{-600}}));
  EXPECT_THAT(Books().journal().Entries().at(0).lines,
              ElementsAre(JournalLine{kSales, 0, Cents{600}}));
}

TEST_F(Invoices, DailyInvoicesOfAnotherDateNeedADecision) {
  Given(Shop().With([](Company& company) {
    company.mutable_daily_invoices().AppendDailyInvoice(
        {.date = Date(12, 24, 26), .lines = {{7, 1, 1}}});
  }));
  // Queued twice, because the first run shows the way through a changed date and the second the
  // way through erasing.
  Run("13", "13");
  EXPECT_THAT(Screen(), Shows(R"(
                       The inventory data disk contains
                       daily  invoice  information  for
                       invoices  dated  12/24/26.

                       Enter `GO'  to  erase   the
                       daily  invoice  information.

                       To  enter  invoices,   backspace
                       and change the date to  12/24/26

                                  Otherwise

                       press    F1  or  F2   to  return
                       to Menu 1.
)"));
  Type("no", kBack, kBack, "24", "");
  EXPECT_THAT(Screen(), Shows("Invoice Register Options:"));
  EXPECT_EQ(Books().status().daily_invoices, 1);
  Type(kF1, "go");
  EXPECT_FALSE(storage.Has("C:I-ACME01.VO"));
  EXPECT_EQ(Books().status().daily_invoices, 0);
}

TEST_F(Invoices, FiftyLinesFillAnInvoice) {
  CompanyBuilder shop = Shop();
  for (int number = 100; number < 151; ++number) {
    shop.WithItem(number, {.on_hand = 1, .cost = 40, .price = 100, .taxable = false});
  }
  Begin(shop, "cash");
  for (int number = 100; number < 150; ++number) Sell(number, 1);
  Type("150");
  Dismiss("50 Items Per Invoice Maximum");
  // N goes back to adding lines, which must be refused again while 50 are present.
  Type(kF1, "N");
  Dismiss("50 Items Per Invoice Maximum");
  EXPECT_THAT(Row(9), Shows("50  Entries This Invoice"));
  Type("", "", "Y", "N");

  EXPECT_THAT(Books().journal().Entries().at(0).lines,
              ElementsAre(JournalLine{kSales, 0, Cents{-5000}}));
  EXPECT_EQ(Books().monthly().cost_of_sales[0], Cents{50 * 40});
  EXPECT_EQ(Stock(149).on_hand(), 0);
  EXPECT_EQ(Stock(150).on_hand(), 1);
}

TEST_F(Invoices, FlushAtTheFirstItemEndsTheQueue) {
  Given(Shop());
  Run("13", "14");
  // With no line entered F2 asks nothing and also drops the waiting 14.
  Type("1", "12", "", kF2);
  EXPECT_TRUE(HasEnded());
}

TEST_F(Invoices, MissingAccountIsReportedByNumber) {
  Begin(Shop().With([](Company& company) { company.mutable_config().sales_tax_account = 2222; }),
        "cash");
  const auto before = DataFiles();
  Sell(7, 1);
  // The accounts are looked up before anything is saved, so an account number that is not on file
  // ends the program with the books untouched.
  Type(kF1, "");
  EXPECT_THAT(Screen(), AllOf(Shows("Terminal error"), Shows("2222")));
  Type("");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(Invoices, FullDiskLeavesTheBooksAsTheyWere) {
  Begin(Shop(), "12");
  auto before = DataFiles();
  Sell(7, 5);
  ConfirmOnAccount();
  storage.SetFreeBytes('C', 20);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_EQ(DataFiles(), before);

  storage.SetFreeBytes('C', std::nullopt);
  Run("13");
  Type("1", "cash", "");
  Sell(7, 1);
  ConfirmCashSale();
  // The cash invoice is saved by now, so only the step answered with Y next can fail, and it must
  // leave that invoice intact.
  before = DataFiles();
  storage.SetFreeBytes('C', 20);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_EQ(DataFiles(), before);

  // Erasing the daily invoices of another day.
  storage.SetFreeBytes('C', std::nullopt);
  Given(Shop().With([](Company& company) {
    company.mutable_daily_invoices().AppendDailyInvoice(
        {.date = Date(12, 24, 26), .lines = {{7, 1, 1}}});
  }));
  before = DataFiles();
  Run("13");
  storage.SetFreeBytes('C', 0);
  Type("go");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

}  // namespace
}  // namespace quillon
