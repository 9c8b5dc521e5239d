/*
 * Types at the edition menu and checks what it shows, queues or refuses. OpenMenu starts K03QMN
 * and ends the run where K03QRN would start, so these tests stop short of running a queued
 * command. Each Type call goes on from the screen the last one left, and a refusal has to be
 * dismissed before the next entry, so the order of the lines matters. The fallback menu tests
 * first remove K99MENU.EXE and then follow the requests that are left for the shell.
 */
#include "session/edition_menu/company_entry.h"
#include "session/menu_test.h"

namespace quillon {
namespace {

class EditionMenu : public MenuTest {
 protected:
  EditionMenu() { OpenMenu(); }
};

TEST_F(EditionMenu, ChangingTheMenuLeavesNothingOfTheLast) {
  EXPECT_EQ(Slice(Row(20), 45, 35), "29 Print Daily Invoices           \xB3");
  Type("5");
  EXPECT_EQ(Slice(Row(3), 48, 18), " Menu 2 - Posting ");
  EXPECT_EQ(Slice(Row(13), 45, 18), "51 Transfer to G/A");
  // The menu before had its line for command 29 in this row, and the new one has nothing to write
  // over it.
  EXPECT_EQ(Row(20), "\xB3" + Blanks(78) + "\xB3");

  // Option 0, typed as "500" or "5.0", goes on to the following menu, from 2 to 3 and from 3 round
  // to 1. Options 2 and 3 name the menu itself.
  for (const auto& [typed, menu] : {std::pair{"500", 3}, {"5.0", 1}, {"5.3", 3}, {"5.2", 2}}) {
    Type(typed);
    EXPECT_EQ(session().menu(), menu) << typed;
  }
}

TEST_F(EditionMenu, RefusesWhatIsNoCommand) {
  // Several of these come close to real commands: 11 with a leading zero, a sign or an option it
  // does not have, 25.10 without its point, and options one past the last, such as 25.15, 32.12
  // and 73.6.
  for (const char* typed :
       {"0", "7", "17", "99", "1.5", "011", ".11", "0.11", "0.01", "11-", "11.1", "25.0", "25.05",
        "25.15", "2510", "32.12", "34.10", "73.6", "5.4"}) {
    SCOPED_TRACE(typed);
    Type(typed);
    Dismiss("Invalid Command");
  }
  // None of these keys queues anything, and "1" has nothing to run while the queue is empty.
  Type("", kBack, kF1, "1");
  EXPECT_EQ(QueueLine(), "Command Queue: Empty");
}

TEST_F(EditionMenu, FullQueueWrapsAndTakesNoMore) {
  // Thirteen entries and the 73.99 below fill the queue, which holds 14. Nine fit on the first
  // line and the other five wrap to the next.
  for (int i = 0; i < 13; ++i) Type("25.10");
  Type("73");
  Type("99", "1");
  Dismiss("Command Queue Full");
  // 17 is no command at all, yet the full queue is reported, so that check comes before the one
  // for a valid command.
  Type(kF1, "17");
  Dismiss("Command Queue Full");
  EXPECT_EQ(QueueLine(), "Command Queue: 25.10,25.10,25.10,25.10,25.10,25.10,25.10,25.10,25.10,");
  EXPECT_EQ(Slice(Row(22), 22, 30), "25.10,25.10,25.10,25.10,73.99 ");

  Type("2");
  EXPECT_EQ(QueueLine(), "Command Queue: Empty");
  EXPECT_EQ(Inside(22), "");
}

TEST_F(EditionMenu, NothingFollowsEditAccounts) {
  Type("72");
  for (const char* typed : {"11", "25", "41", "72"}) {
    Type(typed);
    Dismiss("Command 72 Must Be Last in Queue");
  }
  Type("71");
  Dismiss("Invalid Command-Queue Not Empty");
  // Erasing the queue with "2" also lifts the rule that 72 must be last.
  Type("2", "11");
  EXPECT_EQ(QueueLine(), "Command Queue: 11");
}

TEST_F(EditionMenu, SubMenuQueuesAndErasesOnlyItsOwnOptions) {
  Type("25.3", "32.10", "14", "25", "10", "", "1");
  EXPECT_EQ(TrimBlanks(Row(20)), "Option Queue: 3,10,1");
  for (const char* typed : {"99", "00", "15"}) {
    Type(typed);
    Dismiss("Invalid Option");
  }
  // This erases 3, 10 and 1 of command 25, including the 25.3 that was queued from the main menu.
  // 32.10 and 14 stay in their order, and the new 25.14 goes behind them.
  Type("0");
  EXPECT_EQ(TrimBlanks(Row(20)), "Option Queue: Empty");
  Type("14", kF1);
  EXPECT_EQ(QueueLine(), "Command Queue: 32.10,14,25.14");

  Type("2", "32");
  EXPECT_EQ(Row(15), Blanks(23) + "10   Print I/C Income Statement Department  0");
  EXPECT_EQ(Row(17), Blanks(23) + "99   Print I/C Income Statement All");
  // The limit of 14 holds for options as well, so the fifteenth is refused.
  for (int i = 0; i < 15; ++i) Type("11");
  Dismiss("Option Queue Full");
}

TEST_F(EditionMenu, ChecklistQueuesOnlyOnGo) {
  // Neither an empty answer nor "no" queues 42, and F1 leaves the checklist. Only the 52 that is
  // answered with "go" appears in the queue at the end.
  Type("42", "", "no");
  EXPECT_EQ(Row(15), Blanks(21) + "6. Execute End-Of-Period");
  Type(kF1, "52");
  EXPECT_THAT(Screen(), AllOf(Shows(" 2.52"), Shows("`Transfer'"), Not(Shows("4. Execute"))));
  Type("go");
  EXPECT_EQ(QueueLine(), "Command Queue: 52");
}

TEST_F(EditionMenu, TakesCompanyPasswordAndDates) {
  block().system().set_drive_type('D', DriveType::kFixed);
  Type("4", "1");
  Dismiss("Invalid Data Drive");
  Type("e");
  Dismiss("Drive E Not in System");
  Type("d", "ZZZZZZ");
  Dismiss("Invalid Company Code");
  Type("best-2", Keys("abcd"));
  EXPECT_EQ(Slice(Row(13), 23, 6), "ZZZZ  ");
  Type("", "01/01/79");
  Dismiss("Invalid As-of Date");
  // kBack returns from the as-of date to the password, and the empty answer leaves that as it was.
  // Dates are taken with hyphens or without separators and shown as 01/02/27.
  Type(kBack, "", "1-2-27", "MM/DD/YY");
  Dismiss("Invalid Today's Date");
  Type("010327");

  EXPECT_EQ(company_id().display(), "(D) BEST-2");
  EXPECT_EQ(session().password(), "@@@@ZZ");
  EXPECT_EQ(Slice(Row(14), 23, 8), "01/02/27");
  EXPECT_EQ(session().today(), Date(1, 3, 27));
}

// The two-digit year 80 is the earliest and 79 is refused, while 26 and 0 belong to the century
// after. Year 0 is therefore 2000, a leap year that has a February 29, and 85 is not.
TEST(MenuDate, IsInTheCalendarFrom1980On) {
  using edition_menu::CheckMenuDate;
  EXPECT_EQ(CheckMenuDate("1/2/86"), Date(1, 2, 86));
  EXPECT_EQ(CheckMenuDate("123126"), Date(12, 31, 26));
  EXPECT_EQ(CheckMenuDate("2-29-0"), Date(2, 29, 0));
  EXPECT_EQ(CheckMenuDate("01/01/80"), Date(1, 1, 80));
  for (const char* text : {"02/29/85", "13/01/86", "12/31/79", "12312026", "1/2/", "12/186", ""}) {
    EXPECT_EQ(CheckMenuDate(text), std::nullopt) << text;
  }
}

class FallbackMenu : public MenuTest {
 protected:
  // The file has to be gone before the edition menu is left, because its absence is what brings up
  // the fallback menu.
  FallbackMenu() { storage.Erase("C:K99MENU.EXE"); }
};

TEST_F(FallbackMenu, ComesBackWithTheQueueOrLeaves) {
  OpenMenu();
  Type("14", "3", "8");
  Dismiss("Invalid Option Number");
  Type("7");
  EXPECT_EQ(Inside(16), "drive C  with  the Start-up disk.");
  Type(kBack);
  EXPECT_EQ(Inside(22), "");
  Type("7", "", "2", kF1);
  // Going out to the fallback menu and coming back must not lose what was queued before.
  EXPECT_EQ(QueueLine(), "Command Queue: 14");

  Type("3", "1", "N", "1", "", "Y");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(block().shell_request().mode, ShellRequest::Mode::kExit);
}

TEST_F(FallbackMenu, WaitsForTheExportDiskette) {
  storage.Erase("C:K99DIF.EXE");
  Start("K03QMN", "K99DIF");
  Type("3", "4", "");
  EXPECT_EQ(Inside(2), "Master Menu");
  // An empty file is enough here, since the menu waits only for the program to be present.
  storage.Put("C:K99DIF.EXE", "");
  Type("4", "");
  EXPECT_EQ(block().shell_request(), (ShellRequest{ShellRequest::Mode::kStart, "K99DIF.EXE", " "}));
  EXPECT_EQ(block().export_kind(), ExportKind::kPendrel);

  Start("K03QMN", "KVOFORM");
  Type("3", "6", "");
  EXPECT_EQ(block().shell_request(),
            (ShellRequest{ShellRequest::Mode::kStartWithWords, "KVOFORM.EXE", " ", {100, 0, 0}}));
}

}  // namespace
}  // namespace quillon
