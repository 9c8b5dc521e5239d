/*
 * Prints the 73 schedules and compares whole pages with what is expected. Each test gives the
 * company first and then runs its commands. Pages() takes what was printed, so a second run in the
 * same test is judged by its own pages alone. PressAtLine has to come before the run it is to
 * interrupt. The last test starts K03SCH directly and reads the screen instead of the paper.
 */
#include "reports/sample_company.h"

namespace quillon {
namespace {

using ::testing::EndsWith;

using Schedules = PrintedReportTest;

constexpr int kHeadingLines = 7;

TEST_F(Schedules, AllFive) {
  Given(SampleCompany());
  Run("73.99");
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 5U);
  EXPECT_THAT(pages[0], Shows(R"(I/C - General  Ledger
                          Date Printed: 12/26/26                Page 1
G/L Acct
 Number       Acct Name
----------------------------------------------------------------------

           Current Assets

   1010      Cash
   1100      Accounts Receivable
   1200      Inventory

           Current Liabilities
)"));
  EXPECT_THAT(pages[0], EndsWith("   9999      Income Transfer\n"));
  EXPECT_EQ(BelowLines(kHeadingLines, pages[1]), " 1     SMITH CO\n 2     smith\n 1200  Adams\n");
  // Letter case does not count in this order: by character codes "SMITH CO" would come ahead of
  // "smith", but here the shorter name goes first.
  EXPECT_EQ(pages[2], R"(                              Acme Supply
                              Listing  of
                  I/C - Customers In Alphabetic Order
                          Date Printed: 12/26/26                Page 1
  Customer
 No.   Name
----------------------------------------------------------------------
 1200  Adams
 2     smith
 1     SMITH CO
)");
  EXPECT_THAT(pages[3], AllOf(Shows("Vendors In Numeric Order"), EndsWith(" 31    Iron Ltd\n")));
  EXPECT_THAT(pages[4], AllOf(Shows("\n  Vendor\n"), EndsWith(" 4     Wire Works\n")));
}

// "Northern Ligh" has 13 characters, so the customers differ only in the 14th, count as equal and
// print with number 2 ahead of number 1. The vendors differ in the 13th and stay in the order A,
// B.
TEST_F(Schedules, NamesAreComparedByTheirFirstThirteenCharacters) {
  Given(Acme()
            .WithCustomer(1, "Northern LighA")
            .WithCustomer(2, "Northern LighB")
            .WithVendor(1, "Northern LigA")
            .WithVendor(2, "Northern LigB"));
  Run("73.3", "73.5");
  EXPECT_THAT(Pages(), ElementsAre(EndsWith("LighA\n"), EndsWith("LigB\n")));
}

TEST_F(Schedules, AHeadingIsMarkedOnEachNewPage) {
  CompanyBuilder company = Acme();
  for (int account = 1300; account < 1304; ++account) company.WithAccount(account, "Till");
  Given(company);
  SetPageLength(20);  // a heading and three accounts
  Run("73.1");
  const std::vector<std::string> pages = Pages();
  EXPECT_THAT(pages.at(1), Shows(" Current Assets (CONT.)\n\n   1300 "));
  // The mark is added to the heading as it was last printed, so a group that reaches its third
  // page carries it twice.
  EXPECT_THAT(pages.at(2), Shows(" Current Assets (CONT.) (CONT.)\n\n   1303 "));
  // The heading is marked although its first account, 2010, is printed only here.
  EXPECT_THAT(pages.at(3), Shows(" Current Liabilities (CONT.)\n\n   2010 "));
}

TEST_F(Schedules, ContinueInPlaceAndSkipEmptyGroups) {
  Given(Acme().WithCustomer(1));
  Run("33", "73.2", "73.99");
  // 73.2 and 73.99 share the second start of K03FIN, while the way from 33 to 73.2 leads through
  // K03QRN.
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03FIN", "K03QRN", "K03FIN", "K03QRN"));
  EXPECT_THAT(Pages(), ElementsAre(Shows("Trial"), Shows("Numeric"), Shows("General"),
                                   Shows("Numeric"), Shows("Alphabetic")));
}

TEST_F(Schedules, QuitFinishesTheLineAndFlushDropsTheQueue) {
  Given(SampleCompany());
  PressAtLine(1 + kHeadingLines + 1, kF1);
  Run("73.2", "73.4");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("SMITH CO\n\n"), Shows("TERMINATED")),
                                   EndsWith("Iron Ltd\n")));

  PressAtLine(2, CharacterKey('Q'));  // while the names are being read
  Run("73.3", "73.4");
  EXPECT_THAT(Pages(), ElementsAre(Shows("Vendors")));

  PressAtLine(kHeadingLines + 4, kF2);
  Run("73.99", "73.2");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("Cash\n\n"), Shows("TERMINATED"))));
}

TEST_F(Schedules, TheStandAloneProgramLeavesTheItemIndexLoaded) {
  Given(SampleCompany());
  session().set_destination(Destination::kScreen);
  session().set_item_index_loaded(true);
  // No runner has taken an entry from the queue, so the current one is set by hand: menu 3,
  // command 73, option 5.
  session().queue().set_current({3, 73, 5});
  // F3 holds the listing so that the screen can be read; F4 below lets the program end.
  PressAtLine(3 + 1 + kHeadingLines + 3, kF3);
  Start("K03SCH", "K03QRN");

  EXPECT_THAT(Row(0), Shows("3.73.5"));
  EXPECT_EQ(Row(1), std::string(17, ' ') + "I/C - Print Vendors (Alphabetic): (C) ACME01");
  EXPECT_EQ(Row(22), "     31    Iron Ltd");
  EXPECT_THAT(Screen(), Not(Shows("Status")));
  Type(kF4);
  EXPECT_TRUE(HasEnded());
  EXPECT_TRUE(session().item_index_loaded());
}

}  // namespace
}  // namespace quillon
