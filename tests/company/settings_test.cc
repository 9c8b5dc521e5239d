/*
 * Tests the company code rule and the text files CNF and S, whose items are known by their order
 * alone. Files are placed by hand or written from a struct, then compared both as fields and as
 * stored bytes, so a change of order or number format shows up. Costing is kept as bits of the
 * options number and is tested on a Config without files.
 */
#include <string>

#include "books.h"

namespace quillon {
namespace {

using Settings = Books;

TEST(CompanyCode, HasSixCharactersAndStartsWithALetter) {
  EXPECT_TRUE(IsCompanyCode("A-1234"));
  for (const char* code : {"1ABCDE", "ABCDE", "ABC DE", "ABCDEFG", "abcdef", "ZZZZZZ", ""}) {
    EXPECT_FALSE(IsCompanyCode(code)) << code;
  }
}

TEST_F(Settings, ConfigurationLinesInOrder) {
  std::string text = "Acme, \"Inc\"\x14@@@@@@\x14Site\x14 1|";
  for (int number = 0; number < 42; ++number) {
    text += " " + std::to_string(number == 11 ? 4 : number) + " |";
  }
  text += "m1, a|m2|m3|s1|s2|s3|555|T-1|6.25| 84|ABCDEFGHIJ|3|";
  Put("CNF", Lines(text));

  const Config config = ReadCompanyConfig(drives_, id_);
  EXPECT_EQ(config.name, "Acme, \"Inc\"");
  // A stored letter is lowered by its place: A by one up to F by six, each giving @.
  EXPECT_EQ(PlainPassword(config.password), "ABCDEF");
  EXPECT_THAT(
      (std::array{config.capital_income_account, config.receivables_account,
                  config.payables_account, config.cash_account, config.inventory_account,
                  config.sales_tax_account, config.departments, config.cost_of_sales_accounts[0],
                  config.shrink_accounts[0], config.overage_accounts[9]}),
      testing::ElementsAre(1, 2, 4, 6, 8, 9, 4, 12, 22, 41));
  EXPECT_EQ(config.mailing_address[0], "m1, a");
  EXPECT_EQ(config.shipping_address[2], "s3");
  // The file holds a percentage, 6.25, and the rate is a fraction.
  EXPECT_EQ(config.sales_tax_rate(), 0.0625F);
  EXPECT_EQ(config.branches(), 3);
  EXPECT_EQ(config.DepartmentOf(5), 1);

  WriteCompanyConfig(drives_, id_, config);
  EXPECT_EQ(File("CNF"), Lines(text));
}

TEST_F(Settings, FirstLineMayLackItsSeparators) {
  const std::string rest = File("CNF").substr(File("CNF").find('\r'));
  Put("CNF", "Acme" + rest);
  // A missing password counts as ZZZZZZ.
  EXPECT_EQ(Open().config(), (Config{.name = "Acme", .password = StoredPassword("ZZZZZZ")}));
  Put("CNF", "Acme\x14@@@@@@" + rest);
  EXPECT_EQ(Open().config(), (Config{.name = "Acme", .password = "@@@@@@"}));
}

TEST(Options, CostingBits) {
  Config config{.options_text = " 86"};  // LIFO and FIFO, and two others
  EXPECT_EQ(config.costing(), Costing::kLifo);
  EXPECT_EQ(config.invoice_costing(), Costing::kFifo);
  config.set_costing(Costing::kAverage);
  // 86 - 64 - 2 + 128 gives 148: the two old costing bits go, and the unrelated 16 and 4 stay.
  EXPECT_EQ(config.options_text, " 148");
  config.Set(Option::kAverage, false);
  // With no costing bit left, FIFO is the default, and average for invoices.
  EXPECT_EQ(config.costing(), Costing::kFifo);
  EXPECT_EQ(config.invoice_costing(), Costing::kAverage);
}

TEST_F(Settings, StatusItemsInOrderAndExact) {
  const Status status{1,
                      2,
                      3,
                      87'654'321,
                      Date(3, 1, 5),
                      Posting::kPosted,
                      7,
                      8,
                      9,
                      10,
                      11,
                      12,
                      13,
                      14,
                      1,
                      16,
                      17,
                      500,
                      2,
                      1,
                      {{20, 21, 22}, {23, 24, 25}},
                      {1, 2, 3, 4, 5, 6, 7, 8}};
  WriteStatusFile(drives_, id_, status);
  // The leading 25 counts the items before the last eight. The date is 5, 03 and 01 run together,
  // and 500 and 2 share one item as 500.02.
  EXPECT_EQ(
      File("S"),
      Lines(" 25 | 1 | 2 | 3 | 87654321 | 50301 | 2 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 1 |"
            " 16 | 17 | 500.02 | 1 | 20 | 21 | 22 | 23 | 24 | 25 |"
            " 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 |"));
  EXPECT_EQ(ReadStatusFile(drives_, id_), status);
}

}  // namespace
}  // namespace quillon
