/*
 * Posts the journal of a full month and compares the printed ledger, the amounts in the accounts,
 * the status and the files. Posting sorts the journal into chains in K03CST and then prints and
 * updates the ledger in K03GLP. The chains are kept in the work area if they fit and in the ledger
 * and journal files if not, and both ways must give the same result. SortWithRoom stops between
 * the two programs so that the chains can be examined. The remaining tests end posting early, by
 * the operator, a full disk or bad entries, and require that nothing counts as posted.
 */
#include "encoding/text.h"
#include "posting/month.h"
#include "posting/work_area.h"

namespace quillon {
namespace {

// The raw string begins with a line break that the printed page lacks. A trailing minus marks a
// credit. Cash runs 1,000.00 - 25.00 - 80.00 + 50.00 + 20.00 = 965.00.
constexpr std::string_view kFirstPage = R"(
                              Acme Supply
                         I/C - General  Ledger

As Of 12/31/26                                                  Page 1

Acct                                   Balance      Current
 No   Account Name          Folio      Forward      Period       Balance
------------------------------------------------------------------------


1010  Cash                            1,000.00
      JE # 1                  GJ                      25.00-
      Checks For Month        CD                      80.00-
      Receipts For Month      CR                      50.00
      Sales Summary           IR                      20.00
                                                                 965.00

1100  Accounts Receivable                  .00
      Customer 12             CR 12/05/26             50.00-
      Sales Summary           IR                     112.00
                                                                  62.00

1200  Inventory                         500.00
      JE # 2                  GJ                      72.00-
      Mdse. Purch. Summary    MP                     300.00
                                                                 728.00

1500  Van                                40.00                    40.00

2010  Accounts Payable                     .00
      Vendor 20               CD #55                  80.00
      Mdse. Purch. Summary    MP                     305.00-
                                                                 225.00-

2100  Sales Tax Payable                    .00
      Sales Summary           IR                       5.00-
                                                                   5.00-

3010  Retained Earnings               1,540.00-
      Period Net Income (CR) or Loss (DR)             25.00-
                                                               1,565.00-

4001  Sales 1                              .00
      Sales Summary           IR                     100.00-
                                                                 100.00-

4002  Sales 2                              .00
      Sales Summary           IR                      20.00-
                                                                  20.00-

4500  Freight                              .00
      Invoice # 101           IR                       7.00-
                                                                   7.00-

5001  Cost of Sales 1                      .00
      JE # 2                  GJ                      60.00
                                                                  60.00

5002  Cost of Sales 2                      .00
      JE # 2                  GJ                      12.00
                                                                  12.00
)";

// The 25.00 of net income is 127.00 of sales and freight less 72.00 cost of sales and 30.00 rent.
// It is charged to 9999 here and credited to 3010 on the first page, which keeps the totals at
// .00.
constexpr std::string_view kSecondPage = R"(
                              Acme Supply
                         I/C - General  Ledger

As Of 12/31/26                                                  Page 2

Acct                                   Balance      Current
 No   Account Name          Folio      Forward      Period       Balance
------------------------------------------------------------------------


6100  Rent                                 .00
      Invoice # V77           MP                       4.00
      12/07/26                MP                       1.00
      JE # 1                  GJ                      25.00
                                                                  30.00

9999  Income Transfer                      .00
      Period Net Income (DR) or Loss (CR)             25.00
                                                                  25.00
                                     ---------    ---------    --------
      Totals                               .00          .00         .00
                                     =========    =========    ========
)";

class PostLedger : public ProgramTest {
 protected:
  PostLedger() { UsePrinter(); }

  // Runs the first two phases, with an item index so large that only `room` is left in the block.
  void SortWithRoom(int room) {
    block().FreeAreasAfter(Area::kSession);
    // Takes up everything but the wanted room, so that the sort has to choose its mode by what is
    // left.
    block().AllocateArea(block().room() - room);
    session().queue().set_current({2, 31});
    // K03GLP is only named as the program to follow and does not run here, so its input stays as
    // the sort left it.
    Start("K03CST", "K03GLP");
  }
  SortMode Mode() { return PostingWorkArea(block(), Books().status()).mode(); }
  Amounts Current() { return AmountsOf(Books(), &LedgerRecord::current); }

  void ExpectDecemberPosted() {
    const std::vector<std::string> pages = Split(Paper(), '\f');
    // The second page ends with a form feed as well, which leaves a third piece after the split.
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ("\n" + pages[0], kFirstPage);
    // The length is one less because of the leading line break in the constant. Only the start of
    // the page is compared, since the identification line checked next comes after it.
    EXPECT_EQ("\n" + pages[1].substr(0, kSecondPage.size() - 1), kSecondPage);
    EXPECT_THAT(pages[1], Shows(session().id_line()));
    // The amounts add up to 0. Inventory, for example, is 30000 purchased less 7200 moved to cost
    // of sales.
    EXPECT_EQ(Current(), (Amounts{{1010, -3500},
                                  {1100, 6200},
                                  {1200, 22800},
                                  {2010, -22500},
                                  {2100, -500},
                                  {3010, -2500},
                                  {4001, -10000},
                                  {4002, -2000},
                                  {4500, -700},
                                  {5001, 6000},
                                  {5002, 1200},
                                  {6100, 3000},
                                  {9999, 2500}}));
    EXPECT_EQ(Books().status().posting, Posting::kPosted);
    // The posting date is the end of the month, although the entries are from the 5th and the 7th.
    EXPECT_EQ(Books().status().posting_date, Date(12, 31, 26));
  }

  // Checks the end of the session too: an option queued behind the failed posting must not have
  // closed the period.
  void ExpectNotPosted() {
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(Books().status().posting, Posting::kUnposted);
    EXPECT_THAT(Current(), IsEmpty());
  }
};

TEST_F(PostLedger, PostsAMonthAndPostingAgainChangesNothing) {
  Given(December());
  Run("31");
  ExpectDecemberPosted();
  // Posting itself adds this entry to the journal, as the last one.
  const JournalEntry transfer = Books().journal().Entries().back();
  EXPECT_EQ(transfer.description, "Inventory To Cost Of Sales Transfer\x14");
  EXPECT_EQ(transfer.date, Date(12, 31, 26));
  EXPECT_EQ(Books().status().last_entry_number, 2);

  const auto posted = DataFiles();
  Run("31");
  ExpectDecemberPosted();
  // The second posting must neither add another transfer entry nor add the amounts to the accounts
  // again, so the files have to be identical.
  EXPECT_EQ(DataFiles(), posted);
}

// 11 summary entries, 36 chains and 27 journal records.
constexpr int kRoomForDecember = 2 + 11 * 11 + 2 * 36 + 4 * 27 + 10'500;

// The room comes to 2 + 121 + 72 + 108 + 10500 = 10803, the least that allows memory mode. The
// disk test below has one less.
TEST_F(PostLedger, MemoryModeKeepsTheChainsInTheArea) {
  Given(December());
  SortWithRoom(kRoomForDecember);
  EXPECT_EQ(Mode(), SortMode::kMemory);
  EXPECT_EQ(Row(2), Blanks(28) + "'As-Of' Date: 12/31/26");
  EXPECT_EQ(Row(20), "   STATUS  8 : 8");
  // The length is given because the string begins with a zero byte, at which a plain literal would
  // end.
  EXPECT_EQ(block().area(Area::kWork).Bytes(0, 5), std::string("\0\x0b\xa1\x0f\x03", 5));
  // In memory mode the ledger record has no chain written to it.
  EXPECT_EQ(Books().ledger().Require(LedgerGroup::kAccounts, 6100).chain_head, 0);
}

TEST_F(PostLedger, DiskModeKeepsThemInTheFilesAndGivesTheSameLedger) {
  Given(December());
  SortWithRoom(kRoomForDecember - 1);
  EXPECT_EQ(Mode(), SortMode::kDisk);
  const LedgerRecord vendor = Books().ledger().Require(LedgerGroup::kVendors, 20);
  // The chain of vendor 20 runs through journal records 11, 12, 14 and 19: two lines of V77, the
  // entry of the 7th and the check.
  EXPECT_EQ(vendor.chain_head, 11);
  EXPECT_EQ(vendor.chain_tail, 19);
  // The last two fields are links: the next line for account 6100 is record 16, and the next for
  // vendor 20 is record 19.
  EXPECT_EQ(Books().journal().ReadLine(14), (JournalLine{6100, 20, Cents{100}, 16, 19}));
  Start("K03GLP", "K03QRN");
  ExpectDecemberPosted();
}

// Record 16 is the last line for account 6100. If its old link to 19 stayed, the chain would run
// on into the check to the vendor, and its 80.00 would turn up under Rent.
TEST_F(PostLedger, DiskModeDropsTheLinksOfAnEarlierPosting) {
  Given(December().With([](Company& company) { company.mutable_journal().WriteLinks(16, 19, 0); }));
  SortWithRoom(1000);
  Start("K03GLP", "K03QRN");
  ExpectDecemberPosted();
}

TEST_F(PostLedger, TheOperatorCanEndTheSortOrTheReport) {
  Given(December());
  // F1 comes before anything has been printed, while F2 below comes after Cash has reached the
  // paper. Neither may leave amounts in the accounts.
  PressAtLine(3, kF1);
  Run("31");
  EXPECT_EQ(Paper(), "");
  ExpectNotPosted();

  PressAtLine(60, kF2);
  Run("31", "41");
  EXPECT_THAT(Paper(), AllOf(Shows("Cash"), Shows("** TERMINATED BY OPERATOR **")));
  ExpectNotPosted();
}

TEST_F(PostLedger, AFullDiskStopsThePosting) {
  Given(December());
  // Taken before the disk is full, to show that neither the failed posting nor the close queued
  // after it has changed a file.
  const auto before = DataFiles();
  storage.SetFreeBytes('C', 0);
  Run("31", "41");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(PostLedger, WhatCannotBePostedIsNamed) {
  using enum JournalCode;
  // Adds one bad line of a single cent to a month that otherwise posts, so the message can only
  // come from that line.
  const auto with_line = [](JournalCode code, int account, int key) {
    return December().WithEntry(Entry(code, "9", {{account, key, Cents{1}}}));
  };
  const std::vector<std::pair<CompanyBuilder, std::string>> cases = {
      {with_line(kInvoiceRegister, 4700, 0), "Account 4700 has an amount"},
      {with_line(kInvoiceRegister, 4, 0), "Account 4 has an amount"},
      {with_line(kInvoiceRegister, kSales, 13), "Customer 13 is in the journal"},
      {with_line(kMerchandisePurchased, 6100, 21), "Vendor 21 is in the journal"},
      {with_line(kCashReceipts, 6100, 12), "account 6100 names customer or vendor 12"},
      {with_line(kCostOfSales, 11, 0), "C:I-ACME01.J is damaged: a CS line names 11"},
      {December().With([](Company& c) { c.mutable_config().disbursements_account = 0; }),
       "Account 0 has an amount"},
      {December().With([](Company& c) { c.mutable_config().cost_of_sales_accounts[0] = 0; }),
       "Department 1 has no cost-of-sales account"},
  };
  for (const auto& [company, message] : cases) {
    Given(company);
    Run("31", "41");
    EXPECT_THAT(Screen(), Shows(message));
    // Answers the message, after which the session has to end without running the queued close.
    Type("");
    ExpectNotPosted();
  }
}

TEST_F(PostLedger, AFullJournalPostsAndCloses) {
  Given(Acme().WithCustomer(12).With([](Company& company) {
    // Each entry takes one cent off the receivables, and posting puts the same into cash, which
    // gives 16,376 on either side.
    for (int i = 0; i < 16'376; ++i) {
      company.mutable_journal().WriteJournalEntry(
          Entry(JournalCode::kCashReceipts, "1", {{kReceivables, 12, Cents{-1}}}));
    }
    company.mutable_monthly().cost_of_sales[0] = Cents{300};
  }));
  // The fixture sets up a printer for every test. This one sends its very long ledger to a file
  // instead.
  session().set_destination(Destination::kReportFile);
  Run("31", "41", "42");
  EXPECT_TRUE(HasEnded());
  // The cost of sales of 300 has gone through the year-end close, which leaves it as a debit in
  // capital against the 300 taken from inventory.
  EXPECT_EQ(
      AmountsOf(Books(), &LedgerRecord::forward),
      (Amounts{{kCash, 16'376}, {kReceivables, -16'376}, {kInventory, -300}, {kCapital, 300}}));
}

}  // namespace
}  // namespace quillon
