/*
 * Drives the entry of received goods through typed keys and checks cost layers, journal entries,
 * open orders and branch quantities. A receipt either stands alone or fills an open order, whose
 * lines are then offered one after the other; negative quantities are returns. Lines come first,
 * then amounts for the prompt accounts if the company has them, then the due date and the Y that
 * saves.
 */
#include "handover/document_area.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using ::testing::FieldsAre;

constexpr int kFreight = 6100;
constexpr int kDuty = 6200;

CostLayer Layer(Quantity quantity, std::int64_t cost) { return {quantity, Cents{cost}}; }

CompanyBuilder Shop() {
  return Acme()
      .WithVendor(21)
      .WithVendor(22)
      .WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000})
      .WithItem(8, {.cost = 400, .price = 600})
      .WithItem(9);
}

// The 0 in the middle is an unused place, for which no amount is asked.
void AddPrompts(Company& company) {
  company.mutable_account_list().prompt_accounts = {kFreight, 0, kDuty};
}

Order OrderOf(int vendor, std::string number, std::vector<OrderLine> lines) {
  return {vendor, std::move(number), Date(3, 1, 5), std::move(lines)};
}

class Receipts : public ProgramTest {
 protected:
  void BeginReceipt() {
    Run("12");
    Type("1", "21", "");
  }

  // From the item field behind the last line, in a company without prompt accounts.
  void Finish() { Type(kF1, "", "", "Y"); }

  Item ItemNumber(int number) { return Books().items().Require(number); }
  JournalEntry LastEntry() { return Books().journal().Entries().back(); }
};

TEST_F(Receipts, GoodsWithoutAnOrderAddALayerAndAnEntry) {
  Given(Shop()
            .WithAccount(kFreight, "Freight and Delivery")
            .WithAccount(kDuty, "Duty")
            .With(AddPrompts));
  Run("12");
  Type(kBack, "77");
  Dismiss("Invalid Year");
  // 12.75 is cut down to 12, and a markup of 25 % on the cost of 4.00 gives the 5.00 shown as list
  // price. The item itself still has its 10.00 after this receipt.
  Type(kBack, kBack, "2", "31", "", "1", "21", "INV-12345", "7", "12.75", "400", "", "2500");
  EXPECT_EQ(Screen(),
            R"(                 I/C - Enter Merchandise Purchased: (C) ACME01         1.12.1

                  Month:02         Day:31         Year:26

                      Vendor Invoice #------>INV-12345
                      Vendor No:V- 21
                      Name:Vendor 21
                      ------------------------------------

                      Entry Number---> 1  OF  1
                      Item Number----> 7
                      Vendor Ref No-->
                      Description----> Item 7
                      Qty On Hand----> 4
                      Qty On Order---> 0
                      Qty Received---> 12
                      Qty Cancelled--> 0
                      Unit Cost------>            4.00
                      Extended Cost-->           48.00
                      List Price----->            5.00
                      Percent Markup->         25.00 %
                      Total Invoice-->           48.00



)");
  Type("", "", kF1, "", kBack);
  EXPECT_EQ(Row(8), "");
  EXPECT_THAT(Row(9), Shows(" 1  Entry This Invoice"));
  Type("", "1", "2", "", kBack);  // back from the due date: the amounts start again
  Type("3.50", "", "N", "", "", "023026");
  Dismiss("Invalid Date");
  Type("asap", "N", "011527");
  EXPECT_THAT(Screen(), Shows(R"(
                      1200 Inventory                48.00
                      6100 Freight and D             3.50
                      6200 Duty                       .00
                      Total Invoice                 51.50
                      Enter due date (MM/DD/YY) 01/15/27
                      All OK? (Y/N)
)"));
  Type("Y");

  EXPECT_THAT(ItemNumber(7).layers, ElementsAre(Layer(12, 400), Layer(4, 250), Layer(0, 0)));
  EXPECT_EQ(ItemNumber(7).list_price, Cents{1000});
  const JournalEntry entry = LastEntry();
  EXPECT_EQ(entry.code, JournalCode::kMerchandisePurchased);
  EXPECT_EQ(entry.date, Date(2, 31, 26));
  // The journal holds eight characters of the reference, and the due date goes into the
  // description. The duty left at zero gets no line.
  EXPECT_EQ(entry.reference, "INV-1234");
  EXPECT_EQ(entry.description, "01/15/27");
  EXPECT_THAT(entry.lines, ElementsAre(JournalLine{kInventory, 21, Cents{4800}},
                                       JournalLine{kFreight, 21, Cents{350}}));
  EXPECT_THAT(Screen(), AllOf(Shows("Month:02"), Shows("Merchandise Purchased Options:")));
}

TEST_F(Receipts, ReturnsAreCostedByTheCompanysMethod) {
  // The first layer is the newest. LIFO takes 3 at 100 and 5 at 110, FIFO takes all 8 at 110. By
  // average the return is booked at 100, but the 5 that stay are valued at 1400 / 13, cut down to
  // 107.
  const struct {
    Costing costing;
    std::int64_t amount;
    Cents stock_value;
  } cases[] = {{Costing::kLifo, -(3 * 100 + 5 * 110), Cents{5 * 110}},
               {Costing::kFifo, -(8 * 110), Cents{3 * 100 + 2 * 110}},
               {Costing::kAverage, -(8 * 100), Cents{5 * 107}}};
  for (const auto& c : cases) {
    Given(Shop().WithCosting(c.costing).WithItem(
        Item{.number = 5, .layers = {Layer(3, 100), Layer(10, 110)}}));
    BeginReceipt();
    Type("5", "-14");
    Dismiss("Returning More Than on Hand");
    Type("-7.5", kBack, "", "", "", "5", "1-");  // -7.5 is cut down to -8
    // A second return of an item in one receipt is refused, although goods received may repeat an
    // item.
    Dismiss("Item Number Already in Invoice");
    Type(kBack);
    Finish();
    Type(kF1);

    EXPECT_THAT(LastEntry().lines, ElementsAre(JournalLine{kInventory, 21, Cents{c.amount}}));
    EXPECT_EQ(LastEntry().description, "00/00/00");
    EXPECT_EQ(StockValue(ItemNumber(5).layers), c.stock_value);
  }
}

TEST_F(Receipts, OrderIsFilledInPartAndThenClosed) {
  Given(Shop().WithOrder(
      OrderOf(21, "PO-1", {{7, 10, Cents{260}}, {8, 10, Cents{400}}, {9, 10, Cents{50}}})));
  Run("12");
  Type("2", "", "Y", "A1");
  // Five answers a line: received, cancelled, cost, list price and markup. Item 7 gets 4 of 10 and
  // stays open with 6; item 8 gets 4 and cancels 6, which closes its line; item 9 gets none and
  // cancels 1, so 9 remain.
  Type("4", "", "", "", "", "4", "6", "", "", "", "0", "1", "", "", "");
  Type("8", "1", "", "");  // beyond the order, and free
  Type("", "");
  Finish();

  EXPECT_THAT(Books().orders().All().at(0).lines,
              ElementsAre(FieldsAre(7, 6, Cents{260}, 2), FieldsAre(9, 9, Cents{50}, 4)));
  EXPECT_EQ(ItemNumber(7).on_order, 6);
  EXPECT_EQ(ItemNumber(8).on_order, 0);
  EXPECT_THAT(ItemNumber(8).layers, ElementsAre(Layer(1, 0), Layer(4, 400), Layer(0, 0)));
  // The free unit of item 8 makes a layer at cost 0 and adds nothing to the amount.
  EXPECT_EQ(LastEntry().lines.at(0).amount, Cents{4 * 260 + 4 * 400});

  // Item 7 takes 8 where 6 were open, and item 9 its last 9. The order then has no open line and
  // moves to the closed orders.
  Type("2", "", "Y", "A2", "8", "", "", "", "", "", "", "", "", "");
  Finish();
  EXPECT_EQ(Books().orders().count(), 0);
  EXPECT_THAT(Books().monthly().closed_orders, ElementsAre("PO-1"));
  EXPECT_EQ(ItemNumber(7).on_order, 0);
  EXPECT_EQ(ItemNumber(7).on_hand(), 4 + 4 + 8);
  Type("2");
  Dismiss("No Open Purchase Orders");
}

TEST_F(Receipts, SearchWalksTheOpenOrdersFromAVendor) {
  Given(Shop()
            .WithVendor(20)
            .WithVendor(23)
            .WithOrder(OrderOf(22, "THIRD", {{7, 1}}))
            .WithOrder(OrderOf(20, "PASSED", {{7, 1}}))
            .WithOrder(OrderOf(21, "FIRST", {{7, 1}}))
            .WithOrder(OrderOf(21, "SECOND", {{7, 1}})));
  Run("12", "12");
  Type("2", "0", "23");
  Dismiss("Invalid Vendor Number");
  Type("21");
  // Orders come by vendor and then as they were added, so THIRD is last though it was added first.
  // Starting at 21 passes over vendor 20.
  for (const std::string number : {"FIRST", "SECOND", "THIRD"}) {
    EXPECT_THAT(Screen(), AllOf(Shows("Purchase Order # " + number), Shows("Order Date 03/01/05")));
    Type(kBack, "N");
  }
  EXPECT_THAT(Row(24), Shows("No More Open Purchase Orders"));
  Type("", "2", "", kF2, "2", kF2);
  EXPECT_TRUE(HasEnded());
}

TEST_F(Receipts, QuantityIsSplitOverTheLocations) {
  Given(Shop().WithBranches(2));
  BeginReceipt();
  Type("7", "10", "", "", "", "32501");
  Dismiss("Maximum Quantity Is 32,500");
  Type("-1");
  Dismiss("Exceeds Total Quantity");
  // 6 and 5 exceed the 10 received, while 6 and 4 fill them. Whatever the branches do not take
  // stays at the main location, as for item 8.
  Type("6", "5");
  Dismiss("Exceeds Total Quantity");
  Type(kBack, "", "4");
  Type("8", "10", "", "", "", "3", "2");
  Type(kF3, "", "N");
  EXPECT_EQ(Row(13), "                      Location No  2--> 4");
  // The quantity drops from 10 to 6, and the first location takes all of it. It ends at 10 with
  // the 4 on hand before.
  Type(kBack, kBack, kBack, kBack, "6", "", "", "", "", "Y");
  Finish();
  EXPECT_THAT(ItemNumber(7).at_branch, ElementsAre(10, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(LastEntry().lines.at(0).amount, Cents{6 * 250 + 10 * 400});

  // Item 8 has 3 and 2 at the branches, and 5 at the main location.
  Type("1", "21", "", "8", "-9", "", "", "-4");
  Dismiss("Error Distributing Quantity");
  Type("-3", "");
  Dismiss("Error Distributing Quantity");
  Type("", "-1");
  Finish();
  EXPECT_THAT(ItemNumber(8).at_branch, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(ItemNumber(8).on_hand(), 1);
}

TEST_F(Receipts, OverflowIsRefusedAndTheLinesAreKept) {
  Given(Shop()
            .WithItem(5, {.on_hand = 900, .cost = 100})
            .WithOrder(OrderOf(21, "PO-1", {{5, 32'000, Cents{100}}})));
  const auto before = DataFiles();
  Run("12");
  // A return raises the open quantity of the order: 32,000 + 768 is 32,768 and is refused, while
  // 32,767 is taken. The refusal comes on saving and leaves the lines open for correction.
  Type("2", "", "Y", "", "-768", "", "");
  Finish();
  Dismiss("Open Quantity of Item 5 Out of Range");
  EXPECT_EQ(DataFiles(), before);

  Type("N", kF3, "", "N", kBack, kBack, "-767", "", "");
  Finish();
  EXPECT_EQ(Books().orders().All().at(0).lines.at(0).open, 32'767);
  EXPECT_EQ(ItemNumber(5).on_hand(), 133);
}

TEST_F(Receipts, FreeGoodsMakeNoEntryAndOnOrderStopsAtZero) {
  // The item is made to disagree with the order of 10, so receiving them all would lead to 3 - 10;
  // the count must stop at 0.
  Given(Shop().WithOrder(OrderOf(21, "PO-1", {{9, 10}})).With([](Company& company) {
    Item item = company.items().Require(9);
    item.on_order = 3;
    company.mutable_items().WriteItemRecord(item);
  }));
  Run("12");
  Type("2", "", "Y", "", "", "", "", "", "");
  Finish();
  EXPECT_EQ(ItemNumber(9).on_hand(), 10);
  EXPECT_EQ(ItemNumber(9).on_order, 0);
  EXPECT_EQ(Books().status().posting, Posting::kNothingEntered);
}

TEST_F(Receipts, FiftyLinesFillAReceipt) {
  Given(Shop());
  BeginReceipt();
  // The same item may fill all 50 lines, each adding 1 to the 4 on hand.
  for (int i = 0; i < 50; ++i) Type("7", "1", "", "", "");
  Type("7");
  Dismiss("50 Items Per Invoice Maximum");
  Type(kF1, kF1);
  Dismiss("50 Items Per Invoice Maximum");
  Type(kF2, "N", "", "", "Y");
  EXPECT_EQ(ItemNumber(7).on_hand(), 54);
}

TEST_F(Receipts, MissingAccountOrFullDiskSavesNothing) {
  Given(Shop().With(AddPrompts));
  auto before = DataFiles();
  BeginReceipt();
  // The prompt accounts are set but not on file, and the first one is reported before anything is
  // saved.
  Type("7", "1", "", "", "", kF1, "");
  EXPECT_THAT(Screen(), AllOf(Shows("Terminal error"), Shows("6100")));
  Type("");
  EXPECT_EQ(DataFiles(), before);

  Given(Shop().WithOrder(OrderOf(21, "PO-1", {{7, 10, Cents{260}}})));
  before = DataFiles();
  Run("12");
  Type("2", "", "Y", "", "", "", "", "", "");
  storage.SetFreeBytes('C', 0);
  Finish();
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(Receipts, LabelsAreHandedOver) {
  Given(Shop());
  UsePrinter();
  // Started alone, the program gets its area and its queue entry from the test.
  block().AllocateArea(4);
  session().queue().set_current({1, 12});
  Start("K03RCV", "K03DOC");
  Type("1", "21", "", "7", "3", "", "", "");
  Finish();
  EXPECT_THAT(Row(22), Shows("Print price labels? (Y/N)"));
  Type(kBack, "Y");

  EXPECT_TRUE(HasEnded());
  EXPECT_THAT(TakeOverDocument(block(), DocumentKind::kReceipt).lines,
              ElementsAre(DocumentLine{7, 3, 0, Cents{250}}));
}

}  // namespace
}  // namespace quillon
