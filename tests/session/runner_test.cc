/*
 * Exercises K03QRN, which takes the next entry from the queue, checks whether it may run and
 * starts the program for it. Dispatch sets the waiting entries itself and stops at the program
 * that is named, so the menu and its checks play no part; Run goes through the whole queue. What
 * the runner works from is state set beforehand: the books, the current entry, the program drive
 * and the memory areas. These have to be in place before the start.
 */
#include "support/program_test.h"

namespace quillon {
namespace {

class Runner : public ProgramTest {
 protected:
  void GivenStatus(Posting posting, CompanyBuilder company = Acme()) {
    Given(company.With([=](Company& books) { books.mutable_status().posting = posting; }));
  }

  // Runs the runner alone, as far as the program it chooses.
  void Dispatch(const std::vector<QueueEntry>& entries, const std::string& program) {
    session().queue().set_waiting(entries);
    Start("K03QRN", program);
  }
};

TEST_F(Runner, ShowsTheQueueAndLoadsTheItemIndex) {
  Given(Acme().WithItem(7));
  Dispatch({{1, 25, 10}, {2, 32, 10}, {3, 73, 99}}, "K03ILS");

  EXPECT_THAT(Row(0), Shows("1.25.10"));
  EXPECT_THAT(Row(1), Shows("I/C - Print Inventory By Item Number"));
  EXPECT_THAT(Row(2), Shows("Company Code: (C) ACME01"));
  // The first entry is taken and shown at the top; the others are listed from row 6 on in the
  // order in which they will run.
  EXPECT_THAT(Row(6), Shows("Print Income Statement Department 0"));
  EXPECT_THAT(Row(7), Shows("Print Schedules (All)"));
  EXPECT_EQ(block().area(Area::kItemIndex).PeekWord(4), 14);
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN"));
}

TEST_F(Runner, BranchLocationIsKeptButNotTakenForAnOption) {
  Given(Acme());
  // The runner compares the new command with the current one. From 13 to 12 the kept value 2
  // stays, and from there to 72 it is set back to 0.
  session().queue().set_current({1, 13});
  session().set_kept_option(2);
  Dispatch({{1, 12}}, "K03RCV");
  EXPECT_EQ(session().kept_option(), 2);
  Dispatch({{3, 72}}, "K03MNT");
  EXPECT_EQ(session().kept_option(), 0);
}

TEST_F(Runner, UnknownCommandIsReportedAndTheNextOneTaken) {
  Dispatch({{2, 34, 0}, {3, 71, 0}}, "K03NCO");
  EXPECT_THAT(Screen(), AllOf(Shows("of program  303"), Shows("There is no command 34")));
  // The run waits at the error until a key is pressed. It then goes on to 71, which is the K03NCO
  // that the start above was given as its end.
  Type("");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Runner, GuardsRefuseAndDropTheQueue) {
  const std::tuple<Posting, std::string, std::string> kCases[] = {
      {Posting::kUnposted, "41", "Journal Entries Have Been Made"},
      {Posting::kUnposted, "42", "Must Execute End-of-Period"},
      {Posting::kPosted, "42", "Must Execute End-of-Period"},
  };
  for (const auto& [posting, command, error] : kCases) {
    GivenStatus(posting);
    // 71 stands behind the refused command to show that the queue is dropped: no program but the
    // runner has run, and the lock is released.
    Run(command, "71");
    Dismiss(error);
    EXPECT_THAT(programs_run(), ElementsAre("K03QRN"));
    EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));
  }
}

TEST_F(Runner, EndOfPeriodWaitsForBothTransfers) {
  GivenStatus(Posting::kPosted,
              Acme()
                  .WithOption(Option::kTransferToGeneralAccounting)
                  .WithOption(Option::kTransferToReceivables)
                  .WithEntry({.date = Date(12, 1, 26),
                              .lines = {{kCash, 0, Cents{5}}, {kCapital, 0, Cents{-5}}}}));
  Run("41");
  // Both transfers are open, and each is reported in a message of its own that has to be dismissed
  // before the run ends.
  Dismiss("Must Execute Transfer to G/A");
  EXPECT_THAT(Screen(), Shows("because the  transfer to A/R command"));
  Dismiss("Must Execute Transfer to A/R");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Runner, AsksForTheNextMenusDiskette) {
  Given(Acme());
  block().system().set_program_drive_type(DriveType::kRemovable);
  // The last command was on menu 1 and the next is on menu 2, which is on another diskette. With a
  // removable program drive the operator is asked to change it.
  session().queue().set_current({1, 13});
  Dispatch({{2, 31}}, "K03CST");
  EXPECT_THAT(Row(8), Shows("remove the Data Entry diskette from drive C,"));
  EXPECT_THAT(Row(10), Shows("and insert the Posting diskette."));
  Type("");
  Dismiss("Incorrect Program Diskette Installed");
  // The first line of this file tells the diskettes apart, and 2 is the one that menu 2 needs.
  // Until it is there, the prompt comes back after the error.
  storage.Put("C:K03SYCNF.KVO", "2\r\n");
  Type("");
  EXPECT_TRUE(HasEnded());

  Dispatch({{3, 71}, {3, 71}}, "K03QMN");
  // F1 declines the change of diskette and goes back to the menu instead of starting 71.
  Type(kF1);
  EXPECT_THAT(Row(1), Shows("Purchasing Edition - Version 1.00"));
}

TEST_F(Runner, TakesOverAnotherEditionsSession) {
  block().FreeAreasAfter(Area::kSystem);
  // Areas lie downward from kSystem. These two, of 25 and 270, stand for the layout the other
  // edition left. The runner has to lay out its own, with the session 310 below kSystem, and still
  // carry over the company code and the password.
  block().AllocateArea(25);
  block().AllocateArea(270);
  session().set_edition(1);
  session().set_company_code("OTHER1");
  session().set_password("SECRET");
  Start("K03QRN", "K03QMN");

  EXPECT_EQ(block().address_of(Area::kSession), block().address_of(Area::kSystem) - 310);
  EXPECT_EQ(session().company_code() + session().password(), "OTHER1SECRET");
  EXPECT_EQ(session().edition(), 3);
  EXPECT_EQ(block().shell_request().words[0], 38404);
}

TEST_F(Runner, StopsWithoutEnoughMemory) {
  // With the session marked as not set up, the runner has to set one up and so depends on the
  // memory size poked in below.
  block().system().set_session_is_set_up(false);
  block().bytes().PokeWord(89, 11999);
  // The program stops for good instead of passing control on, so the test looks for the exception
  // and not for a next program.
  EXPECT_THROW(Start("K03QRN", "K03QMN"), ProgramStopped);
}

}  // namespace
}  // namespace quillon
