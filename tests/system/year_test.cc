// A year of business typed from the start-up on, against a model of the books.
#include <cstdlib>
#include <ostream>
#include <random>

#include "encoding/number_text.h"
#include "support/program_test.h"
#include "system/year_model.h"

namespace quillon {
namespace {

constexpr ModelAccounts kAccounts = {.cash = 1010,
                                     .receivables = 1100,
                                     .inventory = 1200,
                                     .payables = 2010,
                                     .capital = 3010,
                                     .sales = 4001,
                                     .cost_of_sales = 5001,
                                     .overage = 8001,
                                     .shrink = 8501,
                                     .income_transfer = 9999};

constexpr struct {
  int number;
  const char* name;
} kChart[] = {{1010, "Cash"},     {1100, "Receivables"},   {1200, "Inventory"},
              {2010, "Payables"}, {2100, "Sales Tax"},     {3010, "Retained Earnings"},
              {4001, "Sales"},    {5001, "Cost of Sales"}, {8001, "Overage"},
              {8501, "Shrink"}};

constexpr struct {
  const char* name;
  std::int64_t price;
  std::int64_t opening, cost;
} kItems[] = {{"Bolt", 1250, 30, 400}, {"Hinge", 2475, 12, 1133}, {"Vise", 8999, 5, 4217}};
constexpr int kItemCount = std::size(kItems);

struct CostingCase {
  const char* name;
  Method method;
  const char* typed;
};

const CostingCase kCostings[] = {{"Fifo", Method::kFifo, "fifo"},
                                 {"Lifo", Method::kLifo, "lifo"},
                                 {"Average", Method::kAverage, "aver"}};

// Cents as the amount fields take them.
std::string Amount(std::int64_t cents) {
  const std::string text = std::to_string(std::abs(cents) / 100) + "." +
                           ZeroPadded(static_cast<int>(std::abs(cents) % 100), 2);
  return cents < 0 ? text + "-" : text;
}

std::string Number(std::int64_t number) {
  return number < 0 ? std::to_string(-number) + "-" : std::to_string(number);
}

std::string DateText(int month, int day) {
  return ZeroPadded(month, 2) + ZeroPadded(day, 2) + "27";
}

void PrintTo(const CostingCase& costing, std::ostream* out) { *out << costing.name; }

class YearOfBusiness : public ProgramTest, public ::testing::WithParamInterface<CostingCase> {
 protected:
  YearOfBusiness() : model_(GetParam().method, kAccounts) {}

  // The seed is the costing's unless QUILLON_SEED gives another, so that a failure replays.
  static unsigned Seed() {
    const char* seed = std::getenv("QUILLON_SEED");
    return seed ? static_cast<unsigned>(std::stoul(seed))
                : 1027 + static_cast<unsigned>(GetParam().method);
  }

  int Random(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  // From the menu: queues the command, runs it and passes the caution of a printing command.
  void Command(const char* number, bool prints) {
    Type(number, "1");
    if (prints) Type("");
  }

  void CreateAndConfigure() {
    Boot();
    Type("71", "ACME01", "");
    Type("72", "1", "1", "3");
    for (const auto& account : kChart) Type(std::to_string(account.number), account.name, "Y");
    Type(kF1, kF1, "2");
    for (const char* value : {"3010", "1100", "3", "1010", "2100", "2010", "1200", "1", "4001",
                              "5001", "8501", "8001"}) {
      Type(value, "");
    }
    Type("Acme Supply", "1 Main St", "Salem MA", "01970", "", "", "");
    Type("555 123-4567", "", "0", "N");
    Type("", GetParam().typed, "N", "N", "N", "", "", "Y");
    Type("3", "3", "", "Baker & Co", "2 Elm St", "Salem MA", "01970", "Y");
    Type("", "Miller", kF5, "Y");
    Type(kF1, kF1);
    Type("4", "3", "", "Mill Supply", kF5, "Y", kF1, kF1);
    Type("6", "3");
    for (const auto& item : kItems) {
      Type("", "", "1", "", item.name, "5", "1", "N", "EA", "20", Amount(item.price), "Y");
    }
    Type(kF1, kF1, kF1);
    EXPECT_THAT(Screen(), Shows("Company Code: ACME01")) << Screen();
  }

  void UseThePrinter() {
    Type("6", "2", "N");
    for (int field = 0; field < 10; ++field) Type("");
    Type("Y", "N");
  }

  void SetDates(int month) {
    const int last_day = month == 2                                              ? 28
                         : month == 4 || month == 6 || month == 9 || month == 11 ? 30
                                                                                 : 31;
    Type("4", "", "", "", DateText(month, last_day), DateText(month, 15));
  }

  void StockUp() {
    Command("16", false);
    for (int item = 1; item <= kItemCount; ++item) {
      Type(std::to_string(item), Number(kItems[item - 1].opening), Amount(kItems[item - 1].cost),
           "Y");
      model_.StockIn(item, kItems[item - 1].opening, kItems[item - 1].cost);
    }
    Type(kF1, "Opening stock", "", "Y", kF1);
  }

  void Buy() {
    const int item = Random(1, kItemCount);
    const int quantity = Random(5, 40);
    const std::int64_t cost = kItems[item - 1].cost + Random(-60, 90);
    Command("11", true);
    Type("", "1", "1", std::to_string(item), Number(quantity), Amount(cost), kF1, "Y", "N", kF1);
    Command("12", true);
    Type("2", "", "Y", "", Number(quantity), "", "", "", "", kF1, "", "", "Y", "N", kF1);
    model_.Receive(item, quantity, cost);
  }

  void Sell() {
    Command("13", true);
    for (int invoices = Random(3, 6); invoices > 0; --invoices) {
      const int item = Random(1, kItemCount);
      const std::int64_t on_hand = model_.OnHand(item);
      const int quantity =
          Random(0, 5) == 0
              ? -Random(1, 3)
              : static_cast<int>(Random(1, std::max<std::int64_t>(1, on_hand * 2 / 3)));
      if (quantity > on_hand) continue;
      // Now and then the customer pays part of it at once.
      const std::int64_t tendered = quantity > 0 && Random(0, 2) == 0 ? Random(1, 2000) : 0;
      Type("1", std::to_string(Random(1, 2)), "", std::to_string(item), Number(quantity), "", "",
           "", kF1, "", "", Amount(tendered), "Y", "N", "N");
      model_.Sell(item, quantity, kItems[item - 1].price);
      model_.Tender(tendered);
    }
    Type(kF1);
  }

  void Count() {
    const int item = Random(1, kItemCount);
    const std::int64_t on_hand = model_.OnHand(item);
    std::int64_t counted = on_hand + Random(-3, 3);
    if (counted < 0 || counted == on_hand) counted = on_hand + 1;
    const std::int64_t cost = model_.LastCost(item) + Random(-20, 20);
    Command("15", false);
    Type(std::to_string(item), Number(counted));
    if (counted > on_hand) Type(Amount(cost));
    Type("Y", kF1, "Count", "", "Y", kF1);
    model_.Count(item, counted, cost);
  }

  void PostPrintAndClose(bool last_month) {
    Command("31", true);
    model_.Post();
    EXPECT_THAT(Paper(), Shows("Period Net Income"));
    Command("33", true);
    EXPECT_THAT(Paper(), Shows("Trial Balance"));
    Type("41", "GO");
    if (last_month) {
      Type("42", "GO");
      model_.CloseYear();
    }
    Type("1");
  }

  void ExpectModel(const std::string& when) {
    SCOPED_TRACE(when + ", seed " + std::to_string(Seed()));
    Company& books = Books();
    for (int item = 1; item <= kItemCount; ++item) {
      const Item stock = books.items().Require(item);
      ModelLayers layers;
      for (int i = 0; i < 3; ++i)
        layers[i] = {stock.layers[i].quantity, stock.layers[i].cost.value()};
      EXPECT_EQ(layers, model_.Layers(item)) << "item " << item;
      EXPECT_EQ(stock.on_order, 0) << "item " << item;
    }
    std::map<int, std::int64_t> balances;
    std::int64_t sum = 0;
    for (const LedgerRecord& record : books.ledger().Records(LedgerGroup::kAccounts)) {
      if (!record.is_account()) continue;
      EXPECT_TRUE(record.current.is_zero()) << record.number();
      if (!record.forward.is_zero()) balances[record.number()] = record.forward.value();
      sum += record.forward.value();
    }
    EXPECT_EQ(balances, model_.Balances());
    EXPECT_EQ(sum, 0);
  }

  YearModel model_;
  std::mt19937 random_{Seed()};
};

TEST_P(YearOfBusiness, AgreesWithTheModelEveryMonth) {
  CreateAndConfigure();
  UseThePrinter();
  SetDates(1);
  StockUp();
  for (int month = 1; month <= 12; ++month) {
    if (month > 1) SetDates(month);
    Buy();
    Sell();
    Buy();
    Count();
    PostPrintAndClose(month == 12);
    ExpectModel(month == 12 ? "the end of the year" : "month " + std::to_string(month));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(, YearOfBusiness, ::testing::ValuesIn(kCostings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quillon
