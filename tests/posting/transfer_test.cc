/*
 * Runs the transfer of posted journal entries to a general accounting or receivables company and
 * compares the stored bytes, the status counts and the messages. A test sets up the source with
 * Given, puts a target on a drive with Place, queues choice 51 (general accounting) or 52
 * (receivables) with Run, then answers the prompts with Type and Dismiss. The source keeps one
 * mark for each of the two targets, counting the journal records already dealt with, while the
 * target counts what it received in its status items. Drives, locks and faults can be changed
 * between two prompts.
 */
#include <set>

#include "editions/status.h"
#include "encoding/text.h"
#include "posting/trading.h"
#include "support/edition_builder.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using namespace std::string_literals;
using editions::Edition;
using enum JournalCode;

constexpr Date kDay = kTradingDay;

class Transfer : public ProgramTest {
 protected:
  static constexpr Option kToGeneral = Option::kTransferToGeneralAccounting;
  static constexpr Option kToReceivables = Option::kTransferToReceivables;

  // With every ledger record of the session's company but those numbered `lacking`.
  EditionBuilder General(const std::set<int>& lacking = {}) {
    EditionBuilder target(Edition::kGeneralAccounting);
    // The records come from the session's company, so Given has to run before General(). Numbers
    // in `lacking` are compared without regard to the group: {12, 30} drops customer 12 and vendor
    // 30, and would drop an account of either number too.
    for (const auto group :
         {LedgerGroup::kAccounts, LedgerGroup::kCustomers, LedgerGroup::kVendors}) {
      for (const LedgerRecord& record : Books().ledger().Records(group)) {
        if (!lacking.contains(record.number())) target.WithRecord(group, record);
      }
    }
    return target;
  }

  static EditionBuilder Receivables() {
    EditionBuilder target(Edition::kReceivables);
    // There is one income account and no customer here, which is enough for a source with a single
    // department.
    return target.WithAccount(kCash).WithAccount(kSalesTaxPayable).WithAccount(kSales);
  }

  CompanyId Place(const EditionBuilder& target, char drive = 'C') {
    // A drive other than C gets a disk of its own and counts as removable. A test that wants a
    // second fixed drive has to set the type again after this call.
    if (drive != 'C') {
      storage.Insert(drive);
      block().system().set_drive_type(drive, DriveType::kRemovable);
    }
    return target.Build(drives(), {drive, "ACME01"});
  }

  int Count(const CompanyId& target, int item) {
    return editions::EditionStatus(drives(), target).Count(item);
  }
};

// 261201 as a single, and 1000 as a double.
const std::string kDate = "\x40\x14\x7F\x92";
// Differs from kDate only in the top bit of the third byte, 7F against FF, which is the sign.
const std::string kNegativeDate = "\x40\x14\xFF\x92";
// Without the s suffix the leading zero byte would end the text, and the constant would be empty.
const std::string kDebit = "\0\0\0\0\0\0\x7A\x8A"s;
const std::string kCredit = "\0\0\0\0\0\0\xFA\x8A"s;

TEST_F(Transfer, GeneralAccountingGetsEveryEntry) {
  Given(Trading({kToGeneral}));
  const CompanyId target = Place(General().WithStatusItem(2, 41));
  Run("51");
  EXPECT_THAT(Row(0), Shows(" 2.51"));
  EXPECT_EQ(Row(1), Blanks(23) + "I/C - Transfer to G/A: (C) ACME01");
  EXPECT_EQ(Row(12), Blanks(28) + "G/A Data  Drive:  C");
  EXPECT_EQ(Row(14), Blanks(28) + "G/A Company Name: ACME01");
  Type("", "", "y");

  EXPECT_TRUE(HasEnded());
  const std::string links(4, '\0');
  // The receipt has no reference, so eight blanks take its place. The breakage entry does not keep
  // its own number 1: the target's status item 2 stood at 41, so the entry goes out as 42 and the
  // item moves on to 42.
  EXPECT_EQ(storage.Get("C:G-ACME01.J"),
            "\3" + kNegativeDate + "501     \0\0\0\0"s +      //
                "\x81\xA1\x0F\x0C\0"s + kCredit + links +     //
                "\2" + kNegativeDate + "        \0\0\0\0"s +  //
                "\x81\x4C\x04\x0C\0"s + kCredit + links +     //
                "\4" + kDate + "P7      \0\0\0\0"s +          //
                "\x81\xB0\x04\x1E\0"s + kDebit + links +      //
                "\6" + kDate + "42      \1\0\1\0"s +          //
                "\x81\x35\x21\0\0"s + kDebit + links +        //
                "\x82\xB0\x04\0\0"s + kCredit + links +       //
                "\0Breakage        "s);
  // Item 7 counts records (2 + 2 + 2 + 4 = 10), item 8 the lines of the entries (1 + 1 + 1 + 2 =
  // 5) and item 9 the entries themselves (4).
  EXPECT_THAT((std::vector{Count(target, 2), Count(target, 6), Count(target, 7), Count(target, 8),
                           Count(target, 9)}),
              ElementsAre(42, 1, 10, 5, 4));
  EXPECT_EQ(Books().status().transferred_to_general_accounting, 10);
  EXPECT_EQ(Books().status().transferred_to_receivables, 0);
  EXPECT_FALSE(storage.Has("C:G-ACME01.LOK"));
}

TEST_F(Transfer, ReceivablesGetsInvoicesAndReceipts) {
  Given(Trading({kToReceivables}));
  Place(Receivables().WithInvoiceIndex());
  Run("52");
  Type("", "", "Y");

  // Both entries have a line of -1000 in the source, but only the invoice arrives as kCredit. The
  // receipt changes sign and arrives as kDebit, with "I/C 12" in place of its empty reference.
  EXPECT_EQ(storage.Get("C:A-ACME01.J"), "\2" + kNegativeDate + "\0\0\0\1\1\x0C\0"s +
                                             "501     \xA1\x0F" + kCredit + Blanks(10) + "\3" +
                                             kNegativeDate + "\0\0\0\1\1\x0C\0"s +
                                             "I/C 12  \xF2\x03" + kDebit + Blanks(10));
  EXPECT_EQ(storage.Get("C:A-ACME01.CI"), "501     \x0C\0"s);
  // The mark moves past all 10 records although only the invoice and the receipt were sent. The
  // purchase and the breakage entry are passed over, not left for a later run.
  EXPECT_EQ(Books().status().transferred_to_receivables, 10);
  EXPECT_EQ(Books().status().transferred_to_general_accounting, 0);
}

TEST_F(Transfer, WhatOtherEditionsTakeIsNeitherCheckedNorSent) {
  JournalEntry count = {kGeneralJournal, kDay, "2", {20, {kShrink, 0, Cents{5}}}};
  // Twenty lines of 5 balance this one of -100, which makes 21 lines in a single entry.
  count.lines.push_back({kInventory, 0, Cents{-100}});
  Given(Trading({kToGeneral, kToReceivables, Option::kTransferToPayables}, {count}));
  // Customer 12 and vendor 30 are missing from the target, yet no message comes up, because the
  // entries that name them go to the other editions. What remains is the breakage entry with 2
  // lines and the count with 21.
  const CompanyId target = Place(General({12, 30}));
  Run("51");
  Type("", "", "Y");

  EXPECT_EQ(Count(target, 8), 2 + 21);
  EXPECT_EQ(Count(target, 9), 2);
}

TEST_F(Transfer, GoesOnFromTheLastRunAndRepeatsOnlyOnGo) {
  Given(Trading({kToGeneral}).With([](Company& books) {
    // Six records are the first three entries, so the run has just the last one, of 4 records, to
    // send.
    books.mutable_status().transferred_to_general_accounting = 6;
  }));
  const CompanyId target = Place(General());
  Run("51", "51", "51");
  Type("", "", "Y");
  EXPECT_EQ(Count(target, 7), 4);
  EXPECT_EQ(Row(9), Blanks(22) + "(C) ACME01 have already been transferred");
  Type("no", "", kBack, kF2);
  EXPECT_EQ(Count(target, 7), 4);
  // The answers before this one left the count at 4. Now go sends the whole journal again, not
  // just the rest: 4 + 10 = 14.
  Type("go", "", "", "Y");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(Count(target, 7), 14);
}

TEST_F(Transfer, EndOfPeriodWaitsForIt) {
  Given(Trading({kToGeneral}));
  Place(General());
  Run("41");
  Dismiss("Must Execute Transfer to G/A");
  Run("51");
  Type("", "", "Y");

  // With the transfer done, 2.41 raises no message: the session ends with nothing to dismiss, and
  // K03CLS, which is named to Start, is not among the programs run.
  session().queue().set_waiting(std::vector<QueueEntry>{{2, 41}});
  Start("K03QRN", "K03CLS");
  EXPECT_TRUE(HasEnded()) << Screen();
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN"));
}

TEST_F(Transfer, NeedsTheOptionAndPostedEntries) {
  Given(Acme().WithOption(kToGeneral));
  // The company has the option for 51 alone. So 52 stops at the missing option, while 51 gets past
  // that check and stops at the empty journal.
  Run("52", "51");
  EXPECT_EQ(Row(4), Blanks(22) + "Company  (C) ACME01 is not configured");
  Dismiss("Not Configured for Transfer");
  Dismiss("No I/C Journal Data");
  Given(Trading({kToGeneral}).With([](Company& books) {
    books.mutable_status().posting = Posting::kUnposted;
  }));
  Run("51");
  Dismiss("Data Not Posted");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Transfer, ListsTheMissingAccountsAndWritesNothing) {
  Given(Trading({kToGeneral}));
  Place(General({kCash, 30}).WithControlAccounts(0, 0));
  // Taken after Place, so it holds source and target alike. Equal files at the end mean that
  // neither the target's journal nor the source's mark was touched.
  const auto before = storage.files('C');
  Run("51");
  Type("", "", "Y");
  // Each gap gets a message of its own before the total. A control account set to 0 counts as
  // missing, like a record that is not on file.
  for (const char* account : {"1010 Cash", "0 Accounts Payable Control Account",
                              "0 Accounts Receivable Control Account", "30 Vendor 30"}) {
    EXPECT_EQ(Row(10), Blanks(24) + account);
    Dismiss("Missing G/A Account");
  }
  EXPECT_EQ(Row(4), Blanks(22) + "The scan identified a total of   4");
  Dismiss("Missing G/A Accounts");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(storage.files('C'), before);
}

TEST_F(Transfer, ReceivablesNeedsEachDepartmentsIncomeAccount) {
  // The invoice posts to kSales, so no entry uses account 4002. It is asked for because the
  // company has a second department.
  Given(Trading({kToReceivables}).WithDepartments(2));
  Place(Receivables());
  Run("52");
  Type("", "", "Y");
  EXPECT_EQ(Row(10), Blanks(24) + "4002 Sales 2");
  Dismiss("Missing A/R Account");
  Dismiss("Missing A/R Accounts");
  EXPECT_EQ(Books().status().transferred_to_receivables, 0);
}

TEST_F(Transfer, MakesSureOfTheDriveTheCodeAndTheDisk) {
  Given(Trading({kToGeneral}));
  const CompanyId target = Place(General(), 'A');
  Run("51");
  Type("1");
  Dismiss("Invalid Data Drive");
  Type(kBack, "z");
  Dismiss("Drive Z Not in System");
  for (const char* code : {"12ABCD", "AB", "A/../B", "ACME0?"}) {
    // The drive is asked for again after each refused code, hence the "a" in every round.
    Type("a", code);
    Dismiss("Invalid Company Code");
  }
  Type("", "", "other1", "maybe", "N", "", "Y");
  EXPECT_THAT(Row(10), Shows("Insert your G/A data disk in drive A."));
  Type("");
  // The code other1 is well formed, but the disk in drive A holds ACME01 alone.
  Dismiss("Incorrect G/A Data");
  storage.SetWriteProtected('A', true);
  Type("", "ACME01", "Y", kF1, "", "", "Y", "");
  Dismiss("Data Disk Write Protected");
  storage.SetWriteProtected('A', false);
  Type("", "", "Y", "");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(Count(target, 7), 10);
}

TEST_F(Transfer, WaitsForALockedTarget) {
  Given(Trading({kToGeneral}));
  const CompanyId target = Place(General());
  storage.Put("C:G-ACME01.LOK", "");
  Run("51");
  Type("", "", "Y");
  EXPECT_THAT(Row(6), Shows("General Accounting data for ACME01 cannot  be"));
  Type(kF1, kF1);
  // The lock was not made by this run, so giving up must leave it in place.
  EXPECT_TRUE(storage.Has("C:G-ACME01.LOK"));
  EXPECT_EQ(Count(target, 7), 0);

  Run("51");
  Type("", "", "Y");
  // Erased while the prompt is still up, so the empty answer that follows finds the target free
  // and the run goes on.
  storage.Erase("C:G-ACME01.LOK");
  Type("");
  EXPECT_EQ(Count(target, 7), 10);
}

TEST_F(Transfer, EntryOfAnotherKindIsRefusedWithAllTheOthers) {
  Given(Trading({kToGeneral}, {{kCashDisbursements, kDay, "9", {{kPayables, 30, Cents{5}}}}}));
  Place(General());
  const auto before = storage.files('C');
  // The second 51 shows that the refusal also empties the queue: one message is dismissed, and the
  // session has ended.
  Run("51", "51");
  Type("", "", "Y");
  Dismiss("CD Entry Cannot Be Transferred");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(storage.files('C'), before);
}

TEST_F(Transfer, FailureAtAnyPointLeavesBothCompaniesInStep) {
  int failures = 0;
  // Each round lets a later storage operation fail, until nth lies beyond the last one and the
  // transfer succeeds. The test for nth == 1 is needed because no fault has struck before the
  // first round.
  for (int nth = 1; nth == 1 || storage.fault_struck(); ++nth) {
    SCOPED_TRACE(nth);
    Given(Trading({kToGeneral}));
    const CompanyId target = Place(General(), 'D');
    // Undoes the removable type set by Place, so no disk prompt comes between the answers.
    block().system().set_drive_type('D', DriveType::kFixed);
    Run("51");
    Type("D", "");
    // Armed just before the final Y, so that setting up and reading the prompts do not use up the
    // count.
    storage.FailAt(nth);
    Type("Y");
    const bool failed = !HasEnded();
    if (failed) Dismiss("Disk Capacity Exceeded");
    failures += failed;

    EXPECT_EQ(Count(target, 7), failed ? 0 : 10);
    EXPECT_EQ(Books().status().transferred_to_general_accounting, failed ? 0 : 10);
    EXPECT_FALSE(failed && storage.Has("D:G-ACME01.LOK"));
  }
  // Keeps the loop from passing without having tested anything, as it would if the first round
  // already succeeded.
  EXPECT_GT(failures, 3);
}

TEST_F(Transfer, AsksForTheProgramDiskBack) {
  storage.Insert('B');
  session().set_data_drive('B');
  Given(Trading({kToGeneral}));
  // The target is built on D only to have a disk at hand. It is moved into C below, in exchange
  // for the program disk, while the source's books stay on B.
  Place(General(), 'D');
  block().system().set_program_drive_type(DriveType::kRemovable);
  session().queue().set_current({2, 51});
  Start("K03XMT", "K03QRN");
  Type("", "", "Y");
  EXPECT_EQ(Row(15), Blanks(15) + "(2) Insert the G/A data  disk into drive C.");
  const auto programs = storage.Eject('C');
  storage.Insert('C', storage.Eject('D'));
  Type("", "");
  EXPECT_EQ(Row(5), Blanks(22) + "drive C and insert the I/C Posting disk.");
  // The lock has to be gone before the operator is told to take the target's disk out, since it
  // could not be erased afterwards.
  EXPECT_FALSE(storage.Has("C:G-ACME01.LOK"));
  storage.Insert('C', programs);
  Type("");

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(Books().status().transferred_to_general_accounting, 10);
}

}  // namespace
}  // namespace quillon
