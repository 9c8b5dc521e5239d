// Goods on their way through all four entry programs.
#include "support/program_test.h"

namespace quillon {
namespace {

using ::testing::FieldsAre;

CostLayer At(Quantity quantity, int cost) { return {quantity, Cents{cost}}; }

// What depends on the costing method; money in cents.
struct Method {
  const char* name;
  Costing costing;
  // Cost of the six pieces sold from 10 at 4.00 and 4 at 2.50. Lifo takes 6 x 400 = 2400, Fifo 4 x
  // 250 + 2 x 400 = 1800, and the average, 357 after rounding, gives 2142.
  int first_sale;
  // Value lost when the nine pieces present after the return are counted as three: for Lifo 3000 -
  // 750 = 2250.
  int shrink;
  // Compared whole, including the cost that a layer with no pieces still carries.
  CostLayers counted;
  // Net of the return. For Lifo 2400 - 400 + 750 + 860 = 3610: the returned piece at 400, three
  // sold at 250 and the two backordered at 430.
  int cost_of_sales;
};

const Method kMethods[] = {
    {"Lifo", Costing::kLifo, 2400, 2250, {At(3, 250), At(0, 0), At(0, 0)}, 3610},
    {"Fifo", Costing::kFifo, 1800, 2400, {At(1, 400), At(0, 400), At(2, 400)}, 3460},
    {"Average", Costing::kAverage, 2142, 2142, {At(3, 357), At(0, 250), At(0, 0)}, 3716},
};

class Goods : public ProgramTest, public ::testing::WithParamInterface<std::tuple<Method, int>> {
 protected:
  const Method& method() const { return std::get<0>(GetParam()); }
  int branches() const { return std::get<1>(GetParam()); }
  Item Stock() { return Books().items().Require(7); }

  void OrderTwenty() {
    Run("11");
    Type("", "1", "21", "7", "20", "400", kF1, "Y", kF1);
  }

  // An empty cost takes the 4.00 from the order. The quantities for the branches are asked for
  // only if the company has any, so typing them otherwise would shift all later input.
  void ReceiveTen(const char* cost, const std::vector<Input>& at_branches) {
    Run("12");
    Type("2", "", "Y", "", "10", "", cost, "", "");
    if (branches() > 0) TypeAll(at_branches);
    Type(kF1, "", "", "Y", kF1);
  }

  // Up to the Y that saves the invoice.
  void Sell(const char* quantity) {
    Run("13");
    Type("1", "12", "", "7", quantity, "", "", "", kF1, "", "", "", "Y");
  }

  void FillBackorder() {
    Run("13");
    Type("2", "", "Y", "", "", "", "", "", kF1, "", "", "", "Y", "N", kF1);
  }

  void CountThree() {
    Run("15");
    Type("7", "3");
    // With branches the 3 is the first location's count; the second is left as it is and the
    // central location gets 0, so the total is three either way.
    if (branches() > 0) Type("", "0");
    Type("Y", kF1, "", "Y", kF1);
  }

  // Joins the lines of all entries in journal order, so one list can check the whole sequence of
  // programs.
  std::vector<JournalLine> JournalLines() {
    std::vector<JournalLine> lines;
    for (const JournalEntry& entry : Books().journal().Entries()) {
      lines.insert(lines.end(), entry.lines.begin(), entry.lines.end());
    }
    return lines;
  }
};

// The steps build on each other: each starts from the stock, orders and backorders that the one
// before saved, so changing a quantity early on changes every later figure.
TEST_P(Goods, AreOrderedReceivedSoldReturnedCountedAndBackordered) {
  Given(Acme()
            .WithCosting(method().costing)
            .WithBranches(branches())
            .WithVendor(21)
            .WithCustomer(12)
            .WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000, .vendor = 21}));
  OrderTwenty();
  ReceiveTen("", {"10"});
  EXPECT_THAT(Stock().layers, ElementsAre(At(10, 400), At(4, 250), At(0, 0)));
  EXPECT_THAT(Books().orders().All().at(0).lines,
              ElementsAre(FieldsAre(7, 10, Cents{400}, ::testing::_)));
  EXPECT_EQ(Stock().on_order, 10);

  Sell("6");
  Type("N", kF1);
  EXPECT_EQ(Books().monthly().cost_of_sales[0], Cents{method().first_sale});
  Sell("-1");
  Type("N", kF1);
  CountThree();
  EXPECT_EQ(Stock().layers, method().counted);

  // Three pieces are in stock, so three are sold and two go on backorder.
  Sell("5");
  Type("Y", "N", kF1);
  EXPECT_THAT(Books().backorders().entries(), ElementsAre(Backorder{12, 7, 2}));
  EXPECT_EQ(Stock().on_backorder, 2);
  ReceiveTen("430", {"7", "3"});
  FillBackorder();

  const Item item = Stock();
  EXPECT_EQ(item.on_hand(), 8);
  // The two backordered pieces come out of the ten received at 4.30, which leaves eight at that
  // cost under every method.
  EXPECT_EQ(StockValue(item.layers), Cents{8 * 430});
  // Of the 7 and 3 received, the first branch gives up the two for the backorder.
  EXPECT_EQ(item.at_branch[0], branches() > 0 ? 5 : 0);
  EXPECT_EQ(item.at_branch[1], branches() > 0 ? 3 : 0);
  EXPECT_EQ(item.on_order, 0);
  EXPECT_EQ(item.on_backorder, 0);
  // 6 - 1 + 3 + 2 = 10 pieces at 10.00.
  EXPECT_EQ(item.period, (Sales{10, Cents{method().cost_of_sales}, Cents{10'000}}));
  EXPECT_EQ(Books().monthly().cost_of_sales[0], Cents{method().cost_of_sales});
  EXPECT_THAT(Books().orders().All(), IsEmpty());
  EXPECT_THAT(Books().backorders().entries(), IsEmpty());
  const std::vector<JournalLine> journal = {{kInventory, 21, Cents{4000}},
                                            {kSales, 12, Cents{-6000}},
                                            {kSales, 12, Cents{1000}},
                                            {kInventory, 0, Cents{-method().shrink}},
                                            {kShrink, 0, Cents{method().shrink}},
                                            {kSales, 12, Cents{-3000}},
                                            {kInventory, 21, Cents{4300}},
                                            {kSales, 12, Cents{-2000}}};
  EXPECT_EQ(JournalLines(), journal);
}

// Three methods, each without branches and with two, make six runs, named for example Lifo and
// LifoAtBranches.
INSTANTIATE_TEST_SUITE_P(, Goods,
                         ::testing::Combine(::testing::ValuesIn(kMethods), ::testing::Values(0, 2)),
                         [](const auto& test) {
                           return std::get<0>(test.param).name +
                                  std::string(std::get<1>(test.param) > 0 ? "AtBranches" : "");
                         });

}  // namespace
}  // namespace quillon
