/*
 * Closes a posted month and then the year, and checks what each step carries forward and what it
 * clears. Most tests begin with GivenPostedDecember, since the period close works on the amounts
 * that posting left in the ledger. Option 41 adds the current amounts to the balances and empties
 * the journal, and option 42 clears the income and expense accounts. Other tests make every
 * storage operation of the close fail in turn, or take away a program file that it waits for.
 */
#include "posting/month.h"

namespace quillon {
namespace {

constexpr Sales kSold = {3, Cents{600}, Cents{900}};

class PeriodClose : public ProgramTest {
 protected:
  void GivenPostedDecember() {
    // Period and year start with the same figures, so that it shows which of the two a close has
    // cleared.
    Given(December().WithItem({.number = 7, .period = kSold, .year = kSold}));
    UsePrinter();
    Run("31");
  }
  Amounts Forward() { return AmountsOf(Books(), &LedgerRecord::forward); }
};

TEST_F(PeriodClose, EndOfPeriodRollsTheBalancesForward) {
  GivenPostedDecember();
  Run("41");
  // Each balance is the opening one plus the posted amount: cash 100000 - 3500 = 96500, retained
  // earnings -154000 - 2500 = -156500.
  EXPECT_EQ(Forward(), (Amounts{{1010, 96500},
                                {1100, 6200},
                                {1200, 72800},
                                {1500, 4000},
                                {2010, -22500},
                                {2100, -500},
                                {3010, -156500},
                                {4001, -10000},
                                {4002, -2000},
                                {4500, -700},
                                {5001, 6000},
                                {5002, 1200},
                                {6100, 3000},
                                {9999, 2500}}));
  EXPECT_THAT(AmountsOf(Books(), &LedgerRecord::current), IsEmpty());
  EXPECT_EQ(Books().items().Require(7).period, Sales{});
  EXPECT_EQ(Books().items().Require(7).year, kSold);
  EXPECT_EQ(storage.Get("C:I-ACME01.J"), "");
  EXPECT_EQ(Books().status().posting, Posting::kNothingEntered);
  EXPECT_EQ(Books().status().last_entry_number, 2);
}

TEST_F(PeriodClose, EndOfYearFollowsInPlaceAndLeavesTheBalanceSheet) {
  GivenPostedDecember();
  Run("41", "42");
  // K03CLS appears once, so the year is closed by the same run of the program that closed the
  // period.
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03CLS", "K03QRN"));
  // The net income is already in account 3010, so the accounts from 4001 up, 9999 included, can be
  // cleared and the rest still adds up to 0.
  EXPECT_EQ(Forward(), (Amounts{{1010, 96500},
                                {1100, 6200},
                                {1200, 72800},
                                {1500, 4000},
                                {2010, -22500},
                                {2100, -500},
                                {3010, -156500}}));
  EXPECT_EQ(Books().items().Require(7).year, Sales{});
}

// Nothing was posted here, so capital has not received the income. The year-end close has to move
// the 700 itself, or the books would no longer balance.
TEST_F(PeriodClose, IncomeThatWasNeverTransferredGoesToCapital) {
  Given(Acme().WithAccount(kCash, "Cash", 700).WithAccount(kSales, "Sales", -700));
  Run("42");
  EXPECT_EQ(Forward(), (Amounts{{kCash, 700}, {kCapital, -700}}));
}

TEST_F(PeriodClose, AFailureAtAnyPointLeavesThePeriodOpenOrClosed) {
  GivenPostedDecember();
  const auto disk = storage.files('C');
  const auto open = DataFiles();
  Run("41");
  const auto closed = DataFiles();
  // The condition looks at the previous round: the loop stops after the first close that finished
  // before its nth operation.
  for (int nth = 1; nth == 1 || storage.fault_struck(); ++nth) {
    // Puts the posted but unclosed disk back, so that each round closes the same period.
    storage.Insert('C', disk);
    session().queue().set_current({2, 41});
    storage.FailAt(nth);
    Start("K03CLS", "K03QRN");
    // A failed close waits at its message and has not ended. It must then leave the files of the
    // open period exactly, and otherwise those of the closed one.
    const bool failed = !HasEnded();
    if (failed) Type("");
    if (storage.fault_struck()) Books().status();
    EXPECT_EQ(DataFiles(), failed ? open : closed) << nth;
  }
}

TEST_F(PeriodClose, WaitsForThePostingDiskette) {
  Given(Acme());
  const std::string program = storage.Get("C:K03CST.EXE");
  // The program file stands for the posting diskette: while it is missing from C, the close keeps
  // asking for it.
  storage.Erase("C:K03CST.EXE");
  session().queue().set_current({2, 42});
  Start("K03CLS", "K03QRN");
  Type("");
  EXPECT_THAT(Row(1), Shows("I/C - End-of-Year Processing: (C) ACME01"));
  EXPECT_EQ(Row(12), "                          Please  insure   that   your");
  EXPECT_EQ(Row(17), "                            When ready press  Enter");
  storage.Put("C:K03CST.EXE", program);
  Type(kBack, "");
  EXPECT_TRUE(HasEnded());
}

}  // namespace
}  // namespace quillon
