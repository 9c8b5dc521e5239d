/*
 * Plays the start-up programs and the master menu by typed answers, then checks the screen rows,
 * the shared block and the files left in storage. Boot() runs the whole chain of programs, whereas
 * Start() enters at a named one. StartUp and MasterMenu are two names for the fixture MenuTest, so
 * they share its helpers; the drive proposal is checked without it.
 */
#include "encoding/number_text.h"
#include "session/menu_test.h"
#include "session/start_up/drive_rows.h"

namespace quillon {
namespace {

using StartUp = MenuTest;
using MasterMenu = MenuTest;

TEST_F(StartUp, ArrivesAtTheEditionMenuUnasked) {
  Boot();
  EXPECT_THAT(programs_run(), ElementsAre("K00BOOT", "K99MENU", "K03QRN", "K03QMN"));
  EXPECT_EQ(company_id().display(), "(C) ZZZZZZ");
  EXPECT_EQ(Slice(Row(15), 8, 23), " Today's Date: 12/26/26");
}

TEST_F(StartUp, DamagedFilesGiveTheDefaults) {
  storage.Put("C:K99CPCNF.KVO", "7\r\n1\r\n2\r\n3\r\n0\r\n4\r\n0\r\n1\r\n");
  storage.Put("C:K00SYCNF.KVO", "Our Books\r\n0\r\n1\r\n9\r\n");
  Boot({.display_mode = 1});

  // The last two figures follow the display: mode 1 gives 40 and 1 here, while mode 7, typed in
  // the next test, gives 80 and 7.
  EXPECT_EQ(block().system().screen(), (ScreenSettings{3, 2, 14, 0, 15, 40, 1}));
  EXPECT_EQ(block().system().program_drive_type(), DriveType::kFixed);
  EXPECT_EQ(TrimBlanks(Row(0)), "Our Books");
  EXPECT_EQ(Inside(15), "Enter option number  2");
}

TEST_F(StartUp, AsksForATextMode) {
  Boot({.display_mode = 5});
  Type("9");
  EXPECT_EQ(Row(1), "bad ct= 9");
  Type("7");
  EXPECT_EQ(block().system().screen(), (ScreenSettings{7, 7, 15, 0, 15, 80, 7}));
}

TEST(DriveRows, ProposeWhatTheMachineUsuallyHas) {
  const auto proposal = [](char program_drive, int model) {
    std::string text;
    // Each drive becomes its letter and the number of its type, in list order, so one string
    // checks all three: C2A1 is C of type 2, then A of type 1.
    for (const start_up::DriveRow& row :
         start_up::ListDrives({}, {.program_drive = program_drive, .machine_model = model})) {
      text += row.letter + std::to_string(static_cast<int>(row.type));
    }
    return text;
  };
  EXPECT_EQ(proposal('A', 255), "A1B1");
  EXPECT_EQ(proposal('C', 255), "C2A1");
  EXPECT_EQ(proposal('C', 253), "C1");
  EXPECT_EQ(proposal('A', 254), "A1C2");
  EXPECT_EQ(proposal('A', 249), "A3B3");
  EXPECT_EQ(proposal('C', 249), "C2B3A3");
}

TEST_F(StartUp, DriveDialogueSavesForTheNextStart) {
  Boot();
  Type("3", "2", "N", kBack, "13");
  Dismiss("Invalid Number of Drives");
  Type("3", "");
  Dismiss("Please Enter a Letter");
  Type("c");
  Dismiss("Cannot Enter Same Drive Twice");
  Type("a", "");
  Dismiss("Please Enter 'R' or 'F'");
  // kBack takes back the F just given for drive A, so that R replaces it; Z and F then describe
  // the third drive.
  Type("f", kBack, "r", "z", "f");
  EXPECT_EQ(Row(12), Blanks(25) + "Drive  A    Removable");
  EXPECT_EQ(Row(15), Blanks(25) + "Drive Configuration OK? (Y/N) Y");

  // A failed save must leave the disk as it was, so the files are noted before the first attempt
  // and compared after the second has failed too.
  const auto before = storage.files('C');
  storage.SetWriteProtected('C', true);
  Type("");
  Dismiss("Start-up Disk Write Protected");
  storage.SetWriteProtected('C', false);
  storage.FailAt(2);
  Type("");
  Dismiss("Drive Configuration Not Saved");
  EXPECT_EQ(storage.files('C'), before);

  // This error brings up no message to dismiss, and the restart below finds the three drives, so
  // the save still went through.
  storage.FailAt(1, ErrorNumber::kMediaError);
  Type("");
  EXPECT_EQ(QueueLine(), "Command Queue: Empty");
  Boot();
  EXPECT_EQ(block().system().drive_count(), 3);
  EXPECT_EQ(block().system().drive_type('A'), DriveType::kRemovable);
  EXPECT_EQ(block().system().drive_type('Z'), DriveType::kFixed);
}

TEST_F(MasterMenu, ReturnsToTheSameSessionOrLeaves) {
  Start("K03QMN");
  block().system().set_master_menu_has_run(true);
  Type("3");
  for (const char* option : {"0", "7", "10", "12"}) {
    Type(option);
    Dismiss("Invalid Option Number");
  }
  Type("", kBack, "1", "N");
  EXPECT_EQ(Inside(17), "");
  Type("11");
  EXPECT_THAT(Row(12), Shows("Company Code: ACME01"));

  Type("3", "1", kF1, "Y");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(block().shell_request(), ShellRequest{});
}

TEST_F(MasterMenu, ListsManyEditionsInColumns) {
  for (int number = 0; number <= 14; ++number) {
    if (number == 3) continue;
    storage.Put("C:K" + ZeroPadded(number, 2) + "SYCNF.KVO",
                "1\n\n\n\nEdition" + std::to_string(number) + "\n5\nOTHER.EXE\n/" +
                    std::to_string(number) + "\n1\n2\n3\n2,1,0\n");
  }
  Start("K99MENU", "OTHER");
  EXPECT_EQ(Inside(11), "Accounting Editions available:");
  EXPECT_EQ(Slice(Row(14), 10, 43), "13 .. Inventory Control and P 14 .. 4  2.10");
  // Option 24 starts the edition of file 14: the request repeats that file's program, its /14 and
  // its 1, 2 and 3.
  Type("24");
  EXPECT_EQ(block().shell_request(),
            (ShellRequest{ShellRequest::Mode::kStartWithWords, "OTHER.EXE", "/14", {1, 2, 3}}));
}

TEST_F(MasterMenu, AsksForTheExportDiskette) {
  storage.Erase("C:K99DIF.EXE");
  block().system().set_master_menu_has_run(true);
  Start("K99MENU", "K99DIF");
  Type("5", "");
  EXPECT_EQ(Row(6), Blanks(21) + "with the Data Export Programs diskette.");
  Type(kF1, "3");
  // The program turns up after option 3 was chosen, so the next key has to look for it afresh.
  storage.Put("C:K99DIF.EXE", "");
  Type("");

  EXPECT_EQ(block().shell_request(), (ShellRequest{ShellRequest::Mode::kStart, "K99DIF.EXE"}));
  EXPECT_EQ(block().export_kind(), ExportKind::kCorvane);
}

}  // namespace
}  // namespace quillon
