/*
 * Runs the printed journals by menu number on small companies and compares the paper with the
 * expected text. Month() supplies one set of entries for several tests. Run() queues reports and
 * prints them, so page length, ID line and interrupting keys have to be set before it.
 */
#include "encoding/text.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

using ::testing::SizeIs;
using ::testing::StartsWith;
using enum JournalCode;

constexpr Date kDay(12, 5, 26);
constexpr int kFreight = 6100;

// Purchases made here cost 1.00 and share a vendor and a date, so a total in dollars counts them.
JournalEntry Purchase(std::string reference, std::string due) {
  return {kMerchandisePurchased,
          kDay,
          std::move(reference),
          {{kInventory, 30, Cents{1'00}}},
          std::move(due)};
}

// Customer 77 and account 6100 are not in the ledger.
CompanyBuilder Month() {
  // Credits are negative, so the +10.00 of invoice 103 prints as 10.00-. Sub-account 0 makes
  // invoice 102 a cash sale, and account -1 makes 104 void. In the journal text, a piece starting
  // with a digit or a letter from A to F could not follow \x14 directly, because the escape would
  // take it in.
  const JournalEntry entries[] = {
      {kInvoiceRegister,
       kDay,
       "101",
       {{kSales, 12, Cents{-1200'00}}, {kSalesTaxPayable, 12, Cents{-72'00}}}},
      {kCashReceipts, kDay, "101", {{kReceivables, 12, Cents{-50'00}}}, "MILLER"},
      {kMerchandisePurchased,
       kDay,
       "V-123456",
       {{kInventory, 30, Cents{62'50}}, {kFreight, 30, Cents{7'50}}},
       "01/15/27"},
      {kInvoiceRegister, kDay, "102", {{kSales, 0, Cents{-20'00}}}},
      {kGeneralJournal,
       {3, 1, 5},
       "7",
       {{kCash, 0, Cents{150'00}},
        {kFreight, 0, Cents{}},
        {kSales, 0, Cents{-100'00}},
        {kReceivables, 12, Cents{-50'00}}},
       "ADJUSTMENT\x14SEE MEMO\x14UNFINISHED"},
      {kInvoiceRegister, kDay, "103", {{kSales, 77, Cents{10'00}}}},
      {kInvoiceRegister, kDay, "104", {{-1, 12, Cents{}}, {kSales, 12, Cents{-1'00}}}},
      {kCashReceipts,
       kDay,
       "",
       {{kPayables, 30, Cents{-4'00}}, {kSales, 5, Cents{-1'00}}},
       "REFUND"},
      Purchase("9", "ASAP"),
  };
  CompanyBuilder company =
      Acme().WithCustomer(12, "Miller Hardware and Garden").WithVendor(30, "Gadgets Inc");
  for (const JournalEntry& entry : entries) company.WithEntry(entry);
  return company;
}

using Journals = PrintedReportTest;

// An entry with one line prints straight in the net column. The refund's 4.00 and 1.00 go to the
// detail column and their sum to the net one, which gives 50.00 + 5.00 = 55.00.
TEST_F(Journals, CashReceipts) {
  Given(Month());
  Run("21");
  EXPECT_THAT(Pages(), ElementsAre(R"(                              Acme Supply
                           I/C-Cash  Receipts

As Of 12/31/26                                                  Page 1
                                      Acct Sub
  Date   Payor                        No   Acct      Detail     Net Amt
-------- ---------------------------- ---- ---- --------------- -------

12/05/26 MILLER                       1100 C12                    50.00

12/05/26 REFUND                       2010 V30            4.00
                                      4001 5              1.00
                                                                   5.00
                                                             ----------
         Total                                                    55.00
                                                             ==========
)"));
}

// Credit invoices come to 1,272.00 - 10.00 = 1,262.00: the void 104 adds nothing, although it
// holds a sale of 1.00.
TEST_F(Journals, InvoiceRegisterTellsCashFromCredit) {
  Given(Month());
  Run("23");
  EXPECT_THAT(Pages(), ElementsAre(R"(                              Acme Supply
                          I/C-Invoice Register

As Of 12/31/26                                                  Page 1

          Customer                 Invoice Acct
  Date    No  Name                  Number  No       Detail     Net Amt
-------- ---- ------------------- -------- ---- --------------- -------

12/05/26   12 Miller Hardware and      101 4001       1,200.00
                                           2100          72.00
                                                               1,272.00

12/05/26      Cash                     102 4001                   20.00

12/05/26   77                          103 4001                   10.00-

12/05/26      Void                     104
                                                             ----------
              Total Credit Invoices                            1,262.00
              Total Cash Invoices                                 20.00
                                                             ----------
              Total                                            1,282.00
                                                             ==========
)"));
}

// The due date shares a line with the second account if there is one. It is kept as text, so ASAP
// prints as it stands.
TEST_F(Journals, MerchandisePurchased) {
  Given(Month());
  Run("22");
  EXPECT_THAT(Pages(), ElementsAre(R"(                              Acme Supply
                       I/C-Merchandise  Purchased

As Of 12/31/26                                                  Page 1

           Vendor                  Invoice Acct
  Date    No  Name                  Number  No       Detail     Net Amt
-------- ---- ------------------- -------- ---- --------------- -------

12/05/26   30 Gadgets Inc         V-123456 1200          62.50
              Due: 01/15/27                6100           7.50
                                                                  70.00

12/05/26   30 Gadgets Inc                9 1200                    1.00
              Due: ASAP
                                                             ----------
              Total                                               71.00
                                                             ==========
)"));
}

// A zero amount goes to the debit column, and credits lose their sign in the other one. UNFINISHED
// does not print because no \x14 closes it.
TEST_F(Journals, GeneralJournal) {
  Given(Month());
  Run("24");
  EXPECT_THAT(Pages(), ElementsAre(R"(                              Acme Supply
                          I/C-General  Journal

As Of 12/31/26                                                  Page 1

  Date    JE#  Description                         Debit      Credit
-------- ----- -------------------------------- ----------- ----------

03/01/05     7 1010 Cash                             150.00
               6100                                     .00
                    4001 Sales 1                                100.00
                    1100 Accounts Receivable
                         C12 Miller Hardware and Garden          50.00

               ADJUSTMENT
               SEE MEMO
                                                 ---------- ----------
               Totals                                150.00
                                                                150.00
                                                 ========== ==========
)"));
}

// Without entries the single rule above the totals is missing and the double one below stays. The
// general journal has one heading line fewer, hence 7 against 8.
TEST_F(Journals, EmptyOnesHaveATotalButNoRule) {
  Given(Acme());
  Run("26", "24");
  const std::vector<std::string> pages = Pages();
  ASSERT_THAT(pages, SizeIs(2));
  EXPECT_EQ(BelowLines(8, pages[0]),
            R"(              Total                                                 .00
                                                             ==========
)");
  EXPECT_EQ(BelowLines(7, pages[1]), R"(               Totals                                   .00
                                                                   .00
                                                 ========== ==========
)");
}

// ASAP sorts first, then zero or empty due dates, then real ones, where 12/31/99 is 1999 and so
// comes before 2026. Equal due dates keep the order of entry, as A1, A2, A3 and the thousand
// numbered purchases show.
TEST_F(Journals, DueDatesOrderAJournalOfAnyLength) {
  CompanyBuilder company = Acme().WithVendor(30);
  std::vector<std::string> expected = {"A1", "A2", "A3", "N1", "N2", "Y99"};
  const auto add = [&](const std::string& reference, const char* due) {
    company.WithEntry(Purchase(reference, due));
  };
  add("Y27", "01/02/27");
  add("N1", "00/00/00");
  add("A1", "ASAP");
  for (int i = 0; i < 1000; ++i) {
    expected.push_back(std::to_string(i));
    add(expected.back(), "12/31/26");
  }
  add("A2", "ASAP");
  add("Y99", "12/31/99");
  add("N2", "");
  add("A3", "ASAP");
  expected.emplace_back("Y27");
  Given(company);
  Run("26");

  // Paper() hands over only what was printed since it was last read, so the text is kept for both
  // checks.
  const std::string paper = Paper();
  std::vector<std::string> references;
  for (const std::string& line : Split(paper, '\n')) {
    // The entry date at the start picks out the first line of an entry; the eight columns from 34
    // hold its right-aligned invoice number.
    if (line.starts_with(kDay.text())) references.push_back(TrimBlanks(Slice(line, 34, 8)));
  }
  EXPECT_EQ(references, expected);
  EXPECT_THAT(paper, Shows(" 1,007.00\n"));
}

TEST_F(Journals, EntryThatDoesNotFitStartsANewPage) {
  Given(Month());
  SetPageLength(21);
  Run("23");

  // Of the 15 lines of the body, the heading takes 8 and the first two entries 6.
  const std::vector<std::string> pages = Pages();
  ASSERT_THAT(pages, SizeIs(3));
  EXPECT_THAT(pages[1], Shows("Page 2"));
  EXPECT_THAT(BelowLines(9, pages[1]), StartsWith("12/05/26   77"));
  EXPECT_THAT(BelowLines(8, pages[2]), StartsWith(Blanks(14) + "Total Credit Invoices"));
}

// F1 cuts the first journal short, without its total, yet the next two print in full. K03JNL is
// listed once because the three journals share one run of it.
TEST_F(Journals, FollowOneAnotherInOneRunWhichAQuitDoesNotEnd) {
  Given(Month());
  const auto before = DataFiles();
  session().set_id_line("Acme Books");
  PressAtLine(10, kF1);
  Run("21", "23", "26", "29");

  EXPECT_THAT(Pages(), ElementsAre(AllOf(Shows("TERMINATED BY OPERATOR"), Not(Shows("Total"))),
                                   AllOf(Shows("1,282.00"), Shows("Acme Books")),
                                   AllOf(Shows("By Due Date"), Shows("71.00"))));
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03JNL", "K03QRN", "K03DOC"));
  EXPECT_EQ(DataFiles(), before);
}

// F stops the report while the paper is still empty, and the queued 21 does not print either.
TEST_F(Journals, FlushBeforeTheHeadingPrintsNothingAndEndsTheQueue) {
  Given(Month());
  for (const int look : {1, 3}) {  // typed ahead, and while the due dates are collected
    PressAtLine(look, CharacterKey('F'));
    Run("26", "21");
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(Paper(), "");
  }
}

// A customer number beside the cash account counts as damage even when the amount is zero. The
// message names the journal file, and once it is answered the queued cash receipts do not print.
TEST_F(Journals, CustomerOnAnotherAccountIsReportedAsDamage) {
  Given(Acme().WithEntry({kGeneralJournal, kDay, "1", {{kCash, 12, Cents{}}}}));
  Run("24", "21");
  EXPECT_THAT(Screen(), AllOf(Shows("Terminal error"), Shows("I-ACME01.J")));
  Type("");
  EXPECT_THAT(Paper(), Not(Shows("Receipts")));
}

}  // namespace
}  // namespace quillon
