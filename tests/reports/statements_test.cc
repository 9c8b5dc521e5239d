/*
 * Checks the trial balance (33) and the income statements (32) down to single figures, page breaks
 * and operator keys. The fixture gives the sample company before each test body, and a test that
 * needs other books gives them again before it runs anything. The figures hang together across the
 * tests: the departments add up to the consolidated statement, and its net income for the year is
 * the cash of the trial balance. A change to the sample company therefore has to be worked through
 * in several expectations.
 */
#include "encoding/text.h"
#include "reports/financial/income_statement.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

class Statements : public PrintedReportTest {
 protected:
  Statements() { Given(SampleCompany()); }
};

// A percent drops its sign and rounds half up: 1 of 2000 is 0.05 percent and prints as .1. It has
// room for 999.9 at the most, so 10 of 1, which is 1000 percent, prints as asterisks, as does any
// amount over a base of zero.
TEST(StatementFigures, PercentsAndParentheses) {
  const struct {
    int amount, base;
    std::string text;
  } cases[] = {
      {0, 5, ".0"},  {5, 1000, ".5"}, {-1, 3, "33.3"},       {1, 2000, ".1"},
      {5, 0, "***"}, {7, 7, "100.0"}, {9999, 1000, "999.9"}, {10, 1, "***"},
  };
  for (const auto& [amount, base, text] : cases) {
    EXPECT_EQ(financial::FormatPercent(Cents{amount}, Cents{base}), text);
  }
  EXPECT_EQ(financial::FormatStatementAmount(Cents{-1234'56}), "     (1,234.56)");
  // This amount takes 16 characters, one more than the 15 of the padded amount above, and is
  // printed in full instead of being cut.
  EXPECT_EQ(financial::FormatStatementAmount(Cents{-100'000'000'00}), "(100,000,000.00)");
}

TEST_F(Statements, TrialBalance) {
  Run("33");
  // Credits carry a trailing minus, and accounts with a zero balance are listed too. The debits
  // 2,300 + 2,035 + 5,000 + 2,000 + 3,000 + 200 make 14,535, and so do the credits 2,035 + 10,000
  // + 2,000 + 500, which gives the total of .00.
  EXPECT_THAT(Pages(), ElementsAre(R"(                              Acme Supply
                             Trial Balance
                           December 31, 2026
                                                           Page 1
     ------------------------------------------------------------

     Current Assets
         1010 Cash                                       2,300.00
         1100 Accounts Receivable                             .00
         1200 Inventory                                  2,035.00

     Current Liabilities
         2010 Accounts Payable                                .00
         2100 Sales Tax Payable                               .00

     Capital
         3010 Retained Earnings                          2,035.00-

     Income
         4001 Sales 1                                   10,000.00-
         4002 Sales 2                                    2,000.00-

     Cost of Sales
         5001 Cost of Sales 1                            5,000.00
         5002 Cost of Sales 2                            2,000.00

     Expenses
         6012 Rent                                       3,000.00

     Other Income
         8001 Overage 1                                    500.00-
         8002 Overage 2                                       .00

     Other Expenses
         8501 Shrink 1                                     200.00
         8502 Shrink 2                                        .00
         9999 Income Transfer                                 .00
                                                       ----------
     Total                                                    .00
                                                       ==========
)"));
  EXPECT_FALSE(session().item_index_loaded());
}

TEST_F(Statements, AllDepartmentsAndThenTheConsolidatedStatement) {
  Run("32.99");
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 3U);
  // Department 1 has no expenses, so the operating line is left out altogether. Its sales for the
  // period are 8,000.00, and 4,300 of 8,000 is 53.75 percent, rounded to 53.8.
  EXPECT_THAT(
      pages[0],
      AllOf(Shows("\n" + Blanks(29) + "Department # 1\n"), Not(Shows("Operating")),
            Shows("Net Income                         4,300.00  53.8        5,300.00    53.0\n")));
  // Department 2 sold 2,000.00 and lost 3,000.00, hence 150.0 percent without a sign. The closing
  // parenthesis takes the column that is blank after a positive amount, so the percent follows it
  // directly.
  EXPECT_THAT(
      pages[1],
      AllOf(Shows("Operating Income (Loss)           (3,000.00)150.0       (3,000.00)  150.0\n"),
            Shows("Net Income (Loss)  ")));
  // Accounts of both departments are added under the name of the first: "Sales 1" for the year is
  // 10,000 + 2,000. Net income for the period is 4,000 gross profit less 3,000 expenses, plus 500
  // and less 200, which makes 1,300. Each percent is taken of the income in its own column, so
  // 7,000 of 12,000 gives 58.3.
  EXPECT_EQ(pages[2], R"(                              Acme Supply
                            Income Statement
                         Consolidated Statement
                   Period Ending:  December 31, 2026

                                    Current    %     Year-To-Date     %

Income
  Sales 1                         10,000.00 100.0       12,000.00   100.0
                                 -----------           -----------
 Total Income                     10,000.00 100.0       12,000.00   100.0

Cost of Sales
  Cost of Sales 1                  6,000.00  60.0        7,000.00    58.3
                                 -----------           -----------
 Total Cost of Sales               6,000.00  60.0        7,000.00    58.3
                                 -----------           -----------
Gross Profit                       4,000.00  40.0        5,000.00    41.7


Expenses
  Rent                             3,000.00  30.0        3,000.00    25.0
                                 -----------           -----------
 Total Expenses                    3,000.00  30.0        3,000.00    25.0
                                 -----------           -----------
Operating Income                   1,000.00  10.0        2,000.00    16.7


Other Income
  Overage 1                          500.00   5.0          500.00     4.2
                                 -----------           -----------
 Total Other Income                  500.00   5.0          500.00     4.2

Other Expenses
  Shrink 1                           200.00   2.0          200.00     1.7
                                 -----------           -----------
 Total Other Expenses                200.00   2.0          200.00     1.7
                                 -----------           -----------
Net Income                         1,300.00  13.0        2,300.00    19.2
                                 ===========           ===========
)");
}

TEST_F(Statements, UnpostedBooksShowOnlyWhatWasBroughtForward) {
  Given(SampleCompany().With(
      [](Company& company) { company.mutable_status().posting = Posting::kUnposted; }));
  // Cash falls from 2,300 to 1,000 because the 1,300 earned in the period is left out. Department
  // 1 keeps 5,300 - 4,300 = 1,000 for the year, and its period percent is asterisks because there
  // is no income to divide by. Department 2 has nothing from earlier periods, so 32.2 prints no
  // page.
  Run("33", "32.1", "32.2");
  EXPECT_THAT(Pages(),
              ElementsAre(AllOf(Shows("Trial Balance-Unposted\n"),
                                Shows("Cash" + Blanks(39) + "1,000.00\n")),
                          AllOf(Shows("Income Statement-Unposted\n"),
                                Shows("Net Income" + Blanks(30) + ".00   ***        1,000.00 "))));
  // K03FIN is started once for each of the three commands, without going back to K03QRN between
  // them. The start for 32.2 is there although it prints nothing.
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03FIN", "K03FIN", "K03FIN", "K03QRN"));
}

TEST_F(Statements, AnOnlyDepartmentHasOneStatementWithoutTheTransferAccount) {
  Given(Acme()
            .WithDepartments(0)
            .WithAccount(4010, "Fees", -100'00)
            .WithAccount(9999, "Income Transfer", 70'00));
  // With one department, 32.99 prints a single statement that names neither a department nor a
  // consolidation, so the period line follows the title directly. Asking for the department by its
  // own option, 32.10, does print its number. The 70.00 in account 9999 must not reach the
  // statement.
  Run("32.99", "32.10");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("Statement\n                    Period Ending"),
                                         Not(Shows("Consolidated")), Not(Shows("Gross")),
                                         Not(Shows("70.00")), Shows("100.00   100.0\n\n\n    ")),
                                   AllOf(Shows("Department # 0"), Shows("Fees"))));
}

TEST_F(Statements, WithoutIncomeOrExpensesTheQueueGoesOn) {
  Given(Acme().WithDepartments(0));
  // The three statement commands print no page and must neither stop the run nor drop the 73.1
  // behind them.
  Run("32.11", "32.99", "32.3", "73.1");
  EXPECT_THAT(Pages(), ElementsAre(Shows("General  Ledger")));
}

TEST_F(Statements, AHeadingOrASumIsNotLeftAloneAtTheFootOfAPage) {
  SetPageLength(19);  // 12 lines of text
  Run("33");
  std::vector<std::string> pages = Pages();
  // Five heading lines, a blank, the group heading and three accounts make 10 lines. After another
  // blank, "Current Liabilities" would be the twelfth and last line with no account below it, so
  // it moves to the next page.
  EXPECT_THAT(pages.at(0), EndsWith("2,035.00\n"));
  EXPECT_THAT(pages.at(1), AllOf(Shows("Page 2"), Shows("--\n\n     Current Liabilities\n")));

  Run("32.11");
  pages = Pages();
  EXPECT_THAT(pages.at(0), EndsWith(" 100.0\n"));
  EXPECT_THAT(BelowLines(6, pages.at(1)), StartsWith("\nCost of Sales\n"));
  EXPECT_THAT(BelowLines(7, pages.at(2)), StartsWith("Gross Profit"));
}

TEST_F(Statements, QuitEndsOneStatementAndFlushTheQueue) {
  session().set_id_line("Our ID");
  PressAtLine(8, kF1);
  Run("32.99");
  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("TERMINATED"), Not(Shows("Sales"))),
                                   EndsWith("Our ID\n"), EndsWith("Our ID\n")));

  // F2 at the same place drops the two other statements as well as 33 and 25.1.
  PressAtLine(8, kF2);
  Run("32.99", "33", "25.1");
  EXPECT_THAT(Pages(), ElementsAre(Shows("TERMINATED")));
}

TEST_F(Statements, GoOnWithoutTheConfigurationFile) {
  ExpectDamagedBooks();
  // Only the company name is lost with this file; the figures come out as in the consolidated
  // statement.
  drives().Delete(company_id().ConfigFile());
  Run("32.11");
  EXPECT_THAT(Paper(), AllOf(Not(Shows("Acme")), Shows("1,300.00  13.0")));
}

TEST_F(Statements, ASixthHeadingIsDamage) {
  Given(SampleCompany().With([](Company& company) {
    // The statement has five headings, from Income to Other Expenses. A key one below that of
    // account 9000 puts this record after account 8502 and before 9999, behind all five. The error
    // must name the ledger file.
    company.mutable_ledger().InsertLedgerRecord(LedgerGroup::kAccounts,
                                                {.class_or_address = 5, .key = KeyOf(9000) - 1});
  }));
  Run("32.11");
  EXPECT_THAT(Screen(), AllOf(Shows("Terminal error"), Shows("I-ACME01.L")));
}

}  // namespace
}  // namespace quillon
