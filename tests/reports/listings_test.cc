/*
 * Prints the item listings 25.1 to 25.14 and checks their order, page breaks, totals and answers
 * to keys. Run() starts a listing, but those that ask something first wait for Type() before they
 * print. Reading the paper also empties it, so a test that checks it twice keeps a copy.
 */
#include "encoding/text.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

// Three title lines, a blank one, three rows of column names and a rule. The price list and the
// cost layers have shorter headings.
constexpr int kBlockHeadingLines = 8;

class Listings : public PrintedReportTest {
 protected:
  Listings() { Given(SampleCompany()); }
};

// The sample's items that a text lists, in its order.
std::string ItemsOn(const std::string& text) {
  // Names are collected line by line, so they come out in print order with repeats kept.
  std::string items;
  for (const std::string& line : Split(text, '\n')) {
    for (const std::string name : {"Widget", "Anvil", "Wire"}) {
      if (line.find(name) != std::string::npos) items += " " + name;
    }
  }
  return TrimBlanks(items);
}

// 25.99 gives the same listing as 25.1. The markup is taken on cost: (3,150.00 - 2,035.00) /
// 2,035.00 = 54.79%.
TEST_F(Listings, ByItemNumber) {
  const auto before = DataFiles();
  for (const char* command : {"25.1", "25.99"}) {
    Run(command);
    EXPECT_THAT(Pages(), ElementsAre(R"(                              Acme Supply
                             I/C - Listing                      Page 1
Date Printed: 12/26/26       By Item Number

                                 Turn Reorder  On         Cost           Price
Item #  Description  Cat    Unit PTD  Point    Order      Last           Each
Dept    Vend Ref No      Backord YTD  Qty      Hand       Total          Total
------------------------------------------------------------------------------
7    Widget          HW     EA    3    20     25          2.50          10.00
1    30:W-100                0   12    50     15         35.00         150.00

12   Anvil           H       E    0     2      0      1,000.00       1,500.00
2    31:ANV                  0    1     1      2      2,000.00       3,000.00

305  Wire            HW     FT   -1     0      0           .30            .50
1    4:                      6  100     0      0           .00            .00

Total Inventory Summary                       17      2,035.00       3,150.00
Total Percent Markup                                                    54.79
)"));
  }
  EXPECT_EQ(DataFiles(), before);
  EXPECT_FALSE(session().item_index_loaded());
}

// Low balance takes only the widget: 15 on hand is under its reorder point of 20, whatever is on
// order, while the anvil's 2 just meets its point. The start of a description is enough for a
// match, but a category has to match whole, so H does not find the HW items. Back after an
// accepted item does not take it off the list, and an item typed twice prints twice.
TEST_F(Listings, EachTakesItsItemsInItsOrder) {
  const struct {
    std::string command;
    std::vector<Input> keys;
    std::string title;
    std::string items;
  } cases[] = {
      {"25.3", {}, " By Description\n", "Anvil Widget Wire"},
      {"25.4", {}, " By Primary Vendor\n", "Wire Widget Anvil"},
      {"25.5", {}, " By Category\n", "Anvil Widget Wire"},
      {"25.7", {}, " Low Balance Items\n", "Widget"},
      {"25.8", {}, " Backordered Items\n", "Wire"},
      {"25.9", {"W"}, " By Description\n", "Widget Wire"},
      {"25.9", {kBack, "Wir"}, " By Description\n", "Wire"},
      {"25.10", {"305", kBack, "7", "305", kF1}, " By Item\n", "Wire Widget Wire"},
      {"25.11", {"H"}, " By Category\n", "Anvil"},
      {"25.11", {"HW"}, " By Category\n", "Widget Wire"},
  };
  for (const auto& [command, keys, title, items] : cases) {
    Run(command);
    if (!keys.empty()) TypeAll(keys);
    const std::string paper = Paper();
    EXPECT_THAT(paper, AllOf(Shows(title), Shows("Total Percent Markup"))) << command;
    EXPECT_EQ(ItemsOn(paper), items) << command;
  }
}

// Department 1 gives (150.00 - 35.00) / 35.00 = 328.57%, and department 2 gives 1,000.00 /
// 2,000.00 = 50.00%. The wire has no stock and adds nothing to the first.
TEST_F(Listings, EachDepartmentHasItsPageAndItsTotals) {
  Run("25.2");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("26     Department Number 1\n"), Not(Shows("Anvil")),
                                         Shows("15         35.00         150.00\nTotal Percent"),
                                         EndsWith(" 328.57\n")),
                                   AllOf(Shows("Page 2"), Shows(" Department Number 2\n"),
                                         Not(Shows("Widget")), EndsWith(" 50.00\n"))));
}

TEST_F(Listings, PriceList) {
  Run("25.6");
  EXPECT_EQ(BelowLines(3, Pages().at(0)), R"(
Item #  Description              Unit    On Hand                  Price
------------------------------------------------------------------------------
7      Widget                     EA          15                  10.00

12     Anvil                       E           2               1,500.00

305    Wire                       FT           0                    .50
)");
}

// Three layers print for an item in stock, empty ones too. The wire is left out, although its
// layer holds a cost.
TEST_F(Listings, CostLayersOfTheItemsInStock) {
  Run("25.12");
  EXPECT_EQ(BelowLines(3, Pages().at(0)), R"(
Item #  Description      Layer   On Hand     Cost Each    Extended Cost
------------------------------------------------------------------------------
7      Widget                1        10          2.50            25.00
                             2         5          2.00            10.00
                             3         0           .00              .00
                                 -------                 ---------------
                                      15                          35.00
                                 -------                 ---------------
12     Anvil                 1         2      1,000.00         2,000.00
                             2         0           .00              .00
                             3         0           .00              .00
                                 -------                 ---------------
                                       2                       2,000.00
                                 -------                 ---------------
Total Inventory Summary               17                       2,035.00
                                 =======                 ===============
)");
}

// C is what the branches leave over: 15 - 4 - 3 = 8.
TEST_F(Listings, BranchQuantitiesGoFourToALine) {
  Run("25.14");
  EXPECT_THAT(Paper(),
              Shows("150.00\nOn Hand at Branch Location ==>  1: 4        2: 3        C: 8\n"
                    "\n12 "));

  // Four branches fill the line, so C moves to the next one. It is 0 because branch 1 has all
  // nine.
  Given(Acme().WithBranches(4).WithItem(7, {.on_hand = 9}));
  Run("25.14");
  EXPECT_THAT(Paper(), Shows("==>  1: 9        2: 0        3: 0        4: 0\n"
                             "                           ==>  C: 0\n\nTotal"));

  // With no cost to divide by, the markup prints as .00.
  Given(Acme().WithItem(7));
  Run("25.14");
  EXPECT_THAT(Paper(), AllOf(Not(Shows("==>")), Shows(".00\n\nTotal"), EndsWith("  .00\n\f")));
}

TEST_F(Listings, CountSheetsForAllLocations) {
  Run("25.13");
  EXPECT_EQ(Row(8), Blanks(25) + "Enter branch number or `All'");
  Type("", "X");
  // The company has branches 1 and 2, so 3 is refused like a negative number or a fraction.
  for (const char* branch : {"3", "-1", "1.5"}) {
    Type(branch);
    Dismiss("Invalid Branch Location");
  }
  // Back returns from the question about on-hand quantities to the branch, so "all" replaces the
  // 1.
  Type("1", kBack, "all", "", "y");

  // Central comes first and shows what is not at a branch: 8 widgets, but no anvils, because both
  // are at branch 2.
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 3U);
  EXPECT_EQ(BelowLines(3, pages[0]), R"(
                            Central Location
Item #  Description      Vendor #           On Hand  Phy Count
------------------------------------------------------------------------------
 7      Widget           30:W-100            8
------------------------------------------------------------------------
 12     Anvil            31:ANV              0
------------------------------------------------------------------------
 305    Wire             4:                  0
------------------------------------------------------------------------
)");
  EXPECT_THAT(pages[1], AllOf(Shows(" Branch 1\n"), Shows("W-100            4\n")));
  EXPECT_THAT(pages[2], AllOf(Shows(" Branch 2\n"), Shows("ANV              2\n")));
}

// Without branches the first question is the one about on-hand quantities, so N answers that, and
// Back there leaves the listing.
TEST_F(Listings, CountSheetWithoutBranchesOrQuantities) {
  Given(Acme().WithItem(7, {.on_hand = 9, .vendor = 30}));
  Run("25.13");
  Type("N");
  EXPECT_THAT(Pages(),
              ElementsAre(AllOf(Shows("Vendor #           Phy Count\n"), Shows(" 30:\n"))));

  Run("25.13");
  Type(kBack);
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(Paper(), "");
}

TEST_F(Listings, LeavingAQuestionPrintsNothing) {
  Run("25.9", "25.10", "25.11", "25.13", "25.13");
  EXPECT_EQ(Row(1), Blanks(20) + "I/C - Print By Description : (C) ACME01");
  EXPECT_THAT(Row(10), StartsWith(Blanks(15) + "Enter search description or press  F1"));
  Type(kF1, "", kF1, kBack, "0", kF2);
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(Paper(), "");
}

// The search tells w from W, and an empty or blank text finds nothing. The message then stands in
// place of the totals.
TEST_F(Listings, SearchWithoutAMatch) {
  for (const char* text : {"w", "", " "}) {
    Run("25.9");
    Type(text);
    EXPECT_EQ(BelowLines(kBlockHeadingLines, Pages().at(0)),
              Blanks(25) + "*** No Items Found ***\n");
  }
}

// Forty numbers fill rows 6 to 13 at five to a row, and one more is refused without losing the
// list. The 39 widgets give 39 x 15 = 585 pieces, 1,365.00 at cost and 5,850.00 at price; the wire
// adds nothing.
TEST_F(Listings, UpToFortyEnteredItems) {
  Run("25.10");
  Type("8");
  Dismiss("Invalid Item Number");
  Type("305");
  TypeAll(std::vector<Input>(39, "7"));
  EXPECT_EQ(Row(6), Blanks(24) + "   305     7     7     7     7");
  EXPECT_EQ(Row(13), Blanks(24) + "     7     7     7     7     7");
  Type("12");
  Dismiss("Too Many Items");
  Type("");
  EXPECT_THAT(Paper(), Shows("  585      1,365.00       5,850.00\n"));
}

// An item takes two lines and a blank, so the heading and three items take 8 + 9 = 17 lines. By
// number, the page is turned as soon as no further item would fit, which sends the totals to a
// page of their own. By key, it is turned only when another item comes, so the totals stay below
// the third.
TEST_F(Listings, AFullPageIsTurnedAfterAnItemByNumberAndBeforeOneByKey) {
  SetPageLength(21);  // the heading and two items
  Run("25.1");
  EXPECT_THAT(Pages(), ElementsAre(Not(Shows("Wire")), AllOf(Shows("Page 2"), Shows("Wire"))));

  SetPageLength(24);  // all three
  Run("25.1");
  EXPECT_THAT(Pages(), ElementsAre(Shows("Wire"), Shows("---\nTotal Inventory")));
  Run("25.3");
  EXPECT_THAT(Pages(), ElementsAre(Shows("Total Inventory")));
}

TEST_F(Listings, QuitFinishesTheItemAndFlushDropsTheQueue) {
  session().set_id_line("Our ID");
  // The key comes at the first line of the first item, whose second line, with W-100, still
  // prints. F1 then gives the totals so far and lets 25.6 follow; F2 below does neither.
  PressAtLine(kBlockHeadingLines + 1, kF1);
  Run("25.2", "25.6");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("W-100"), Not(Shows("Wire")), Shows(" 328.57\n"),
                                         EndsWith("** TERMINATED BY OPERATOR **\n")),
                                   EndsWith("\n" + Blanks(64) + "Our ID\n")));

  PressAtLine(kBlockHeadingLines + 1, kF2);
  Run("25.3", "25.6");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("31:ANV"), Not(Shows("Total Inventory")))));
}

// A margin of 8 leaves 5 and one of 3 leaves 0, but 2 is less than three columns and stays as it
// is.
TEST_F(Listings, TakeThreeColumnsFromTheMargin) {
  for (const auto& [margin, left] : {std::pair{2, 2}, {3, 0}, {8, 5}}) {
    session().set_report_settings(
        {.destination = Destination::kPlainPrinter, .left_margin = margin});
    Run("25.6");
    EXPECT_THAT(Paper(), Shows("\n" + Blanks(left) + "305    Wire"));
  }
}

// The six-digit quantity runs one column over, and the on-hand figure gives up a leading blank for
// it, so the columns after them keep their place.
TEST_F(Listings, AWideFigureCutsNoDigitOffItsNeighbour) {
  Given(Acme().WithItem({.number = 1, .reorder_quantity = 100'000, .year = {.turns = 1234}}));
  Run("25.1");
  EXPECT_THAT(Paper(), Shows("\n1    0:                      0 1234 100000     0           .00 "));
}

}  // namespace
}  // namespace quillon
