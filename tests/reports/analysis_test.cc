/*
 * Checks the margin calculation by itself and then the sales analyses as printed pages: by item,
 * by category and by department, each ranked by margin. A report test sets up a company with
 * Given, queues choices with Run (34.99 prints all three) and reads the result with Pages or
 * Paper. Keys meant for the middle of a report have to be set with PressAtLine before Run, because
 * printing starts there.
 */
#include "reports/analysis/ranking.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

using SalesAnalysis = PrintedReportTest;

constexpr int kHeadingLines = 10;

TEST(Margin, IsTheWholePercentRoundedDown) {
  // The margin is (amount - cost) * 100 / amount, rounded down and not towards zero: a cost of 301
  // against 200 gives -50.5, hence -51. No sales or negative turns give 0, but zero turns do not.
  // Results are held within -32767 and 32767, so that -99900 becomes -32767.
  const struct {
    int turns, cost, amount, margin;
  } cases[] = {
      {1, 6000, 10000, 40}, {1, 301, 200, -51},   {1, 7, 100, 93},      {0, 1, 2, 50},
      {1, 5, 0, 0},         {-1, 6000, 10000, 0}, {1, 1000, 1, -32767}, {1, -1000, 1, 32767},
  };
  for (const auto& [turns, cost, amount, margin] : cases) {
    EXPECT_EQ(analysis::Margin({turns, Cents{cost}, Cents{amount}}), margin) << cost;
  }
}

TEST_F(SalesAnalysis, AllThreeWithTheBestMarginFirst) {
  Given(SampleCompany());
  Run("34.99");
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 3U);
  EXPECT_EQ(pages[0], R"(                              Acme Supply
                   I/C-Sales Analysis By Item Number
                           DECEMBER 31, 2026
                                                           Page 1

                         PTD                PTD          PTD        PTD
                         YTD                YTD          YTD        YTD
Item #  Description     Turns              Cost         Sales     Margin
------------------------------------------------------------------------

7       Widget            3               7.50          30.00         75
                          12             27.00         120.00         77

12      Anvil             0                .00            .00         0
                          1           1,000.00       1,500.00         33

305     Wire             -1                .30-           .50-        0
                          100            30.10          20.00        -51
)");
  // One heading line less is cut off, because the expected text begins with the blank line. HW is
  // the sum of items 7 and 305, and its margin comes from the sums: (140.00 - 57.10) / 140.00
  // gives 59, where the mean of 77 and -51 would be 13.
  EXPECT_EQ(BelowLines(kHeadingLines - 1, pages[1]), R"(
HW                        2               7.20          29.50         75
                          112            57.10         140.00         59

H                         0                .00            .00         0
                          1           1,000.00       1,500.00         33
)");
  EXPECT_THAT(pages[1], AllOf(Shows("By Category\n"), Shows("\nCategory Code           Turns")));
  // Page numbers start again at 1 with each analysis.
  EXPECT_THAT(pages[2], AllOf(Shows("Page 1"), Shows("\nDepartment              Turns"),
                              Shows("\n 1                        2               7.20 "),
                              Shows(" 59\n\n 2                        0 ")));
}

TEST_F(SalesAnalysis, EqualMarginsIdleDepartmentsAndFullPages) {
  // Item 1 has sales, but its department 5 lies beyond the four configured, so the four that are
  // printed show zeros.
  Given(Acme()
            .WithDepartments(4)
            .WithItem({.number = 1, .department = 5, .year = {9, Cents{9}, Cents{99}}})
            .With([](Company& company) { company.mutable_status().posting = Posting::kUnposted; }));
  SetPageLength(23);
  Run("34.3");
  const std::string idle = "0                .00            .00         0\n";
  const auto lines = [&](const std::string& department) {
    return department + std::string(24, ' ') + idle + std::string(26, ' ') + idle;
  };
  // Departments with equal margins come out as 1, 4, 3, 2, not by number. Another sorting method
  // in the ranking could change this order.
  EXPECT_THAT(
      Pages(),
      ElementsAre(AllOf(Shows("By Department-Unposted\n"), Shows(lines(" 1") + "\n" + lines(" 4"))),
                  AllOf(Shows("Page 2"), Shows(lines(" 3") + "\n" + lines(" 2")))));
}

TEST_F(SalesAnalysis, ContinuesInPlaceExceptAfterAllThree) {
  Given(SampleCompany());
  Run("34.1", "34.99", "34.3");
  // After 34.1 the next analysis starts without a return to K03QRN; after 34.99 the program goes
  // back there first.
  EXPECT_THAT(programs_run(),
              ElementsAre("K03QRN", "K03ANA", "K03ANA", "K03QRN", "K03ANA", "K03QRN"));
  EXPECT_EQ(Pages().size(), 5U);

  Given(Acme());
  Run("34.99", "34.2");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(Paper(), "");
}

TEST_F(SalesAnalysis, QuitEndsOneAnalysisAndFlushTheQueue) {
  Given(SampleCompany());
  constexpr int kFirstItemLine = 3 + kHeadingLines + 1;  // the keys are read for each item, too
  PressAtLine(kFirstItemLine, kF1);
  Run("34.99");
  // kF1 stops the analysis by item before its first line, and the other two are still printed.
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Not(Shows("Widget")), Shows("TERMINATED")),
                                   Not(Shows("TERMINATED")), Shows("By Department")));

  PressAtLine(kFirstItemLine, kF2);
  Run("34.99", "34.1");
  // kF2 drops the other two analyses and the queued 34.1 as well, which leaves a single page.
  EXPECT_THAT(Pages(), ElementsAre(Shows("TERMINATED")));
}

}  // namespace
}  // namespace quillon
