/*
 * Checks how report lines are laid out and where they go: printer, screen or report file.
 * PrintLines starts a program that prints numbered lines under page headings, and the tests
 * compare the resulting paper, screen or file. Keys meant for a running report are planted with
 * PressAtLine before it starts, because printing may be over when PrintLines returns. Printer and
 * disk failures are set up beforehand too, and show as messages that Dismiss answers.
 */
#include "frame/report.h"

#include "support/program_test.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

TEST(Line, CutsOrPadsUpToTheColumn) {
  // Columns count from 1: x lands in column 5, so four characters of the old text survive.
  EXPECT_EQ(Line("0123456789").PlaceText(5, "x").text(), "0123x");
  EXPECT_EQ(Line("01").PlaceText(5, "x").AlignTextRight(9, "end").text(), "01  x end");
  // Ten characters at offset 31 leave 31 on the other side too, so the line is centred over 72
  // columns, not 80.
  EXPECT_EQ(Line().CentreTextInLine("0123456789").text().find('0'), 31U);
}

class Reports : public ProgramTest {
 protected:
  // Prints numbered lines on pages of 12, of which 8 are body.
  void PrintLines(int count, ReportSettings settings, const std::string& closing_text = "") {
    settings.page_length = 12;
    settings.bottom_margin = 4;
    session().set_report_settings(settings);
    session().queue().set_waiting(std::vector<QueueEntry>{{2, 31}});
    StartAs("K03JNL", [count, closing_text](Frame& frame) -> Successor {
      frame.console().ClearScreen();
      frame.console().SetFunctionKeys(KeyMode::kWork);
      Report report(frame);
      report.set_closing_text(closing_text);
      report.Print([&] {
        for (int i = 1; i <= count; ++i) {
          // Also true before the first line, which is how page one gets its heading. The heading
          // takes one of the eight body lines, leaving seven for text.
          if (report.LacksRoomFor(0)) report.StartPageHeading(std::string(70, '='));
          report.OutputReportLine("line " + std::to_string(i));
        }
      });
      report.EndReportRun();
      return ShellRequest{};
    });
  }

  const std::string heading_ = " " + std::string(70, '=');
  const ReportSettings printer_settings_ = {.destination = Destination::kParallelPrinter};
};

TEST_F(Reports, PagesEndWithFormFeedsAndNoSheetIsWasted) {
  PrintLines(8, printer_settings_, "Acme");
  EXPECT_EQ(Paper(), heading_ + "\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\n\f" +
                         heading_ + "\nline 8\n\n\n\n\n\n\n" + std::string(66, ' ') + "Acme\n\f");
}

TEST_F(Reports, PrinterSettingsShapeEveryLine) {
  PrintLines(1, {.destination = Destination::kSerialPrinter,
                 .left_margin = 2,
                 .blank_line_has_blank = true,
                 .form_feeds = false,
                 .line_end = LineEnd::kFeedThenReturn,
                 .capitals = true,
                 .set_up_characters = "\x0F"});
  std::string expected = "\x0F  " + heading_ + "\n\r  LINE 1\n\r";
  // Without form feeds the page is filled up with line ends: heading and one line make 2 of 12, so
  // 10 remain. Each blank line holds a single blank and no margin.
  for (int i = 0; i < 10; ++i) expected += " \n\r";
  EXPECT_EQ(printer().paper, expected);
}

TEST_F(Reports, QuitKeepsTheQueueAndFlushDropsIt) {
  for (const auto& [key, next] : {std::pair(kF1, 31), std::pair(CharacterKey('F'), 0)}) {
    PressAtLine(3, key);
    PrintLines(5, printer_settings_, "Acme");
    EXPECT_EQ(Paper(), heading_ + "\nline 1\n\n\n\n\n\n\n" + std::string(42, ' ') +
                           "** TERMINATED BY OPERATOR **\n\f");
    EXPECT_EQ(session().queue().next().command, next);
  }
}

TEST_F(Reports, ScreenReportStopsAndChangesSpeed) {
  PressAtLine(3, kF3);
  PrintLines(2, {});
  EXPECT_EQ(Row(22), "    line 1");
  EXPECT_EQ(Row(23), std::string(65, ' ') + "==>STOPPED<==");
  EXPECT_EQ(terminal().time_paused(), 250ms);

  Type(Keys("gq<<<<<<<>G"));
  EXPECT_EQ(Row(13), "    line 2");
  EXPECT_EQ(terminal().time_paused(), 250ms + 10 * 4s);
}

TEST_F(Reports, FailingPrinterIsRetriedAndThenGivenUp) {
  printer().status = 0x1A;
  PrintLines(1, printer_settings_);
  Dismiss("Printer Not Ready");
  // Dismissing the message triggers the next attempt, so the printer has to recover before the
  // second dismissal. The paper then shows each line once, although the earlier attempts failed.
  printer().status = 0;
  Dismiss("Printer Not Ready");
  EXPECT_EQ(Paper(), heading_ + "\nline 1\n\f");

  printer().status = 0x1A;
  PrintLines(1, printer_settings_);
  // After the third dismissal the report goes to the screen from its heading on. For the parallel
  // printer the session's destination changes as well, while for the serial printer below it
  // stays.
  for (int i = 0; i < 3; ++i) Dismiss("Printer Not Ready");
  EXPECT_THAT(Screen(), AllOf(Shows(heading_), Shows("line 1")));
  EXPECT_EQ(session().destination(), Destination::kScreen);

  PrintLines(1, {.destination = Destination::kSerialPrinter});
  for (int i = 0; i < 3; ++i) Dismiss("Printer Not Ready");
  EXPECT_THAT(Screen(), Shows("line 1"));
  EXPECT_EQ(session().destination(), Destination::kSerialPrinter);
}

TEST_F(Reports, ReportFileIsExtendedAndAFullDiskLosesNoLine) {
  storage.Put("C:I-ACME01.RPT", "earlier");
  PrintLines(1, {.destination = Destination::kReportFile, .set_up_characters = "\x0F"});
  // The heading follows the earlier text directly: the printer's set-up characters are not written
  // to the file.
  EXPECT_THAT(storage.Get("C:I-ACME01.RPT"),
              ::testing::StartsWith("earlier" + heading_ + "\r\nline 1\r\n"));

  storage.SetFreeBytes('C', 0);
  PrintLines(1, {.destination = Destination::kReportFile});
  Dismiss("Data Disk is Full");
  EXPECT_THAT(Screen(), Shows("line 1"));
  EXPECT_EQ(session().destination(), Destination::kScreen);
}

TEST_F(Reports, ReportFileKeepsWhatWasPrintedBeforeAnError) {
  session().set_report_settings({.destination = Destination::kReportFile});
  StartAs("K03JNL", [](Frame& frame) -> Successor {
    Report report(frame);
    report.OutputReportLine("first entry");
    // Neither Print nor EndReportRun is called, so the line has to reach the file at once or while
    // the exception destroys the report.
    throw DamagedFile("C:I-ACME01.J", "it ends too soon");
  });
  EXPECT_THAT(Screen(), Shows("C:I-ACME01.J is damaged"));
  EXPECT_EQ(storage.Get("C:I-ACME01.RPT"), "first entry\r\n");
}

}  // namespace
}  // namespace quillon
