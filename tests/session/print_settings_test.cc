/*
 * Changes screen, printer and access settings under command 6 and checks the session, the screen
 * and the saved file against each other. The menu opens before each test, and Boot() stands for a
 * new start that has only the file to go by. Answers are taken field by field, so each list in a
 * Type call follows the order of the fields, and an empty answer keeps the value shown. Leaving
 * out a single answer would shift all that follow.
 */
#include <algorithm>

#include "session/menu_test.h"

namespace quillon {
namespace {

constexpr const char* kFile = "C:K99CPCNF.KVO";

class PrintSettings : public MenuTest {
 protected:
  PrintSettings() { OpenMenu(); }

  // With "|" for each line end.
  std::string SavedLines() {
    std::string text = storage.Get(kFile);
    // Lines end in a carriage return and a line feed; dropping the first leaves one "|" for each
    // line.
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', '|');
    return text;
  }

  void KeepEveryPrinterField() {
    for (int i = 0; i < 10; ++i) Type("");
  }
};

TEST_F(PrintSettings, PrinterIsCheckedSavedAndRetrieved) {
  Type("6", "2", "Y");
  Dismiss("No Configuration on Disk");
  Type("2", "10");
  Dismiss("Invalid Option");
  Type("200");
  Dismiss("Invalid Option");
  Type("11", kF1);
  Dismiss("Invalid Option");
  // Control characters are single bytes, so 300 is out of range and refused.
  Type("40", "2", "1", "27,300");
  Dismiss("Invalid Control Character");
  // The row below shows five codes: 600 is neither kept nor refused.
  Type("1,2,3,4,5,600");
  EXPECT_THAT(Row(12), testing::EndsWith("... 1,2,3,4,5"));
  // Signs and fractions are dropped, so "27,-15.5" is saved as the count 2 and the codes 27 and
  // 15, with zeros in the places left over.
  Type(kBack, "27,-15.5", "3", "1900");
  Dismiss("Invalid Baud Rate");
  Type("75", "y", "Acme, Inc.", "", kBack, "", "Y");
  EXPECT_EQ(
      SavedLines(),
      " 7 | 3 | 2 | 14 | 0 | 15 | 80 | 1 |"
      " 16 |Acme, Inc.| 0 | 2 | 0 | 1 | 3 | 11 | 40 | 75 | 1 | 2 | 27 | 15 | 0 | 0 | 0 | 0 |");
  const ReportSettings saved = session().report_settings();
  EXPECT_EQ(saved.destination, Destination::kSerialPrinter);

  Boot();
  Type("6", "2", "Y");
  EXPECT_EQ(session().report_settings(), saved);
  EXPECT_EQ(Row(18), Blanks(12) + "ID Line: Acme, Inc.");
  // The word "none" clears the set-up characters and a blank clears the ID line, since an empty
  // answer would have kept both.
  Type("", "", "", "", "", "none", "", "", "", " ");
  EXPECT_EQ(session().report_settings().set_up_characters, "");
  EXPECT_EQ(session().id_line(), "");
}

TEST_F(PrintSettings, EachSectionSurvivesTheOthersSave) {
  storage.Put(kFile, "7\r\n1\r\n2\r\n3\r\n0\r\n4\r\n80\r\n2\r\n0\r\n0\r\n");
  Type("6", "2", "");
  KeepEveryPrinterField();
  Type("", "Y");
  const std::string printer =
      " 16 || 0 | 1 | 1 | 0 | 2 | 66 | 0 | 1200 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |";
  // The screen lines are copied just as they stood, without the blanks that this program writes
  // around numbers. They get those only when the screen section itself is saved, below.
  EXPECT_EQ(SavedLines(), " 7 |1|2|3|0|4|80|2|" + printer);

  Type("6", "1", "Y", "", "Y");
  EXPECT_EQ(SavedLines(), " 7 | 1 | 2 | 3 | 0 | 4 | 80 | 2 |" + printer);
}

TEST_F(PrintSettings, FailedSaveLeavesTheFileWhole) {
  Type("6", "1", "", "", "Y");
  const auto before = storage.files('C');
  Type("6", "2", "");
  KeepEveryPrinterField();
  storage.SetWriteProtected('C', true);
  Type("", "Y");
  Dismiss("Program Disk Write Protected");
  storage.SetWriteProtected('C', false);
  // Twenty bytes are too few for the new file, so this save fails for lack of room and not for the
  // write protection before it.
  storage.SetFreeBytes('C', 20);
  Type("Y");
  Dismiss("Configuration Not Saved");
  Type("N");

  EXPECT_EQ(QueueLine(), "Command Queue: Empty");
  // All files on the drive are compared, so a partly written or left-over file would show as well.
  EXPECT_EQ(storage.files('C'), before);
}

TEST_F(PrintSettings, ColoursApplyAtOnceAndTheModeAtTheNextStart) {
  Type("6", "", "", "N", kBack, kBack, kBack, kBack, "8");
  Dismiss("Invalid Intensity/Color");
  Type("9", "10", "11", "7", "3");
  Dismiss("Invalid Screen Mode");
  Type("2", "", "Y");
  // The answers come as highlight, normal, field and reverse background, which is why 9 is the
  // highlight and 10 the normal intensity. The mode typed after them is not expected until Boot()
  // has read the file.
  ScreenSettings expected = {.normal = 10, .highlight = 9, .field = 11, .reverse_background = 7};
  EXPECT_EQ(block().system().screen(), expected);

  Boot();
  expected.display_mode = 2;
  EXPECT_EQ(block().system().screen(), expected);
  EXPECT_TRUE(terminal().black_and_white());
}

TEST_F(PrintSettings, OnlyTheDeliveredAccessCodeSwitchesDiagnostics) {
  // The first code is wrong in its last number. The second is right but not yet entered, so
  // diagnostics must still be off and none of the typed code may be on the screen.
  Type("6", "0", "58,70,17", "0", Keys("58,70,16"));
  EXPECT_FALSE(session().diagnostic());
  EXPECT_THAT(Screen(), Not(Shows("58,")));
  Type("");
  EXPECT_TRUE(session().diagnostic());
  // The same code switches diagnostics off again.
  Type("0", "58,70,16");
  EXPECT_FALSE(session().diagnostic());

  const std::string config = storage.Get("C:K03SYCNF.KVO");
  // The code is cut out of the file, and after that the answer that worked before switches
  // nothing.
  storage.Put("C:K03SYCNF.KVO", config.substr(0, config.find("58,")));
  OpenMenu();
  Type("6", "0", "", "0", "58,70,16");
  EXPECT_FALSE(session().diagnostic());
}

}  // namespace
}  // namespace quillon
