/*
 * Checks the arithmetic behind an invoice without the entry screens: line prices, the next invoice
 * number, and the spread of totals over credit accounts. The first two tests need no company,
 * while the last builds one so that departments can be matched with its income accounts.
 */
#include "entry/invoices/distribution.h"
#include "support/program_test.h"

namespace quillon::invoices {
namespace {

using InvoiceRules = ProgramTest;

TEST_F(InvoiceRules, LineArithmeticKeepsFourByteFactors) {
  const struct {
    Quantity sold;
    int price, discount;
    float rate;
    int net, extended, tax;
  } kCases[] = {
      {3, 1000, 1000, 0.06F, 900, 2700, 162},
      {-3, 1000, 1000, 0.06F, 900, -2700, -162},
      {1, 25, 0, 0.06F, 25, 25, 1},     // 1.5, but the 4-byte 0.06 is a little less
      {1, 5, 1000, 0, 4, 4, 0},         // 4.5, and so is 0.9
      {3, 101, 5000, 0, 51, 152, 0},    // 0.5 is exact, so halves go up
      {-3, 101, 5000, 0, 51, -151, 0},  // also below zero
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    const InvoiceLine line = {.sold = c.sold, .price = Cents{c.price}, .discount = c.discount};
    // The extended price is not the rounded net price times the quantity: 3 at 50.5 cents make
    // 151.5, so 152, where 3 times 51 would be 153.
    EXPECT_EQ(line.net_price(), Cents{c.net});
    EXPECT_EQ(line.extended_price(), Cents{c.extended});
    EXPECT_EQ(line.TaxAt(c.rate), Cents{c.tax});
  }
}

TEST_F(InvoiceRules, OnlyAutomaticNumbersWrap) {
  using enum InvoiceNumbering;
  EXPECT_EQ(NextInvoiceNumber(kAutomatic, 99'998), (InvoiceNumber{"99999", 99'999}));
  EXPECT_EQ(NextInvoiceNumber(kAutomatic, 99'999), (InvoiceNumber{"1", 1}));
  // An optional number stays empty as text while its count goes on past five digits.
  EXPECT_EQ(NextInvoiceNumber(kOptional, 99'999), (InvoiceNumber{"", 100'000}));
}

TEST_F(InvoiceRules, DepartmentWithoutAnAccountCountsTowardsTheFirst) {
  Given(Acme()
            .WithDepartments(3)
            .With([](Company& company) { company.mutable_account_list().income_accounts[1] = 0; })
            .WithItem(1, {.department = 2})
            .WithItem(2, {.department = 3})
            .WithItem(3, {.department = 12}));
  const Distribution distribution = ComputeInvoiceTotals(
      Books(), {{.item = 1, .sold = 2, .price = Cents{1000}, .discount = 1000, .tax = Cents{9}},
                {.item = 2, .sold = 1, .price = Cents{500}, .tax = Cents{30}},
                {.item = 3, .sold = 1, .price = Cents{7}}});

  // Item 1 brings 2 * 900, and item 3, whose department 12 is beyond the three, adds 7, which
  // makes 1807.
  EXPECT_THAT(distribution.credits(),
              ElementsAre(Share{kSales, Cents{1807}}, Share{kSales + 2, Cents{500}},
                          Share{kSalesTaxPayable, Cents{39}}));
  EXPECT_EQ(distribution.discount, Cents{200});
}

}  // namespace
}  // namespace quillon::invoices
