/*
 * Runs the export of company data into a Corvane filing file on simulated diskettes. K99DIF hands
 * over to K99CVN, which turns a comma-separated transfer file into the filing file and returns to
 * K99DIF. Most tests skip the first part: they put the hand-over into the shared block, start
 * K99CVN directly, and check the screens, the files left on each drive and the export kind in the
 * block. Results are read back through FilingFile and, in places, byte by byte.
 */
#include "export/corvane_transfer.h"
#include "filing_test.h"
#include "support/edition_builder.h"
#include "support/program_test.h"

namespace quillon::corvane {
namespace {

using namespace std::string_literals;

// The first line gives the labels and each later line one record; \x1A is the DOS end-of-file
// mark.
constexpr std::string_view kRows = "Name,Phone\r\nAnn,55\r\nBob,66\r\n\x1A";

class CorvaneExport : public ProgramTest {
 protected:
  void ExportLedger(const char* option) {
    block().set_export_kind(ExportKind::kCorvane);
    Start("K99DIF", "K99MENU");
    Type("", "acme01", "", option, "");
  }

  // The company's diskette is in drive A, and the target in B.
  void GivenDiskettes() {
    storage.Insert('A', {{"I-ACME01.CNF", ""}});
    storage.Insert('B');
  }
  // The drive only chooses where the transfer file lies. Its first line names B:I-ACME01.FCL as
  // the target in either case, so a transfer file on C still fills a filing file on B.
  void GivenTransferFile(const std::string& drive = "B", std::string_view rows = kRows) {
    storage.Put(drive + ":I-ACME01.CVN",
                "B:I-ACME01.FCL,A,ACME01,B, 120,CVN1,R,R\r\n" + std::string(rows));
  }
  // The hand-over must be in the block before K99CVN starts, since it takes the place of what
  // K99DIF would have left there.
  void StartPartTwo(char transfer_drive = 'B') {
    WriteCorvaneHandOver(block(), {transfer_drive, 'C', editions::Edition::kInventory, "ACME01"},
                         'A');
    Start("K99CVN", "K99DIF");
  }
  void ExpectReturnWith(ExportKind kind) {
    EXPECT_TRUE(HasEnded()) << Screen();
    EXPECT_EQ(block().export_kind(), kind);
    // The program to run next is a 12-byte field filled up with zeros: ten characters of
    // K99DIF.EXE and two zeros. The s suffix keeps those zeros in the expected string.
    EXPECT_EQ(block().bytes().Bytes(21, 12), "K99DIF.EXE\0\0"s);
  }
  void DismissError(const std::string& message) {
    // A stray letter must leave the message standing; the empty entry after the check is what
    // dismisses it.
    Type(Keys("x"));
    EXPECT_EQ(Row(24), "                     Error: " + message);
    Type("");
  }

  // A name without a drive is looked up on C, the default drive of the file member. It can be
  // called repeatedly with no close in between.
  Texts Records(std::string_view name, const FieldTable& table, std::string_view key = "") {
    EXPECT_EQ(file.OpenFilingFile(name, WriteThrough::kOff), FilingStatus::kOk);
    return ScanAll(file, kRecordKind, key, table);
  }

  FilingFile file{drives(), 'C'};
};

TEST_F(CorvaneExport, BuildsAFileThroughBothParts) {
  Given(Acme().WithCustomer(12, "Ann, Inc").WithCustomer(15, "Bob"));
  ExportLedger("1");
  EXPECT_THAT(programs_run(), ElementsAre("K99DIF", "K99CVN", "K99DIF"));
  EXPECT_EQ(Row(20), "                       Data is now in file C:I-ACME01.FCL");
  EXPECT_FALSE(storage.Has("C:I-ACME01.CVN"));
  EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));

  const std::string bytes = storage.Get("C:I-ACME01.FCL");
  // An empty or small filing file has 128 pages of 128 bytes, 16,384 in all. Pages are given out
  // from the end: the form is on page 127, Ann on 126 and Bob on 125.
  EXPECT_EQ(bytes.size(), 16384);
  EXPECT_EQ(bytes.substr(0, 512),
            "\x7F\0\x7F\0\x01\0\x02\0\x7D\0\x1F\0\x3D\0\x7C\0TYPE 3\x7F\0"s + std::string(488, 0));
  EXPECT_EQ(bytes.substr(127 * 128, 32),
            "\0\0\0\0\x01\0\x98\xBD\0\0\0\0"
            "\x14\0\0\x80\xC3\xF5\xF3\xF4\xEF\xED\xE5\xF2\xA0\xCE\xE1\xED\xE5\xBA\x04\0"s);
  EXPECT_EQ(bytes.substr(126 * 128, 32),
            "\0\0\0\0\x01\0\x01\0\x7D\0\0\0"
            "\x0E\0\x1E\x80\xC1\xEE\xEE\xA0\xA0\xC9\xEE\xE3\x04\0"
            "\x06\0\x1E\x81\x04\0"s);

  const FieldTable table = {{1, 1}, {1, 5}};
  // Records come newest first, so Bob leads. The comma in "Ann, Inc" would split the field in the
  // transfer file; it arrives as a blank, which with the blank already there makes two.
  EXPECT_THAT(Records("I-ACME01.FCL", table), ElementsAre("Bob\t15\r", "Ann  Inc\t12\r"));
  // The key search ignores case and takes a run of blanks as one, so "ann inc" finds the name with
  // two blanks.
  EXPECT_THAT(Records("I-ACME01.FCL", table, "ann inc"), ElementsAre("Ann  Inc\t12\r"));
}

TEST_F(CorvaneExport, TheLabelLineGivesTheFields) {
  using enum editions::Edition;
  // Exports one edition and returns three counts: the slots listed from the form, then the two
  // words at bytes 4 and 6 of the file, which hold its screens and its records.
  const auto form_of = [&](const EditionBuilder& edition, const char* option, const char* name) {
    edition.Build(drives(), company_id());
    ExportLedger(option);
    terminal().HangUp();
    std::vector<Slot> slots;
    file.OpenFilingFile(name, WriteThrough::kOff);
    file.ListFilingSlots(100, slots);
    const std::vector<int> header = WordsAt(storage.Get("C:"s + name), 4, 2);
    return std::vector{static_cast<int>(slots.size()), header[0], header[1]};
  };
  // The slots, the screens and the records.
  EXPECT_THAT(form_of(EditionBuilder(kPayroll).WithEmployee({.number = "1"}), "1", "P-ACME01.FEL"),
              ElementsAre(66, 4, 1));
  // One job with two details comes out as two records.
  EXPECT_THAT(form_of(EditionBuilder(kJobCost).WithJob({.code = "J1", .details = {{"A"}, {"B"}}}),
                      "1", "J-ACME01.FJL"),
              ElementsAre(14, 1, 2));
  EXPECT_THAT(form_of(EditionBuilder(kReceivables).WithSingleBalance().WithCustomer({.number = 7}),
                      "1", "A-ACME01.FCL"),
              ElementsAre(17, 1, 1));
}

TEST_F(CorvaneExport, AsksForTheTransferFileAndLeavesAnotherUsersLock) {
  GivenDiskettes();
  // Put straight into the storage, not taken through drives(), so this lock belongs to someone
  // else and must still be there at the end.
  storage.Put("A:I-ACME01.LOK", "");
  StartPartTwo();
  Type("");
  EXPECT_EQ(Row(10), "               Please insert your Corvane Data Diskette in drive B");
  EXPECT_EQ(Row(12), "               When ready, press  RETURN");
  EXPECT_EQ(Row(14), "               Otherwise, to exit press  F1");
  Type(kF1);
  ExpectReturnWith(ExportKind::kCorvane);

  StartPartTwo();
  // The file arrives while the program is already waiting for it, and the next RETURN finds it.
  GivenTransferFile("B", "Name\r\nAnn\r\n" + std::string(1200, 'x'));
  storage.Put("B:I-ACME01.FCL", "old");
  Type("");
  ExpectReturnWith(ExportKind::kCorvaneFinished);
  // Two rows were written; 120 is the number in the first line of the transfer file.
  EXPECT_EQ(Row(19), "                                  Status   2 : 120");
  // The row of 1,200 letters is cut to 1,000, and the old content of the target is replaced.
  EXPECT_THAT(Records("B:I-ACME01.FCL", {{1, 1}}),
              ElementsAre(std::string(1000, 'x') + "\r", "Ann\r"));
  EXPECT_TRUE(storage.Has("B:I-ACME01.CVN"));
  EXPECT_TRUE(storage.Has("A:I-ACME01.LOK"));
}

TEST_F(CorvaneExport, ACrowdedTargetSendsTheFileToABlankDiskette) {
  GivenDiskettes();
  // Taken through drives(), this lock is the program's own, so leaving by F1 removes it, unlike
  // the other user's lock in the test before.
  drives().TakeLock(FilePath('A', "I-ACME01.LOK"));
  storage.Put("B:FILLER", std::string(30'000, 'x'));
  storage.SetFreeBytes('B', 70'000);
  GivenTransferFile();
  StartPartTwo();
  EXPECT_EQ(Row(10), "               There is not enough room on drive B");
  EXPECT_EQ(Row(12), "               blank, formatted diskette in drive A");
  Type(kF1);
  ExpectReturnWith(ExportKind::kCorvane);
  EXPECT_FALSE(storage.Has("B:I-ACME01.CVN"));
  EXPECT_FALSE(storage.Has("A:I-ACME01.LOK"));

  GivenTransferFile();
  StartPartTwo();
  // RETURN with drive A empty must not end the wait; the next RETURN finds the blank diskette and
  // writes there.
  const auto company_diskette = storage.Eject('A');
  Type("");
  storage.Insert('A');
  Type("");
  EXPECT_TRUE(storage.Has("A:I-ACME01.FCL"));
  EXPECT_EQ(Row(10), "               Please insert your ACME01  data diskette in drive A");
  EXPECT_EQ(Row(18), "               Data is now in file A:I-ACME01.FCL");
  storage.Insert('A', company_diskette);
  Type(kF1);
  ExpectReturnWith(ExportKind::kCorvaneFinished);
  // The transfer file was given with B: as its target. Its first line must now name drive A, where
  // the data really went.
  TextReader transfer(drives(), FilePath('B', "I-ACME01.CVN"));
  EXPECT_EQ(ReadTransferHeader(transfer).data_file.text(), "A:I-ACME01.FCL");
}

TEST_F(CorvaneExport, TheTransferFileGoesBeforeItsDisketteComesOut) {
  GivenDiskettes();
  // With I-ACME01.CNF gone from A and K99DIF.EXE gone from C, the program asks for both diskettes;
  // putting the two files back satisfies it.
  storage.Erase("A:I-ACME01.CNF");
  StartPartTwo('C');
  GivenTransferFile("C");
  storage.Erase("C:K99DIF.EXE");
  Type("");
  EXPECT_EQ(Row(10), "               Please insert your Data Export diskette in drive C");
  EXPECT_EQ(Row(11), "               and your ACME01 data diskette in drive A");
  EXPECT_EQ(Row(13), "               When ready, press  RETURN");
  EXPECT_FALSE(storage.Has("C:I-ACME01.CVN"));
  storage.Put("C:K99DIF.EXE", "");
  storage.Put("A:I-ACME01.CNF", "");
  Type("");
  ExpectReturnWith(ExportKind::kCorvane);
  EXPECT_TRUE(storage.Has("B:I-ACME01.FCL"));
}

TEST_F(CorvaneExport, AFailureIsShownAndLeavesTheOldFile) {
  // After every failure the target drive must hold just the old file with its old content, with no
  // partial or temporary file beside it, and the transfer file must be gone.
  const auto expect_failure = [&](const std::string& message) {
    StartPartTwo('C');
    DismissError(message);
    ExpectReturnWith(ExportKind::kCorvane);
    EXPECT_EQ(storage.files('B'), (SimulatedStorage::Files{{"I-ACME01.FCL", "old"}}));
    EXPECT_FALSE(storage.Has("C:I-ACME01.CVN"));
  };
  GivenDiskettes();
  storage.Put("B:I-ACME01.FCL", "old");
  // Here a second label follows the first on the form and limits its slot, so 51 letters are
  // refused, while a lone label took 1,000.
  GivenTransferFile("C", "Name,Phone\r\nAnn,55\r\n" + std::string(51, 'x'));
  expect_failure("Unable to Write");

  // The three are a line that is no header, a header with no label line after it, and a header
  // that names a different file on drive A.
  for (const char* damaged : {"junk", "B:I-ACME01.FCL,A,ACME01,B, 1,CVN1,R,R\r\n",
                              "A:I-ACME01.FKY,A,ACME01,A, 1,CVN1,R,R\r\nName\r\n"}) {
    storage.Put("C:I-ACME01.CVN", damaged);
    expect_failure("Unable to Read C:I-ACME01.CVN");
  }

  GivenTransferFile("C");
  // Less than the 16,384 bytes that even the smallest filing file takes.
  storage.SetFreeBytes('B', 16'000);
  expect_failure("Disk Capacity Exceeded");

  GivenTransferFile("C");
  storage.SetWriteProtected('B', true);
  expect_failure("Diskette Write Protected");
}

}  // namespace
}  // namespace quillon::corvane
