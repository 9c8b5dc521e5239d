/*
 * Covers the checks between typing "1" and the start of the queue runner. A refusal shows its
 * error, keeps the queue so that the operator can put the cause right, and leaves no lock file. A
 * run that passes ends the menu with the lock held and the entries waiting in the session. Where
 * disk, books or files change between two attempts, the change has to stand before the "1" that is
 * to meet it.
 */
#include "session/menu_test.h"

namespace quillon {
namespace {

class RunQueueChecks : public MenuTest {
 protected:
  // The books are written before the menu starts, so that it opens on a company that is already
  // there.
  void GivenAtMenu(const CompanyBuilder& company) {
    Given(company);
    OpenMenu();
  }

  void ExpectRefusal(std::string_view error, const std::string& queue_left) {
    Dismiss(error);
    EXPECT_EQ(QueueLine(), "Command Queue: " + queue_left);
    EXPECT_FALSE(IsLocked());
  }

  // Rewrites only the status file, with a different number of items per block, so that it no
  // longer agrees with the index on the disk.
  void MakeIndexOlder() {
    Status status = ReadStatusFile(drives(), company_id());
    status.items_per_block = 500;
    WriteStatusFile(drives(), company_id(), status);
    ExpectDamagedBooks();
  }
};

TEST_F(RunQueueChecks, HandsOverTheQueueAndTheLock) {
  GivenAtMenu(Acme().WithItem(7).WithVendor(3));
  Type("11", "25.1", "25.10", "32.1", "73.99", "1", "");

  EXPECT_TRUE(HasEnded());
  EXPECT_TRUE(IsLocked());
  // Each entry gets the menu its command belongs to: 1 for 11 and 25, 2 for 32, and 3 for 73.
  // Options stay in the order typed.
  EXPECT_EQ(session().queue().waiting(),
            (std::vector<QueueEntry>{{1, 11}, {1, 25, 1}, {1, 25, 10}, {2, 32, 1}, {3, 73, 99}}));
}

TEST_F(RunQueueChecks, WantsTheCompanyAndItsPassword) {
  OpenMenu();
  Type("14", "1");
  EXPECT_EQ(Row(13), Blanks(24) + "Either  change the data drive, or");
  ExpectRefusal("Incorrect Data Disk", "14");

  Given(Acme().WithPassword("SECRET"));
  // 74 is not queued but checks the password at once, so the refusal finds the queue empty.
  Type("2", "74");
  ExpectRefusal("Invalid Password", "Empty");
  // Command 4 asks for drive, company, password and two dates, and the empty answers keep what is
  // there. Five of the six letters are refused; the whole word is taken in small letters below.
  Type("14", "4", "", "", "SECRE", "", "", "1");
  ExpectRefusal("Invalid Password", "14");
  Type("4", "", "", "secret", "", "", "1");
  EXPECT_TRUE(HasEnded());
}

TEST_F(RunQueueChecks, ProvesTheDataDisk) {
  block().system().set_drive_type('A', DriveType::kRemovable);
  session().set_data_drive('A');
  OpenMenu();
  Type("14", "1");
  ExpectRefusal("Data Disk Not Ready", "14");
  storage.Insert('A');
  Given(Acme());
  // The protection comes after Given, which has to write the books to this disk first.
  storage.SetWriteProtected('A', true);
  Type("1");
  ExpectRefusal("Data Disk Write Protected", "14");

  storage.SetWriteProtected('A', false);
  storage.SetFreeBytes('A', 0);
  // A full disk brings only a warning. F1 goes back to the menu, and on the second attempt the
  // empty answer goes on with the run.
  Type("1", kF1, "1");
  EXPECT_THAT(Row(8), Shows("Data disk is nearly full."));
  Type("");
  EXPECT_TRUE(HasEnded());
}

TEST_F(RunQueueChecks, LockThatCannotBeCreatedRefusesTheRun) {
  GivenAtMenu(Acme());
  storage.SetWriteProtected('C', true);
  Type("14", "1");
  ExpectRefusal("Data Disk Write Protected", "14");
}

TEST_F(RunQueueChecks, OnlySomeCommandsRunWithoutAnAsOfDate) {
  // The reset takes away the as-of date together with the drive and the company, so those two are
  // set again and the date alone is missing.
  session().Reset(block().system());
  session().set_data_drive('C');
  session().set_company_code("ACME01");
  GivenAtMenu(Acme());
  Type("73.2", "33", "1");
  ExpectRefusal("As-of Date Has Not Been Set", "73.2,33");
  // 41 and 73.2 pass without a date, so it was 33 that held up the first queue. The "GO" answers
  // the checklist of 41.
  Type("2", "41", "GO", "73.2", "1", "");
  EXPECT_TRUE(HasEnded());
}

TEST_F(RunQueueChecks, IncompleteConfigurationAllowsOnlyMaintenance) {
  // Index 2 is the third of three departments; one missing overage account is enough to make the
  // configuration incomplete.
  GivenAtMenu(Acme().WithDepartments(3).With(
      [](Company& company) { company.mutable_config().overage_accounts[2] = 0; }));
  Type("14", "1");
  ExpectRefusal("No Company Configuration", "14");
  Type("2", "72", "1");
  EXPECT_TRUE(HasEnded());
}

TEST_F(RunQueueChecks, ListsTheCommandsThatHaveNothingToWorkOn) {
  GivenAtMenu(Acme().WithCustomer(12));
  // There is a customer but no item or vendor. 21 and 14 can run and are not listed, yet the
  // refusal keeps the whole queue, not just the part that could run.
  Type("13", "21", "14", "25.1", "26", "1", "");
  EXPECT_EQ(Row(16), Blanks(20) + "13 - Enter Invoice Register");
  EXPECT_EQ(Row(17), Blanks(20) + "25.1 - Print Inventory");
  EXPECT_EQ(Row(18), Blanks(20) + "26 - Print Mdse Purchased (Due Date)");
  ExpectRefusal("Inconsistent Commands", "13,21,14,25.1,26");

  Given(Acme().WithItem(7));
  Type("2", "26");
  // With 26 and 27 this makes 14 entries, more than rows 16 to 23 can list at once. The empty
  // answer goes on with the list, and by the time 27 stands in the last row, 26 has left the
  // screen.
  for (int i = 0; i < 12; ++i) Type("11");
  Type("27", "1", "");
  EXPECT_THAT(Screen(), Not(Shows("26 - ")));
  EXPECT_EQ(Row(23), Blanks(20) + "27 - Print Purchase Orders");
}

TEST_F(RunQueueChecks, ReportFileIsKeptUnlessTheOperatorSaysGo) {
  storage.Put("C:I-ACME01.RPT", "last month");
  GivenAtMenu(Acme());
  Type("6", "3", "33", "1", "no");
  EXPECT_EQ(TrimBlanks(Row(22)), "Press   F1");
  // An empty answer starts the run and leaves the old report in place; only "go" deletes it. F1
  // below returns to the menu with the queue kept.
  Type("");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(storage.Get("C:I-ACME01.RPT"), "last month");

  OpenMenu();
  Type("33", "1", kF1, "1", "go");
  EXPECT_TRUE(HasEnded());
  EXPECT_FALSE(storage.Has("C:I-ACME01.RPT"));
}

TEST_F(RunQueueChecks, DiskThatFailsAtTheReportFileRefusesTheRun) {
  GivenAtMenu(Acme());
  // The older index makes the run stop and ask, which gives the moment to take the disk out after
  // the first checks have passed.
  MakeIndexOlder();
  Type("6", "3", "33", "1");
  storage.Eject('C');
  Type("GO");
  Dismiss("Data Disk Not Ready");
  EXPECT_EQ(QueueLine(), "Command Queue: 33");
}

TEST_F(RunQueueChecks, OlderDataIsConvertedOnlyOnGo) {
  GivenAtMenu(Acme());
  MakeIndexOlder();
  // An empty answer and "no" change nothing, and F1 gives up the run and, unlike a refusal,
  // empties the queue.
  Type("14", "1", "", "no", kF1);
  EXPECT_EQ(QueueLine(), "Command Queue: Empty");
  Type("14", "1", "go");
  EXPECT_THAT(session().queue().waiting(), ElementsAre(QueueEntry{1, 14}));

  const std::string config = storage.Get("C:I-ACME01.CNF");
  // Cuts the first line of the configuration down to the bare name.
  storage.Put("C:I-ACME01.CNF", "Acme Supply" + config.substr(config.find('\r')));
  OpenMenu();
  Type("14", "16", "1", "go");
  // The conversion is queued as the single entry 2.99 in place of the 14 and 16 that were typed.
  EXPECT_THAT(session().queue().waiting(), ElementsAre(QueueEntry{2, 99}));
}

TEST_F(RunQueueChecks, DamagedStatusFileIsReportedAndUnlocks) {
  GivenAtMenu(Acme());
  // The file is spoiled after the menu has opened, so it is the run that meets it, and the lock
  // must be gone afterwards.
  storage.Put("C:I-ACME01.S", "junk");
  ExpectDamagedBooks();
  Type("14", "1");
  EXPECT_THAT(Screen(), AllOf(Shows("Terminal error"), Shows("C:I-ACME01.S")));
  EXPECT_FALSE(IsLocked());
}

// Create company is run without any check, so nothing may get into the queue behind it.
TEST_F(RunQueueChecks, RefusedCreateCompanyDoesNotStayQueued) {
  block().system().set_program_drive_type(DriveType::kRemovable);
  OpenMenu();
  // The file has to be there while the menu opens and be missing when 71 looks for the program
  // disk.
  storage.Erase("C:K03SYCNF.KVO");
  Type("71");
  ExpectRefusal("Incorrect Program Disk Installed", "Empty");
}

}  // namespace
}  // namespace quillon
