/*
 * Drives purchase order entry through typed keys, after one direct check of the rules for low
 * stock and reorder quantities. An order passes its number, option, vendor and lines to a
 * confirming Y, and the tests then compare orders, quantities on order and data files. Printing
 * takes control away from the program, so the tests that print start it alone and, where orders
 * from the low balance list remain, a second time on the same block and session.
 */
#include "entry/orders/ordering.h"
#include "handover/low_balance_list.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using ::testing::FieldsAre;
using ::testing::SizeIs;

auto IsLine(int item, Quantity open, std::int64_t cost) {
  return FieldsAre(item, open, Cents{cost}, ::testing::_);
}

// With stock and reorder point both 0 an item counts as low and gets the reorder quantity of 12;
// with 4 on hand and a point of 30 it gets the shortfall of 26.
Item Stocked(int number, int vendor, Quantity on_hand, Quantity reorder_point) {
  return {.number = number,
          .description = "Item " + std::to_string(number),
          .vendor = vendor,
          .vendor_reference = "REF-" + std::to_string(number),
          .reorder_point = reorder_point,
          .reorder_quantity = 12,
          .layers = {CostLayer{on_hand, Cents{250}}}};
}

CompanyBuilder Shop() {
  return Acme()
      .WithVendor(21)
      .WithVendor(22)
      .WithItem(Stocked(7, 21, 4, 30))
      .WithItem(Stocked(8, 22, 50, 10));
}

Order OrderOfLines(int lines) {
  return {22, "OLD", Date(1, 2, 26), std::vector<OrderLine>(lines, {8, 1, Cents{1}})};
}

class PurchaseOrders : public ProgramTest {
 protected:
  void BeginOrder() {
    Run("11");
    Type("", "1", "21");
  }

  // Runs the program alone, so that the run ends where the documents program would start.
  void StartUntilPrinting() {
    if (!block().has(Area::kItemIndex)) block().AllocateArea(4);
    session().queue().set_current({1, 11});
    Start("K03PRQ", "K03DOC");
  }

  std::vector<OrderLine> LinesOrdered() { return Books().orders().OfVendor(21).at(0).lines; }
};

TEST(Reordering, LooksAtStockBackordersAndOrders) {
  // What counts is the stock on hand less backorders plus the quantity on order. In the first case
  // that is 30 - 10 + 20 = 40, which is 60 short of 100. Being level with the point is already
  // low, as in the second and third cases, and the suggestion is the larger of shortfall and
  // reorder quantity.
  const struct {
    Quantity point, on_hand, backorder, on_order;
    bool low;
    Quantity suggested;
  } cases[] = {{100, 30, 10, 20, true, 60},
               {40, 30, 10, 20, true, 50},
               {10, 12, 5, 3, true, 50},
               {10, 12, 5, 4, false, 50}};
  for (const auto& c : cases) {
    const Item item = {.reorder_point = c.point,
                       .reorder_quantity = 50,
                       .on_order = c.on_order,
                       .on_backorder = c.backorder,
                       .layers = {CostLayer{c.on_hand}}};
    EXPECT_EQ(orders::IsLowBalance(item), c.low);
    EXPECT_EQ(orders::ComputeReorderQuantity(item), c.suggested);
  }
}

TEST_F(PurchaseOrders, OrderIsSavedAndRaisesQuantitiesOnOrder) {
  Given(Shop());
  BeginOrder();
  // Entry 2 is left at its cost field, where the offered 2.50 already counts: 26 * 2.75 is 71.50,
  // and 3 * 2.50 brings the total to 79.00.
  Type("7", "", "2.75", "8", "3");
  EXPECT_EQ(Screen(),
            R"(                     I/C-Enter Purchase Orders: (C) ACME01             1.11.1

          Month:12         Day:26         Year:26         PO#:12262601


                     Vendor No:V- 21
                     Name: Vendor 21

                     ------------------------------------
                     Entry Number---> 2  OF  2
                     Item Number----> 8
                     Vendor Ref No--> REF-8
                     Description----> Item 8
                     Qty On Hand----> 50
                     Qty On Order---> 0
                     Order Qty------> 3
                     Unit Cost------>             2.50
                     Extended Cost-->             7.50
                     Total PO------->            79.00






)");
  Type("", kF1);
  EXPECT_THAT(Row(9), Shows(" 2  entries this purchase order"));
  Type("", "Y");

  const Order order = Books().orders().All().at(0);
  EXPECT_EQ(order.number, "12262601");
  EXPECT_EQ(order.date, Date(12, 26, 26));
  EXPECT_THAT(LinesOrdered(), ElementsAre(IsLine(7, 26, 275), IsLine(8, 3, 250)));
  EXPECT_EQ(Books().items().Require(7).on_order, 26);
  EXPECT_EQ(Books().status().posting, Posting::kNothingEntered);
  EXPECT_THAT(Row(2), Shows("PO#:12262602"));
}

TEST_F(PurchaseOrders, DateIsCheckedAndNumbersTheOrder) {
  // The next number is one past the highest of that day among open and closed orders, here 03 from
  // the open one. Another day's number and the one ending in X do not count.
  Given(Shop().WithOrder({22, "02290503", Date(2, 29, 5), {{8, 1}}}).With([](Company& company) {
    company.mutable_monthly().closed_orders = {"02290501", "02280501", "022905X"};
  }));
  session().set_today({});
  Run("11");
  Type("13");
  Dismiss("Invalid Month");
  Type("2", "30");
  Dismiss("Invalid Day");
  Type("29", "");
  Dismiss("Invalid Year");
  Type("76");
  Dismiss("Invalid Year");
  Type("77", kBack, "5");
  EXPECT_EQ(Row(2), "          Month:02         Day:29         Year:05         PO#:02290504");
  Type(kBack, kBack, kBack, "4", kBack, kBack);
  EXPECT_THAT(Row(2), AllOf(Shows("Month:02"), Shows("PO#:02290504")));
}

TEST_F(PurchaseOrders, FieldsRefuseWhatIsInvalid) {
  Given(Shop());
  Run("11");
  Type("MINE", "3");
  Dismiss("Invalid Option");
  Type("1", "23");
  Dismiss("Invalid Vendor Number");
  Type("21", "", "9");
  Dismiss("Invalid Item Number");
  Type("8", kBack, "7", "32501");
  Dismiss("Maximum Quantity Is 32,500");
  Type("1", kBack, "32500", "-1");
  Dismiss("Positive Number, Please");
  Type("10000000.");
  Dismiss("Invalid Amount");
  Type("999999999", kF1, "Y");

  EXPECT_EQ(Books().orders().All().at(0).number, "MINE");
  EXPECT_THAT(LinesOrdered(), ElementsAre(IsLine(7, 32500, 999'999'999)));
}

TEST_F(PurchaseOrders, ReviewChangesKeepsAndRemovesLines) {
  Given(Shop());
  BeginOrder();
  // An order may hold the same item twice. The edits below leave 10 at 1.00 and 2 at 2.00, which
  // make the total of 14.00.
  Type("7", "1", "100", "8", "2", "200", "7", "3", "300", kF3, "4");
  Dismiss("Invalid Entry No");
  Type("", "N", kBack, "10", "");
  EXPECT_THAT(Row(9), Shows("Entry Number---> 2  OF  3    Review"));
  Type("N", kBack, "99", kBack, kBack);  // backed out: the second line keeps its values
  Type("N", kBack, kBack, kF1);          // backed out of the last line: it goes
  EXPECT_THAT(Row(10), Shows("Total PO                       14.00"));
  Type("Y");
  EXPECT_THAT(LinesOrdered(), ElementsAre(IsLine(7, 10, 100), IsLine(8, 2, 200)));
}

TEST_F(PurchaseOrders, EndKeepsTheQueueAndFlushDropsIt) {
  Given(Shop());
  const auto before = DataFiles();
  Run("11", "11", "11");
  // F1 at the options ends one run and lets the next begin, and F1 without a line returns to the
  // options. F2 with lines needs a Y and drops only the order, but without lines it ends the
  // queue, so the third run never starts.
  Type("", "1", "21", "7", "", "", kF2, "N", kF2, "Y", kF1);
  Type("", "1", "21", kF1, "1", "21", kF2);
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(std::ranges::count(programs_run(), "K03PRQ"), 2);
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(PurchaseOrders, QuantitiesOnOrderStopAtTheirLimit) {
  Given(Shop());
  BeginOrder();
  // A single order that would pass 65,000 for an item is refused whole.
  Type("7", "32500", "", "7", "32500", "", "7", "1", "", kF1, "Y");
  Dismiss("Maximum Quantity Is 65,000");
  EXPECT_EQ(Books().orders().count(), 0);

  // The first order leaves 64,990 on order. The second is saved although its 20 would make 65,010,
  // and the item stops at the limit.
  Type("", "1", "21", "7", "32500", "", "7", "32490", "", kF1, "Y");
  Type("", "1", "21", "7", "20", "", kF1, "Y");
  Dismiss("Maximum Quantity Is 65,000");
  EXPECT_EQ(Books().orders().count(), 2);
  EXPECT_EQ(Books().items().Require(7).on_order, 65'000);
}

TEST_F(PurchaseOrders, OnlyTheLinesThatGetARecordAreOrdered) {
  // 80 orders of 51 records and one of 14 leave 2 of the 4096.
  CompanyBuilder shop = Shop().WithOrder(OrderOfLines(13));
  for (int i = 0; i < 80; ++i) shop.WithOrder(OrderOfLines(50));
  Given(shop);
  BeginOrder();
  // An order needs a record for itself and one for each line, so the last 2 hold just the line of
  // 5. The item must rise by that line alone.
  Type("7", "5", "", "7", "6", "", kF1, "Y");
  Dismiss("PO Limit Exceeded");
  EXPECT_THAT(LinesOrdered(), ElementsAre(IsLine(7, 5, 250)));
  EXPECT_EQ(Books().items().Require(7).on_order, 5);

  const auto before = DataFiles();
  Type("", "1", "21", "7", "", "", kF1, "Y");
  Dismiss("PO Limit Exceeded");
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(PurchaseOrders, FiveHundredCanBeOpen) {
  CompanyBuilder shop = Shop();
  for (int i = 0; i < 499; ++i) shop.WithOrder(OrderOfLines(1));
  Given(shop);
  BeginOrder();
  // The first order is the five hundredth; the next one must leave the item's quantity at 5.
  Type("7", "5", "", kF1, "Y", "", "1", "21", "7", "6", "", kF1, "Y");
  Dismiss("PO Limit Exceeded");
  EXPECT_EQ(Books().orders().count(), 500);
  EXPECT_EQ(Books().items().Require(7).on_order, 5);
}

TEST_F(PurchaseOrders, FullDiskLeavesTheBooksAsTheyWere) {
  Given(Shop());
  const auto before = DataFiles();
  BeginOrder();
  Type("7", "", "", kF1);
  storage.SetFreeBytes('C', 0);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);

  Run("11");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
}

TEST_F(PurchaseOrders, PrintedOrderCarriesTheOtherVendorsReference) {
  Given(Shop());
  UsePrinter();
  StartUntilPrinting();
  // Item 8 belongs to vendor 22. Ordering it from 21 brings up a notice, closed by one key, and
  // then a field for this vendor's own reference.
  Type("", "1", "21", "7", "", "", "8");
  EXPECT_THAT(Row(24), Shows("Not the Primary Vendor"));
  Type(Keys(" "), "THEIRS", "", "", kF3, "2");
  EXPECT_THAT(Row(11), Shows("THEIRS"));
  Type("N", "", kF1, "Y");
  EXPECT_THAT(Row(22), Shows("Print this purchase order? (Y/N)"));
  Type("Y");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(
      TakeOverDocument(block(), DocumentKind::kPurchaseOrder),
      (Document{.party = 21,
                .date = Date(12, 26, 26),
                .order_number = "12262601",
                .lines = {{7, 26, 0, Cents{250}, "REF-7"}, {8, 12, 0, Cents{250}, "THEIRS"}}}));
}

TEST_F(PurchaseOrders, LowBalancesAreOrderedVendorByVendorAcrossPrinting) {
  Given(Shop()
            .WithItem(Stocked(1, 22, 0, 0))
            .WithItem(Stocked(2, 22, 0, 0))
            .WithItem(Stocked(9, 99, 0, 0)));
  UsePrinter();
  StartUntilPrinting();
  // Items 1, 2, 7 and 9 are low, and item 2 is declined. Vendor 99 of item 9 is not on file, so a
  // valid one has to be typed.
  Type("", "2", "Y", "", "Y", "N");
  EXPECT_THAT(Screen(), AllOf(Shows(" Item No-----------> 7"), Shows(" Reorder Point-----> 30")));
  Type("Y", kBack, "Y", "", "N", "", "Y");
  EXPECT_THAT(Row(6), Shows("Name: None"));
  Type("Y", "");
  Dismiss("Invalid Vendor Number");
  Type("22", Keys(" "), "", "Y");

  EXPECT_THAT(Row(10), Shows("Item Number----> 7"));
  // Vendor 21 comes first, though item 1 for vendor 22 was chosen before. Printing interrupts the
  // program, so the rest of the list has to wait in the block for the next start.
  Type(kBack, "", "", kF1, "Y", "Y");
  EXPECT_EQ(block().area(Area::kLowBalance).Bytes(0, 8), std::string("\x2c\0\1\0\x2c\0\x09\0", 8));

  // No option is chosen here: the program goes on with the order for vendor 22 by itself.
  StartUntilPrinting();
  Type("", "", "", "", "", kF1, "Y", "N", "");
  EXPECT_THAT(Screen(), Shows("Purchase Order Options:"));
  EXPECT_THAT(LinesOrdered(), ElementsAre(IsLine(7, 26, 250)));
  EXPECT_THAT(Books().orders().OfVendor(22).at(0).lines,
              ElementsAre(IsLine(1, 12, 250), IsLine(9, 12, 250)));
}

TEST_F(PurchaseOrders, ChoiceOfLowBalancesCanBeEmptyOrDropped) {
  Given(Shop().WithItem(Stocked(9, 21, 0, 0)));
  Run("11");
  Type("", "2", "N", "N");
  Dismiss("No Items to Process");
  Type("2", "Y", "", "Y", kF1);
  EXPECT_THAT(Screen(), Shows("Purchase Order Options:"));
  EXPECT_THAT(LowBalanceList(block()).entries(), IsEmpty());
}

TEST_F(PurchaseOrders, FiftyLinesFillAnOrder) {
  CompanyBuilder shop = Shop();
  for (int number = 100; number < 151; ++number) shop.WithItem(Stocked(number, 21, 0, 0));
  Given(shop);
  Run("11");
  Type("", "2");
  // 52 items are low, 7 and the 51 new ones. The first order takes 7 and 100 to 148, and the last
  // two go into an order of their own.
  for (int i = 0; i < 52; ++i) Type("Y", "", "Y");
  for (int i = 0; i < 50; ++i) Type("", "");
  Type("8");
  Dismiss("50 Items Per PO Maximum");
  Type(kF3, "50", "", "Y");
  Type("", "", "", "", "", kF1, "Y");

  const std::vector<Order> orders = Books().orders().All();
  EXPECT_THAT(orders.at(0).lines, SizeIs(50));
  EXPECT_THAT(orders.at(1).lines, ElementsAre(IsLine(149, 12, 250), IsLine(150, 12, 250)));
}

TEST_F(PurchaseOrders, ListOfAFailedRunIsNotTakenUp) {
  Given(Shop());
  Run("11");
  Type(kF1);
  // The session speaks of three entries that no choice in this test has made, so the program has
  // to open with its options.
  session().set_kept_option(2);
  session().set_low_balance_count(3);
  StartUntilPrinting();
  Type("");
  EXPECT_THAT(Screen(), Shows("Purchase Order Options:"));
}

}  // namespace
}  // namespace quillon
