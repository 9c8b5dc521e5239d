/*
 * Warns the operator before a queue that prints is run. ConfirmPrintDestination passes a queue
 * without printing commands at once; otherwise ShowCaution draws the destination, then the advice,
 * then the question. The advice differs in height, so its last row is handed on to place the
 * question under it. An Error thrown on the way becomes a data disk message and a refusal, so the
 * run does not go on.
 */
#include "session/edition_menu/print_caution.h"

#include <algorithm>

#include "frame/data_disk.h"
#include "frame/dialogue.h"
#include "session/screen_parts.h"

namespace quillon::edition_menu {
namespace {

constexpr int kAdviceRow = 14;

// Commands up to 13, 21 to 38 and 73 count as printing: 13 and 21 do, 14 and 39 do not. A new
// printing command outside these ranges must be added here, or it runs without the caution.
bool Prints(const QueueEntry& entry) {
  const int command = entry.command;
  return command <= 13 || (command >= 21 && command <= 38) || command == 73;
}

void ShowDestination(Menu& menu, Destination destination) {
  Console& console = menu.console;
  const bool on_disk = destination == Destination::kReportFile;
  const bool on_screen = destination == Destination::kScreen;
  const std::string word = on_disk ? " Disk " : on_screen ? " Screen " : " Printer ";
  ShowCompanyHeader(menu);
  console.CentreReverse(4, " CAUTION ");
  console.CentreText(6, "A printing command has been requested.");
  console.CentreText(8, std::string("The computer now prints on ") + (on_disk ? "" : "the"));
  // The three parts are written in different colours, so the column comes from their joined text.
  console.Locate(11, console.CentredColumn("==> " + word + " <=="));
  console.WriteInFieldColour("==> ");
  console.WriteReverse(word);
  console.WriteInFieldColour(" <==");
}

void CentreOfferOfEnter(Menu& menu, int row, const std::string& text) {
  // The key name counts towards the width, so that text and key are centred as one.
  const int column = menu.console.CentredColumn(text + menu.frame.system().enter_key_name());
  OfferEnter(menu.console, row, column, text);
}

// Returns the last row used.
int ShowAdvice(Menu& menu, Destination destination, bool has_report_file) {
  Console& console = menu.console;
  if (has_report_file) {
    console.CentreText(kAdviceRow, "NOTE: A report file is already present on the Disk.");
    console.CentreText(kAdviceRow + 1, "To append the  current reports to the existing file");
    CentreOfferOfEnter(menu, kAdviceRow + 2, "press ");
    console.CentreText(kAdviceRow + 3, "To erase the existing file and begin a new one");
    console.CentreText(kAdviceRow + 4, "Enter `GO'");
    return kAdviceRow + 4;
  }
  if (destination == Destination::kScreen || destination == Destination::kReportFile) {
    CentreOfferOfEnter(menu, kAdviceRow, "To continue,  press ");
    return kAdviceRow;
  }
  console.CentreText(kAdviceRow, "To continue,");
  console.CentreText(kAdviceRow + 1, "verify that  the printer paper is");
  CentreOfferOfEnter(menu, kAdviceRow + 2, "aligned, then press ");
  return kAdviceRow + 2;
}

// Until the answer is Enter alone, "GO", Backspace or F1.
Field AskToContinue(Menu& menu, int row, int length) {
  Console& console = menu.console;
  const std::string key = menu.frame.block().shell_facts().key_name_prefix + "1 ";
  console.CentreText(row, "Otherwise");
  OfferF1(console, row + 2, console.CentredColumn("Press  " + key + " "), "Press  ");
  console.Write(" ");
  const FieldBox box = console.Here(length);
  while (true) {
    Field answer = console.EnterCapitalsWithDefault(box, "");
    if (answer.text == "GO" || answer.exit == Exit::kEmpty || answer.exit == Exit::kBack ||
        answer.exit == Exit::kEnd) {
      return answer;
    }
  }
}

bool ShowCaution(Menu& menu) {
  Drives& drives = menu.frame.drives();
  const FilePath report_file = menu.frame.company_id().ReportFile();
  const Destination destination = menu.frame.session().destination();
  const bool has_file = destination == Destination::kReportFile && drives.Exists(report_file);

  ShowDestination(menu, destination);
  const int last_row = ShowAdvice(menu, destination, has_file);
  // With a report file the advice ends in row 18, so the question goes in row 20 and the F1 line
  // in row 22. The field then has two places for "GO", and none otherwise.
  const Field answer = AskToContinue(menu, last_row + 2, has_file ? 2 : 0);
  if (answer.text == "GO") drives.Delete(report_file);
  return answer.is_entered();
}

}  // namespace

bool ConfirmPrintDestination(Menu& menu) {
  if (std::ranges::none_of(menu.queue, Prints)) return true;
  try {
    return ShowCaution(menu);
  } catch (const Error& error) {
    return Refuse(menu.console, DataDiskMessage(error.number()), false);
  }
}

}  // namespace quillon::edition_menu
