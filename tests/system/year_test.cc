// A year of business typed from the start-up on, against a model of the books: a company is
// created, configured and stocked, then each month has its orders, receipts, invoices, returns
// and counts, and is posted, printed and closed; the year ends with the exports.
#include <cstdlib>
#include <ostream>
#include <random>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "support/program_test.h"
#include "system/printed_figures.h"
#include "system/year_model.h"

namespace quillon {
namespace {

constexpr ModelAccounts kAccounts = {.cash = 1010,
                                     .receivables = 1100,
                                     .inventory = 1200,
                                     .payables = 2010,
                                     .sales_tax = 2100,
                                     .capital = 3010,
                                     .sales = 4001,
                                     .cost_of_sales = 5001,
                                     .overage = 8001,
                                     .shrink = 8501,
                                     .income_transfer = 9999};

constexpr struct {
  int number;
  const char* name;
} kChart[] = {{1010, "Cash"},          {1100, "Receivables"}, {1200, "Inventory"},
              {2010, "Payables"},      {2100, "Sales Tax"},   {3010, "Retained Earnings"},
              {4001, "Sales"},         {4002, "Sales Tools"}, {5001, "Cost of Sales"},
              {5002, "Cost of Tools"}, {8001, "Overage"},     {8002, "Overage Tools"},
              {8501, "Shrink"},        {8502, "Shrink Tools"}};

constexpr int kTaxRate = 625;  // hundredths of a percent
constexpr const char* kTaxRateText = "6.25";

constexpr struct {
  const char* name;
  int department;
  bool taxable;
  std::int64_t price;
  std::int64_t opening, cost;
} kItems[] = {{"Bolt", 1, true, 1250, 30, 400},
              {"Hinge", 1, true, 2475, 12, 1133},
              {"Vise", 2, false, 8999, 5, 4217},
              {"Rope", 1, true, 699, 60, 212},
              {"Drill", 2, true, 12950, 4, 7788}};
constexpr int kItemCount = std::size(kItems);

struct CostingCase {
  const char* name;
  Method method;
  const char* typed;
};

const CostingCase kCostings[] = {{"Fifo", Method::kFifo, "fifo"},
                                 {"Lifo", Method::kLifo, "lifo"},
                                 {"Average", Method::kAverage, "aver"}};

void PrintTo(const CostingCase& costing, std::ostream* out) { *out << costing.name; }

// Cents as the amount fields take them.
std::string Amount(std::int64_t cents) {
  const std::string text = std::to_string(std::abs(cents) / 100) + "." +
                           ZeroPadded(static_cast<int>(std::abs(cents) % 100), 2);
  return cents < 0 ? text + "-" : text;
}

// Cents as the exports write them, without a 0 before the point.
std::string Dollars(std::int64_t cents) {
  return (cents >= 100 ? std::to_string(cents / 100) : "") + "." +
         ZeroPadded(static_cast<int>(cents % 100), 2);
}

std::string Number(std::int64_t number) {
  return number < 0 ? std::to_string(-number) + "-" : std::to_string(number);
}

std::string DateText(int month, int day) {
  return ZeroPadded(month, 2) + ZeroPadded(day, 2) + "27";
}

// An invoice as it is typed.
struct Invoice {
  int customer = 0;
  std::int64_t total = 0;
  std::vector<std::pair<int, std::int64_t>> shortfalls;
};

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
  int RandomItem() { return Random(1, kItemCount); }

  // From the menu: queues the command, runs it and passes the caution of a printing command.
  void Command(const char* number, bool prints) {
    ASSERT_THAT(Screen(), Shows("Command Queue: Empty")) << "before " << number << ":\n"
                                                         << Screen();
    Type(number, "1");
    if (prints) Type("");
  }

  void CreateAndConfigure() {
    Boot();
    Type("71", "ACME01", "");
    Type("72", "1", "1", "3");
    for (const auto& account : kChart) Type(std::to_string(account.number), account.name, "Y");
    Type(kF1, kF1, "2");
    for (const char* value : {"3010", "1100", "3", "1010", "2100", "2010", "1200", "2", "4001",
                              "5001", "8501", "8001", "4002", "5002", "8502", "8002"}) {
      Type(value, "");
    }
    Type("Acme Supply", "1 Main St", "Salem MA", "01970", "", "", "");
    Type("555 123-4567", "", kTaxRateText, "N");
    Type("", GetParam().typed, "N", "N", "N", "", "", "Y");
    Type("3", "3", "", "Baker & Co", "2 Elm St", "Salem MA", "01970", "Y");
    Type("", "Miller", kF5, "Y", kF1, kF1);
    Type("4", "3", "", "Mill Supply", kF5, "Y", kF1, kF1);
    Type("6", "3");
    for (const auto& item : kItems) {
      Type("", "", "1", "", item.name, "5", std::to_string(item.department),
           item.taxable ? "Y" : "N", "EA", "20", Amount(item.price), "Y");
    }
    Type(kF1, kF1, kF1);
    ASSERT_THAT(Screen(), Shows("Company Code: ACME01"));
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
    month_ = month;
  }

  void StockUp() {
    Command("16", false);
    for (int item = 1; item <= kItemCount; ++item) {
      const auto& figures = kItems[item - 1];
      model_.AddItem(item, figures.department);
      Type(std::to_string(item), Number(figures.opening), Amount(figures.cost), "Y");
      model_.StockIn(item, figures.opening, figures.cost);
    }
    Type(kF1, "Opening stock", "", "Y", kF1);
  }

  // An order, and its receipt: sometimes short, the rest cancelled.
  void Buy() {
    const int item = RandomItem();
    const int ordered = Random(5, 40);
    const int received = Random(0, 3) == 0 ? Random(1, ordered) : ordered;
    const std::int64_t cost = kItems[item - 1].cost + Random(-60, 90);
    Command("11", true);
    Type("", "1", "1", std::to_string(item), Number(ordered), Amount(cost), kF1, "Y", "N", kF1);
    Command("12", true);
    Type("2", "", "Y", "", Number(received), Number(ordered - received), "", "", "", kF1, "", "",
         "Y", "N", kF1);
    model_.Receive(item, received, cost);
  }

  // Goods bought without an order, and others sent back on the same receipt.
  void BuyAndReturn() {
    const int bought = RandomItem();
    const int returned = bought % kItemCount + 1;
    const std::int64_t on_hand = model_.OnHand(returned);
    const int quantity = Random(2, 12);
    const std::int64_t cost = kItems[bought - 1].cost + Random(-40, 40);
    Command("12", true);
    Type("1", "1", "R" + std::to_string(Random(100, 999)));
    Type(std::to_string(bought), Number(quantity), Amount(cost), "", "");
    model_.Receive(bought, quantity, cost);
    std::int64_t total = quantity * cost;
    if (on_hand > 0) {
      const int back = Random(1, static_cast<int>(std::min<std::int64_t>(on_hand, 4)));
      Type(std::to_string(returned), Number(-back), "", "");
      total -= model_.ReturnToVendor(returned, back);
    }
    // This vendor's invoice is due on the 10th of the next month; a receipt of no value has no
    // entry in the journal to show it.
    Type(kF1, "", DateText(month_ % 12 + 1, 10), "Y", "N", kF1);
    due_date_printed_ = total != 0;
  }

  // One line of an invoice whose item is already on screen, as much as is in stock.
  void SellLine(int item, std::int64_t ordered, int discount, Invoice& invoice) {
    const std::int64_t sold = ordered < 0 ? ordered : std::min(ordered, model_.OnHand(item));
    invoice.total += model_.Sell(item, sold, kItems[item - 1].price, discount,
                                 kItems[item - 1].taxable ? kTaxRate : 0);
    if (ordered > sold) invoice.shortfalls.emplace_back(item, ordered - sold);
  }

  // From the end of the lines to the next invoice: what the customer waits for is backordered,
  // and some invoices go into the daily invoice file, to be printed with the month's reports.
  // A cash sale is paid in full, and what it could not fill is not kept.
  void Complete(const Invoice& invoice) {
    if (invoice.customer == 0) {
      Type(kF1, "", "", "Y");
      model_.Tender(invoice.total);
    } else {
      const std::int64_t tendered =
          invoice.total > 0 && Random(0, 2) == 0 ? Random(1, static_cast<int>(invoice.total)) : 0;
      Type(kF1, "", "", Amount(tendered), "Y");
      model_.Tender(tendered);
    }
    if (invoice.customer != 0 && !invoice.shortfalls.empty()) {
      EXPECT_THAT(Row(21), Shows("Backorder low balance items? (Y/N)"));
      Type("Y");
      for (const auto& [item, shortfall] : invoice.shortfalls) {
        model_.Backorder(invoice.customer, item, shortfall);
      }
    }
    const bool daily = daily_invoices_ == 0 || Random(0, 1) == 0;
    Type(daily ? "Y" : "N", "N");
    daily_invoices_ += daily ? 1 : 0;
  }

  // Invoices of one to three lines: some lines are returns, and some ask for more than there is.
  void Sell() {
    Command("13", true);
    for (int invoices = Random(3, 6); invoices > 0; --invoices) {
      Invoice invoice = {.customer = Random(0, 2)};
      Type("1", invoice.customer == 0 ? "cash" : std::to_string(invoice.customer), "");
      for (int lines = Random(1, 3), first = RandomItem(); lines > 0; --lines) {
        const int item = (first + lines) % kItemCount + 1;
        const int on_hand = static_cast<int>(model_.OnHand(item));
        const int ordered = Random(0, 5) == 0   ? -Random(1, 3)
                            : Random(0, 6) == 0 ? on_hand + Random(1, 4)
                                                : Random(1, (on_hand + 1) / 2 + 1);
        // Now and then at a discount, which can fall between the cents; its four digits are
        // hundredths of a percent.
        constexpr int kDiscounts[] = {500, 1000, 1250, 3333};
        const int discount = Random(0, 3) == 0 ? kDiscounts[Random(0, 3)] : 0;
        Type(std::to_string(item), Number(ordered), "", discount ? std::to_string(discount) : "",
             "");
        SellLine(item, ordered, discount, invoice);
      }
      Complete(invoice);
    }
    Type(kF1);
  }

  // The first customer with something in stock for them gets it.
  void FillBackorders() {
    if (model_.Backorders().empty()) return;
    const std::size_t waiting = model_.Backorders().size();
    const std::optional<YearModel::Filling> filling = model_.FillBackorders();
    Command("13", true);
    Type("2", "");
    if (!filling) {
      for (std::size_t entry = 0; entry < waiting; ++entry) Type("N");
      EXPECT_THAT(Row(24), Shows("No More Backorders On File"));
      Type("", kF1);
      return;
    }
    for (int entry = 0; entry < filling->passed; ++entry) Type("N");
    Type("Y", "");
    Invoice invoice = {.customer = filling->customer};
    for (const auto& [item, quantity] : filling->lines) {
      Type("", "", "", "");
      SellLine(item, quantity, 0, invoice);
    }
    Complete(invoice);
    Type(kF1);
  }

  void Count() {
    const int item = RandomItem();
    const std::int64_t on_hand = model_.OnHand(item);
    std::int64_t counted = on_hand + Random(-3, 3);
    if (counted < 0) counted = on_hand + 1;  // a count that agrees changes nothing
    // An item sold out under LIFO keeps the cost of an empty layer, which can be nothing.
    const std::int64_t cost = std::max<std::int64_t>(model_.LastCost(item) + Random(-20, 20), 1);
    Command("15", false);
    Type(std::to_string(item), Number(counted));
    if (counted > on_hand) Type(Amount(cost));
    Type("Y", kF1);
    // An entry of no value has no lines to explain.
    if (model_.Count(item, counted, cost) != 0) Type("Count", "", "Y");
    Type(kF1);
  }

  // The month's journals, the stock listing and the daily invoices.
  void PrintJournals() {
    Type("21", "22", "23", "24", "25.1", "29", "1", "");
    // The first of the daily invoices is printed, with the fields of its form as they are
    // offered; the others are passed over.
    Type("Y");
    for (int field = 0; field < 12; ++field) Type("");
    Type("Y");
    int passed = 0;
    for (bool asked = true; asked;) {
      asked = false;
      for (const char* question :
           {"Align the form? (Y/N)", "Print a packing list? (Y/N)", "Print this invoice? (Y/N)"}) {
        if (Screen().find(question) == std::string::npos) continue;
        passed += std::string_view(question).starts_with("Print this") ? 1 : 0;
        Type("N");
        asked = true;
      }
    }
    EXPECT_EQ(passed + 1, daily_invoices_);
    EXPECT_THAT(Screen(), Shows("No More Daily Invoices"));
    Type("");
    daily_invoices_ = 0;
    const std::string journals = Paper();
    if (due_date_printed_) {
      EXPECT_THAT(journals, Shows("Due: " + ZeroPadded(month_ % 12 + 1, 2) + "/10/27"));
    }
    for (const char* title : {"I/C-Merchandise  Purchased", "I/C-Invoice Register",
                              "I/C-General  Journal", "I/C - Listing", "Total Invoice"}) {
      EXPECT_THAT(journals, Shows(title));
    }
  }

  // The ledger is posted, and the statements printed from it.
  void PostAndPrint() {
    Command("31", true);
    model_.Post();
    EXPECT_THAT(Paper(), Shows("Period Net Income"));
    Command("33", true);
    const std::string trial_balance = Paper();
    EXPECT_THAT(trial_balance, Shows("Trial Balance"));
    EXPECT_EQ(PrintedBalances(trial_balance), model_.Balances());
    Type("32.11", "34.1", "1", "");
    EXPECT_THAT(Paper(), AllOf(Shows("Consolidated Statement"), Shows("Net "),
                               Shows("I/C-Sales Analysis By Item Number")));
  }

  void Close(bool last_month) {
    Type("41", "GO");
    model_.Close();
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
      SCOPED_TRACE("item " + std::to_string(item));
      const Item stock = books.items().Require(item);
      ModelLayers layers;
      for (int i = 0; i < 3; ++i) {
        layers[i] = {stock.layers[i].quantity, stock.layers[i].cost.value()};
      }
      EXPECT_EQ(layers, model_.Layers(item));
      const auto sold = [](const Sales& sales) {
        return ModelSales{sales.turns, sales.cost.value(), sales.amount.value()};
      };
      EXPECT_EQ(sold(stock.period), model_.Period(item));
      EXPECT_EQ(sold(stock.year), model_.Year(item));
      EXPECT_EQ(stock.on_order, 0);
      EXPECT_EQ(stock.on_backorder, model_.OnBackorder(item));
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
    EXPECT_THAT(books.orders().All(), IsEmpty());
    std::vector<ModelBackorder> backorders;
    for (const Backorder& backorder : books.backorders().entries()) {
      backorders.push_back({backorder.customer, backorder.item, backorder.quantity});
    }
    EXPECT_EQ(backorders, model_.Backorders());
  }

  // The stock columns of an item row of the DIF and Pendrel exports.
  std::vector<std::string> ExpectedStockRow(int item) {
    const ModelLayers& layers = model_.Layers(item);
    std::vector<std::string> row = {std::to_string(item)};
    std::int64_t value = 0;
    for (const ModelLayer& layer : layers) {
      row.push_back(std::to_string(layer.quantity));
      row.push_back(Dollars(layer.cost));
      value += layer.quantity * layer.cost;
    }
    row.push_back(std::to_string(model_.OnHand(item)));
    row.push_back(Dollars(value));
    return row;
  }

  static std::vector<std::string> StockColumns(const std::vector<std::string>& row) {
    constexpr int kColumns[] = {0, 10, 11, 12, 13, 14, 15, 16, 17};
    std::vector<std::string> columns;
    for (const int column : kColumns) {
      columns.push_back(column < std::ssize(row) ? TrimBlanks(row[column]) : "missing");
    }
    return columns;
  }

  // The item ledger of one export, from the master menu back to it.
  std::string ExportItems(const char* option, const std::string& file) {
    Type(option, "", "acme01", "", "2", "");
    EXPECT_THAT(Row(20), Shows("is now in file C:" + file)) << Screen();
    Type(kF1, kF1);
    EXPECT_THAT(Screen(), Shows("Master Menu"));
    return storage.Has("C:" + file) ? storage.Get("C:" + file) : "";
  }

  void ExpectExports() {
    Type("3");
    const std::vector<std::vector<std::string>> tables = DifRows(ExportItems("5", "I-ACME01.DIL"));
    const std::vector<std::vector<std::string>> pendrel =
        CommaRows(ExportItems("4", "I-ACME01.PIL"));
    ASSERT_EQ(tables.size(), kItemCount);
    ASSERT_EQ(pendrel.size(), kItemCount);
    for (int item = 1; item <= kItemCount; ++item) {
      EXPECT_EQ(StockColumns(tables[item - 1]), ExpectedStockRow(item));
      EXPECT_EQ(StockColumns(pendrel[item - 1]), ExpectedStockRow(item));
    }
    Type("3", "", "acme01", "", "2", "");
    EXPECT_THAT(Row(20), Shows("Data is now in file C:I-ACME01.FIL")) << Screen();
    EXPECT_TRUE(storage.Has("C:I-ACME01.FIL"));
    Type(kF1, kF1);
    // The reformatter on its defaults: the inventory module, 194 bytes an item.
    Type("6", "", "acme01", "", "", "", "", "", "", "");
    EXPECT_EQ(storage.Has("C:INVENTRY.DAT") ? storage.Get("C:INVENTRY.DAT").size() : 0,
              194u * kItemCount)
        << Screen();
    Type(kF1, "1", "Y");
    EXPECT_TRUE(HasEnded());
  }

  YearModel model_;
  int daily_invoices_ = 0;
  int month_ = 0;
  bool due_date_printed_ = false;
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
    FillBackorders();
    Sell();
    BuyAndReturn();
    Count();
    PrintJournals();
    PostAndPrint();
    Close(month == 12);
    ExpectModel(month == 12 ? "the end of the year" : "month " + std::to_string(month));
    if (HasFailure()) return;
  }
  ExpectExports();
}

INSTANTIATE_TEST_SUITE_P(, YearOfBusiness, ::testing::ValuesIn(kCostings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quillon
