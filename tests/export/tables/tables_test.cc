/*
 * Runs the export program K99DIF against a simulated terminal and drives, then checks the screens,
 * the files it leaves and the program it asks for next. A test sets up the company files, opens
 * the program with an export kind in the shared block and types answers in screen order: source
 * drive, company code, target drive, then option and password. The state of the screen carries
 * over from one Type to the next, so the order of the calls matters. Many tests also check that
 * the lock file is gone after success, refusal or failure.
 */
#include <cstdlib>
#include <fstream>

#include "encoding/text.h"
#include "export/corvane_transfer.h"
#include "support/edition_builder.h"
#include "support/program_test.h"
#include "support/temporary_folder.h"

namespace quillon {
namespace {

using enum editions::Edition;

// The three address lines of a customer or vendor of this edition's ledger that has none.
std::string NoAddress() { return "," + Blanks(30) + "," + Blanks(30) + "," + Blanks(30); }

// Adds the ways into the export program and a few ready-made companies to the general program
// test.
class ExportTables : public ProgramTest {
 protected:
  // The kind must be in the block before the start, as the program takes it from there. The second
  // argument names the program at which the run ends.
  void StartFor(ExportKind kind, const std::string& until = "K99MENU") {
    block().set_export_kind(kind);
    Start("K99DIF", until);
  }

  void OpenMenuFor(ExportKind kind, const char* target = "") {
    // A Corvane export goes on to K99CVN when its file is ready, while the other kinds end at the
    // menu program.
    StartFor(kind, kind == ExportKind::kCorvane ? "K99CVN" : "K99MENU");
    // An empty answer accepts the drive already shown; the code is typed in small letters and must
    // be taken as ACME01.
    Type("", "acme01", target);
  }

  void GivenEdition(const EditionBuilder& edition) { edition.Build(drives(), company_id()); }
  void GivenAnn() { Given(Acme().WithCustomer(12, "Ann, Inc")); }

  // The drive must be known to both the block and the storage; with only one of them the program
  // and the disk would disagree about it.
  void AddDiskette(char drive) {
    block().system().set_drive_type(drive, DriveType::kRemovable);
    storage.Insert(drive);
  }

  bool IsOnFirstScreen() { return Row(20).find("Enter source data drive") != std::string::npos; }
};

TEST_F(ExportTables, BuildsADifFile) {
  GivenAnn();
  StartFor(ExportKind::kDif);
  EXPECT_EQ(Row(1), "                               Build Data For DIF");
  EXPECT_EQ(Row(14), "                 Company Code                ZZZZZZ");
  EXPECT_EQ(Row(15), "                 Drive to build DIF file     C");
  Type("", "acme01", "");
  EXPECT_THAT(Row(2), Shows("Company Code: (C) ACME01"));
  EXPECT_EQ(Row(9), "                            1   I/C-Customer Ledger");
  Type("1", "");

  // After the export the menu is back with its result line, and the lock taken for the export is
  // gone.
  EXPECT_EQ(Row(20), "                      Customer Ledger Data is now in file C:I-ACME01.DCL");
  EXPECT_EQ(Row(17), "                     Enter option number or press  F1");
  EXPECT_EQ(Row(24), "");
  EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));
  std::string expected;
  // The bar stands for a line end here, since DIF lines hold commas themselves. Text keeps its
  // comma in this format, "Ann, Inc", where the row files put a blank.
  for (const std::string& line :
       Split(R"(TABLE|0,1|I/C-Customer Ledger|TUPLES|0,1|""|VECTORS|0,5|""|)"
             R"(LABEL|1,0|"Customer Name"|LABEL|2,0|"Address L1"|LABEL|3,0|"Address L2"|)"
             R"(LABEL|4,0|"Address L3"|LABEL|5,0|"Customer Number"|DATA|0,0|""|)"
             "-1,0|BOT|1,0|Ann, Inc|1,0|" +
                 Blanks(30) + "|1,0|" + Blanks(30) + "|1,0|" + Blanks(30) + "|0,12|V|-1,0|EOD",
             '|')) {
    expected += line + "\r\n";
  }
  EXPECT_EQ(storage.Get("C:I-ACME01.DCL"), expected);

  // The first F1 leaves the menu for the first screen and the second leaves the program.
  Type(kF1, kF1);
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(block().shell_request().program, "K99MENU.EXE");
}

TEST_F(ExportTables, ASpreadsheetReadsTheDifFile) {
  GivenEdition(EditionBuilder(kGeneralAccounting)
                   .WithRecord(LedgerGroup::kAccounts, {.class_or_address = 1,
                                                        .key = KeyOf(1010),
                                                        .name = "Cash",
                                                        .current = Cents{-5},
                                                        .forward = Cents{123456789}})
                   .WithAccount(4001, "Sales, north"));
  OpenMenuFor(ExportKind::kDif);
  Type("1", "");

  const TemporaryFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command below reads it.
  std::ofstream(folder.path() / "in.dif", std::ios::binary) << storage.Get("C:G-ACME01.DGL");
  // Needs ssconvert on the machine. HOME=. keeps its settings inside the temporary folder, and
  // LC_ALL=C fixes the decimal point whatever the user's locale.
  const std::string command = "cd '" + folder.path().string() +
                              "' && HOME=. LC_ALL=C ssconvert -I Gnumeric_dif:dif in.dif out.csv";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ContentsOf(folder.path() / "out.csv"),
            "Cash,1234567.89,-0.05,1234567.84,1010,0,11,1\n"
            "\"Sales, north\",0,0,0,4001,1,41,1\n");
}

TEST_F(ExportTables, TheBestEditionSuppliesEachLedger) {
  // Reads the menu as it stands and only then goes back and enters it again. The options are
  // settled on entry, so each call returns the list from before the latest editions were added.
  const auto listed = [&] {
    std::string options;
    for (int row = 9; row < 15; ++row) options += Slice(Row(row), 32, 5);
    Type(kBack, "", "", "");
    return options;
  };
  GivenAnn();
  OpenMenuFor(ExportKind::kDif);
  GivenEdition(EditionBuilder(kGeneralAccounting));
  // General Accounting is already on the drive, but this menu was opened before it, so only
  // Inventory Control is listed. The next call shows the first five options with General
  // Accounting, and the last shows the more specialized editions taking over customers, employees
  // and vendors.
  EXPECT_EQ(listed(), "I/C-CI/C-II/C-V");
  for (const auto edition : {kReceivables, kJobCost, kPayroll, kPayables}) {
    GivenEdition(EditionBuilder(edition));
  }
  EXPECT_EQ(listed(), "G/A-GG/A-CI/C-IG/A-EG/A-V");
  EXPECT_EQ(listed(), "G/A-GA/R-CI/C-IJ/C-JP/R-EA/P-V");
}

TEST_F(ExportTables, RefusesWhatIsNotThere) {
  GivenAnn();
  AddDiskette('A');
  storage.SetWriteProtected('A', true);
  // While this file exists the program reports that the company does not exist on drive C. It is
  // erased further down, and the same code is then accepted.
  storage.Put("C:I-ACME01.I1", "");
  StartFor(ExportKind::kDif);
  Type("7");
  Dismiss("Invalid Drive");
  Type("b");
  Dismiss("Drive B Not In System");
  Type("a", "");
  Dismiss("Invalid Company Code");
  Type("ACME01");
  Dismiss("Source Data Disk Write Protected");
  Type(kBack, kBack, "C", kF1, "ACME01");
  Dismiss("Company ACME01 Does Not Exist On Drive C");
  storage.Erase("C:I-ACME01.I1");
  Type("ACME01", "");
  // The menu has three options here, so 4 is the first number past its end.
  for (const char* option : {"", "0", "4"}) {
    Type(option);
    Dismiss("Invalid Option Number");
  }
  // The company has customers but no items, so the option is valid and yet there is nothing to
  // export; neither an output file nor a lock may stay behind.
  Type("2", "");
  Dismiss("No Ledger Records");
  EXPECT_FALSE(storage.Has("C:I-ACME01.DIL"));
  EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));
}

TEST_F(ExportTables, EachEditionAsksForItsOwnPassword) {
  Given(Acme().WithPassword("SECRET").WithCustomer(12));
  GivenEdition(EditionBuilder(kPayables).WithVendor({.number = 7}));
  storage.Put("C:APACME01.CNF", "Acme");
  OpenMenuFor(ExportKind::kPendrel);
  Type("1", "");
  Dismiss("Invalid Password");
  // Going back after a wrong password must also give up the lock and clear the password line.
  Type(kBack);
  EXPECT_EQ(Row(18), "");
  EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));
  // The empty answer keeps option 1. Keys sends the letters without Enter, so the row can be
  // checked while the password is being typed: it shows none of it. Small letters match SECRET.
  Type("", Keys("secret"));
  EXPECT_EQ(Row(18), "                     Enter password");
  Type("");
  EXPECT_EQ(storage.Get("C:I-ACME01.PCL"), "Customer 12" + NoAddress() + ",12\r\n\x1A");

  // Option 3 comes from Payables, whose configuration is too short to read. The program must stop
  // before it asks for a password and must release that edition's own lock.
  Type("3");
  Dismiss("Unable To Read C:APACME01.CNF");
  EXPECT_THAT(Screen(), Not(Shows("Enter password")));
  EXPECT_FALSE(storage.Has("C:APACME01.LOK"));
}

TEST_F(ExportTables, LeavesAnotherUsersLock) {
  GivenAnn();
  // This lock was there before the program started, so leaving the notice, the menu and the
  // program must not remove it.
  storage.Put("C:I-ACME01.LOK", "");
  OpenMenuFor(ExportKind::kDif);
  Type("1");
  EXPECT_THAT(Screen(), Shows("Inventory Control data for ACME01 cannot  be"));
  Type(kF1);
  EXPECT_THAT(Screen(), AllOf(Shows("1   I/C-Customer Ledger"), Not(Shows("Enter password"))));
  Type(kF1, kF1);
  EXPECT_TRUE(storage.Has("C:I-ACME01.LOK"));
}

TEST_F(ExportTables, JobsCountTheirRowsAndStayTheDefault) {
  GivenEdition(EditionBuilder(kJobCost).WithJob({.code = "J1", .details = {{"A"}, {"B"}, {"C"}}}));
  OpenMenuFor(ExportKind::kDif);
  Type("1", "");
  // One job gives three rows, one for each detail, so the count is of rows and not of jobs.
  EXPECT_THAT(storage.Get("C:J-ACME01.DJL"), Shows("TUPLES\r\n0,    3\r\n"));
  // Option 1 is still offered as the default after the export; the customer export above leaves
  // this place empty.
  EXPECT_EQ(Row(17).substr(56), "1");
}

TEST_F(ExportTables, ReplacesAFileOnlyOnGo) {
  GivenAnn();
  storage.Put("C:I-ACME01.PCL", "old");
  OpenMenuFor(ExportKind::kPendrel);
  Type("1", "");
  EXPECT_EQ(Row(10), "                       Customer Ledger for  company  ACME01");
  // Only "go" replaces the file. After "no" and a step back, the old content must be untouched.
  Type("no", "", kBack);
  EXPECT_EQ(storage.Get("C:I-ACME01.PCL"), "old");
  Type("", "", "go");
  EXPECT_EQ(storage.Get("C:I-ACME01.PCL"), "Ann  Inc" + NoAddress() + ",12\r\n\x1A");
}

TEST_F(ExportTables, ProvesTheTargetDiskette) {
  GivenAnn();
  AddDiskette('A');
  storage.SetWriteProtected('A', true);
  OpenMenuFor(ExportKind::kDif, "A");
  // F1 at the request for the diskette returns to the menu, and the two empty answers lead to the
  // same request again.
  Type("1", "", kF1, "", "");
  EXPECT_EQ(Row(11), "                  want to create this file is in drive A.");
  Type("");
  Dismiss("Disk Write Protected");
  storage.Eject('A');
  Type("");
  Dismiss("Error Condition in Drive A");
  // Inserting puts in a diskette without write protection, so the next try succeeds without
  // choosing the option again.
  storage.Insert('A');
  Type("");
  EXPECT_TRUE(storage.Has("A:I-ACME01.DCL"));
}

TEST_F(ExportTables, AFailedWriteChangesNothingAndStartsAgain) {
  GivenAnn();
  const std::string either = "Disk Capacity Exceeded or Unable To Write To Drive C";
  for (const char* old : {"C:I-ACME01.DCL", "C:I-ACME01.PCL", "C:I-ACME01.FCL"}) {
    storage.Put(old, "old");
  }
  // Taken after the old files are in place, so the comparison covers the whole drive: old
  // contents, half-written files and locks alike.
  const auto before = storage.files('C');
  for (const ExportKind kind : {ExportKind::kDif, ExportKind::kPendrel, ExportKind::kCorvane}) {
    OpenMenuFor(kind);
    Type("1", "");
    // Set just before the confirmation, so that the failure hits the writing of the new file and
    // not the earlier steps.
    storage.FailAt(1);
    Type("GO");
    EXPECT_EQ(TrimBlanks(Row(19)), "Status  1 : 1");
    Dismiss(kind == ExportKind::kDif ? "Disk Capacity Exceeded" : either);
    EXPECT_TRUE(IsOnFirstScreen());
    EXPECT_EQ(storage.files('C'), before);
    // Ends this run at the terminal, so that the loop can start the program again for the next
    // kind.
    terminal().HangUp();
  }
}

TEST_F(ExportTables, DamagedSourcesAreReported) {
  // The employee file is cut short after the company is built. The error must name that file, and
  // the lock must be released even though the export broke off.
  GivenEdition(EditionBuilder(kPayroll).WithEmployee({.number = "1"}));
  storage.Put("C:P-ACME01.EMP", "short");
  OpenMenuFor(ExportKind::kDif);
  Type("1", "");
  EXPECT_THAT(Screen(), AllOf(Shows("Terminal error"), Shows("C:P-ACME01.EMP")));
  EXPECT_FALSE(storage.Has("C:P-ACME01.LOK"));

  storage.Erase("C:P-ACME01.S");
  // The first empty answer leaves the error screen; the rest go through the first screen and the
  // menu again.
  Type("", "", "ACME01", "", "1", "");
  Dismiss("Check Data Disk");
  EXPECT_TRUE(IsOnFirstScreen());
  EXPECT_FALSE(storage.Has("C:P-ACME01.DEL"));
}

TEST_F(ExportTables, AsksForTheStartUpDisk) {
  storage.Erase("C:K99MENU.EXE");
  StartFor(ExportKind::kDif);
  // The empty answer tries again while the menu program is still gone, so the request stays. F1
  // then gives up leaving and returns to the first screen.
  Type(kF1, "");
  EXPECT_EQ(Row(6), "                         drive C with the Start-Up disk.");
  Type(kF1);
  EXPECT_TRUE(IsOnFirstScreen());
  Type(kF1);
  storage.Put("C:K99MENU.EXE", "");
  Type("");
  EXPECT_TRUE(HasEnded());
}

TEST_F(ExportTables, HandsOverToPartTwoAndTakesUpAgain) {
  GivenAnn();
  AddDiskette('A');
  OpenMenuFor(ExportKind::kCorvane, "A");
  // Kept so that the file can be put back later: without it the program asks for the Data Export
  // diskette before it hands over.
  const std::string settings = storage.Get("C:K99DX.KVO");
  storage.Erase("C:K99DX.KVO");
  Type("1", "", "");
  EXPECT_THAT(Row(12), Shows("please insert your Data Export diskette in drive C."));
  storage.Put("C:K99DX.KVO", settings);
  Type(kF1, "");

  ASSERT_TRUE(HasEnded());
  EXPECT_EQ(block().bytes().Bytes(111, 10), "CC\003ACME01C");
  // The heading carries the target file, source drive, company, target drive and one row. F and R
  // mark drive C as fixed and A as removable. Here the comma of the name becomes a blank.
  EXPECT_EQ(storage.Get("C:I-ACME01.CVN"),
            "A:I-ACME01.FCL,C,ACME01,A, 1,CVN1,F,R\r\n"
            "Customer Name,Address L1,Address L2,Address L3,Customer Number\r\n"
            "Ann  Inc" +
                NoAddress() + ",12\r\n\x1A");
  // The lock is still held when control passes to the next program.
  EXPECT_TRUE(storage.Has("C:I-ACME01.LOK"));

  // Plays the return from part two. The program finds the hand-over in the block, reports the
  // result and deletes the transfer file.
  StartFor(ExportKind::kCorvaneFinished);
  EXPECT_EQ(Row(20), "                       Data is now in file A:I-ACME01.FCL");
  EXPECT_THAT(Row(9), Shows("I/C-Customer Ledger"));
  EXPECT_FALSE(storage.Has("C:I-ACME01.CVN"));
  Type(kF1, kF1);

  // The same start with the hand-over used up must show the first screen and not the old result.
  StartFor(ExportKind::kCorvaneFinished);
  EXPECT_THAT(Row(15), Shows("Drive to build Corvane file"));
}

TEST_F(ExportTables, ADamagedTransferFileIsReportedOnce) {
  WriteCorvaneHandOver(block(), {'C', 'C', kInventory, "ACME01"}, 'C');
  storage.Put("C:I-ACME01.CVN", "junk");
  StartFor(ExportKind::kCorvaneFinished);
  EXPECT_THAT(Screen(), Shows("C:I-ACME01.CVN is damaged"));
  // One key leaves the message for the first screen; the damaged file must not be reported over
  // and over.
  Type("");
  EXPECT_TRUE(IsOnFirstScreen());
}

}  // namespace
}  // namespace quillon
