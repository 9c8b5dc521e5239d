/*
 * Builds the company that the report tests share and the fixture that prints for them.
 * SampleCompany() chains items, an order, a backorder and account balances whose figures are tied
 * to one another, and the expected reports rest on them. The fixture sets up the printer, while
 * Pages() and BelowLines() cut the paper into parts to compare.
 */
#include "reports/sample_company.h"

#include "encoding/text.h"

namespace quillon {
namespace {

constexpr int kRent = 6012;

// The stock of 15 is worth 10 x 2.50 + 5 x 2.00 = 35.00. It is under the reorder point, and the
// branches' 4 and 3 leave 8 at the central location.
const Item kWidget = {.number = 7,
                      .description = "Widget",
                      .category = "HW",
                      .unit = "EA",
                      .vendor = 30,
                      .vendor_reference = "W-100",
                      .list_price = Cents{10'00},
                      .reorder_point = 20,
                      .reorder_quantity = 50,
                      .layers = {{{10, Cents{2'50}}, {5, Cents{2'00}}}},
                      .at_branch = {4, 3},
                      .period = {3, Cents{7'50}, Cents{30'00}},
                      .year = {12, Cents{27'00}, Cents{120'00}}};

// Stock exactly meets the reorder point, and all of it is at branch 2.
const Item kAnvil = {.number = 12,
                     .description = "Anvil",
                     .category = "H",
                     .unit = "E",
                     .vendor = 31,
                     .vendor_reference = "ANV",
                     .department = 2,
                     .list_price = Cents{1500'00},
                     .reorder_point = 2,
                     .reorder_quantity = 1,
                     .layers = {{{2, Cents{1000'00}}}},
                     .at_branch = {0, 2},
                     .year = {1, Cents{1000'00}, Cents{1500'00}}};

// The layer keeps a last cost of .30 without any stock, and the period's figures are negative.
const Item kWire = {.number = 305,
                    .description = "Wire",
                    .category = "HW",
                    .unit = "FT",
                    .vendor = 4,
                    .list_price = Cents{50},
                    .layers = {{{0, Cents{30}}}},
                    .period = {-1, Cents{-30}, Cents{-50}},
                    .year = {100, Cents{30'10}, Cents{20'00}}};

struct Balance {
  int account;
  std::int64_t current;
  std::int64_t forward = 0;
};

// Debits are positive and credits negative, and the current and forward amounts each add up to
// zero. Inventory equals the value of the stock, 35.00 + 2,000.00, so a change to an item's layers
// calls for a change here and in a second account.
constexpr Balance kBalances[] = {
    {kCash, 1300'00, 1000'00},   {kInventory, 0, 2035'00},
    {kCapital, 0, -2035'00},     {kSales, -8000'00, -2000'00},
    {kSales + 1, -2000'00},      {kCostOfSales, 4000'00, 1000'00},
    {kCostOfSales + 1, 2000'00}, {kRent, 3000'00},
    {kOverage, -500'00},         {kShrink, 200'00},
};

void Post(Company& company) {
  for (const auto& [account, current, forward] : kBalances) {
    // The record is read first and written back whole, so its other fields stay as they were.
    LedgerRecord record = company.ledger().Require(LedgerGroup::kAccounts, account);
    record.current = Cents{current};
    record.forward = Cents{forward};
    company.mutable_ledger().WriteLedgerRecord(LedgerGroup::kAccounts, record);
  }
  company.mutable_status().posting = Posting::kPosted;
  company.mutable_status().posting_date = Date(12, 31, 26);
}

}  // namespace

CompanyBuilder SampleCompany() {
  return Acme()
      .WithDepartments(2)
      .WithBranches(2)
      .WithAccount(kRent, "Rent")
      .WithCustomer(1, "SMITH CO")
      .WithCustomer(2, "smith")
      .WithCustomer(1200, "Adams")
      .WithVendor(4, "Wire Works")
      .WithVendor(30, "Gadgets Inc")
      .WithVendor(31, "Iron Ltd")
      .WithItem(kWidget)
      .WithItem(kAnvil)
      .WithItem(kWire)
      .WithOrder(
          {.vendor = 30, .number = "1", .date = {12, 1, 26}, .lines = {{7, 25, Cents{2'50}}}})
      .WithBackorder({.customer = 1, .item = 305, .quantity = 6})
      .With(Post);
}

PrintedReportTest::PrintedReportTest() {
  session().set_id_line("");
  SetPageLength(66);
}

void PrintedReportTest::SetPageLength(int lines) {
  // This replaces the settings as a whole, so a left margin set earlier is lost.
  session().set_report_settings(
      {.destination = Destination::kParallelPrinter, .page_length = lines});
}

std::vector<std::string> PrintedReportTest::Pages() {
  std::vector<std::string> pages = Split(Paper(), '\f');
  // A form feed at the very end leaves an empty piece behind, which is not a page.
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

// The text must have at least `count` line ends; a count of 0 gives all of it.
std::string BelowLines(int count, const std::string& text) {
  std::size_t start = 0;
  while (count-- > 0) start = text.find('\n', start) + 1;
  return text.substr(start);
}

}  // namespace quillon
