/*
 * Runs command 71, which creates a company, and command 74, which changes a company's code, by
 * typing at their prompts and comparing the files on the simulated disk before and after. Both are
 * held to all or nothing: a refusal or a failed write must leave the files and the session's code
 * as they were, or the change must be complete. Lock files exist while a command works and have to
 * be gone afterwards, unless another user put them there.
 */
#include "support/program_test.h"

namespace quillon {
namespace {

using CreateCompany = ProgramTest;
using ChangeCode = ProgramTest;

TEST_F(CreateCompany, MakesTheNewCompanyTheSessions) {
  Run("71");
  EXPECT_EQ(Row(7), "                       Execution of command  71 creates a");
  // Typed in small letters but stored as capitals. The question that follows already offers Y, so
  // Enter alone agrees.
  Type("a-1234");
  EXPECT_THAT(Row(20), Shows("OK? (Y/N) Y"));
  Type("");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(session().company_code(), "A-1234");
  EXPECT_EQ(Books().config().installation, "Standard installation");
  EXPECT_EQ(Books().ledger().NameOf(LedgerGroup::kAccounts, 9999), "Income Transfer");
  EXPECT_FALSE(storage.Has("C:I-A-1234.LOK"));
}

TEST_F(CreateCompany, RefusalsWriteNothing) {
  Given(Acme());
  const auto before = storage.files('C');
  Run("71");
  // Wrong in turn are a leading digit, five characters, a blank, a code refused despite its six
  // letters, and path characters.
  for (const char* code : {"1ABCDE", "ABCDE", "ABC DE", "ZZZZZZ", "A/../B"}) {
    Type(code);
    Dismiss("Invalid Company Code");
  }
  Type("ACME01");
  Dismiss("Company ACME01 Already Exists");
  Type("NEWONE", "N");
  storage.SetFreeBytes('C', 11 * 1024);
  // Space is checked before the confirmation is asked, so no answer is typed here.
  Type("NEWONE");
  Dismiss("Disk Capacity Exceeded");
  Type(kF1);

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(storage.files('C'), before);
}

TEST_F(CreateCompany, ProvesADiskette) {
  block().system().set_drive_type('A', DriveType::kRemovable);
  session().set_data_drive('A');
  Run("71");
  EXPECT_THAT(Row(9), Shows("A  recently  formatted diskette is"));
  Type("NEWONE");
  Dismiss("Data Disk Not Ready");
  storage.Insert('A');
  storage.SetWriteProtected('A', true);
  // The code has to be typed again after each failure, and each attempt gets one obstacle further:
  // no diskette, then write protection, then too little space.
  Type("NEWONE");
  Dismiss("Data Disk Write Protected");
  storage.SetWriteProtected('A', false);
  storage.SetFreeBytes('A', 12'799);
  Type("NEWONE");
  Dismiss("Disk Capacity Exceeded");
  // Trying out the diskette must not leave a file behind.
  EXPECT_THAT(storage.files('A'), IsEmpty());
}

TEST_F(CreateCompany, LeavesOtherUsersLocksAlone) {
  storage.Put("C:I-ACME01.LOK", "");
  // A quarter past midnight, which the screen has to show as 12:15am and not 0:15.
  storage.Put("C:I-NEWONE.LOK", "", {2026, 12, 24, 0, 15, 0});
  Run("71");
  Type("NEWONE", "Y");
  EXPECT_THAT(Screen(), AllOf(Shows("locked on  12/24/26 at time"), Shows("12:15am.")));
  // The first F1 gives up waiting for the lock, the second leaves the command. Neither may remove
  // a lock.
  Type(kF1, kF1);

  EXPECT_TRUE(HasEnded());
  EXPECT_FALSE(storage.Has("C:I-NEWONE.CNF"));
  EXPECT_TRUE(storage.Has("C:I-NEWONE.LOK"));
  EXPECT_TRUE(storage.Has("C:I-ACME01.LOK"));
}

TEST_F(CreateCompany, FullDiskLeavesTheCodeFree) {
  const auto before = storage.files('C');
  Run("71");
  Type("NEWONE");
  // Space runs out after the check made on the code but before the Y, so the failure strikes while
  // files are being written, and those already there have to be removed.
  storage.SetFreeBytes('C', 900);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");

  EXPECT_EQ(session().company_code(), "ACME01");
  EXPECT_EQ(storage.files('C'), before);
}

TEST_F(ChangeCode, RenamesEveryFile) {
  Given(Acme().WithItem(7, {.on_hand = 4}));
  Run("74");
  // Anything but GO brings the question back, and small letters are accepted.
  Type("no", "go", "ACME01");
  Dismiss("Company Names Are the Same");
  Type("best02", "");

  EXPECT_EQ(session().company_code(), "BEST02");
  EXPECT_EQ(Books().items().Require(7).on_hand(), 4);
  EXPECT_THAT(drives().Find('C', "I-ACME01.*"), IsEmpty());
  EXPECT_FALSE(storage.Has("C:I-BEST02.LOK"));
}

TEST_F(ChangeCode, FailureRenamesEveryFileOrNone) {
  const auto files_of = [&](const std::string& code) {
    SimulatedStorage::Files files = DataFiles();
    std::erase_if(files, [&](const auto& file) { return !file.first.starts_with("I-" + code); });
    return files;
  };
  // Lets the nth storage operation fail, for nth = 1, 2 and so on, until a run ends without
  // reaching the fault. The first round has no earlier run to ask, hence the separate test for 1.
  for (int nth = 1; nth == 1 || storage.fault_struck(); ++nth) {
    // An earlier round may have finished the renaming, and its files would block this one.
    for (const auto& [name, bytes] : files_of("BEST02")) storage.Erase("C:" + name);
    session().set_company_code("ACME01");
    Given(Acme().WithItem(7));
    const auto before = files_of("ACME01");
    Run("74");
    storage.FailAt(nth);
    Type("GO", "BEST02", "Y");
    // Ends a program that still waits at an error message, so that the files can be examined.
    terminal().HangUp();
    const bool renamed = files_of("ACME01").empty();
    ASSERT_EQ(files_of(renamed ? "BEST02" : "ACME01").size(), before.size()) << nth;
    ASSERT_EQ(session().company_code(), renamed ? "BEST02" : "ACME01") << nth;
  }
}

TEST_F(ChangeCode, StrayFileOfTheNewCodeRenamesNothing) {
  Given(Acme());
  storage.Put("C:I-BEST02.PO", "stray");
  const auto before = storage.files('C');
  Run("74");
  Type("GO", "BEST02", "Y");
  // The old company stays locked while the message is on the screen; the comparison below shows
  // the lock released afterwards.
  EXPECT_TRUE(storage.Has("C:I-ACME01.LOK"));
  Dismiss("Company Code Already Exists");

  EXPECT_EQ(session().company_code(), "ACME01");
  EXPECT_EQ(storage.files('C'), before);
}

}  // namespace
}  // namespace quillon
