/*
 * Draws the full-screen messages that can interrupt the start of a queue. Each begins with the
 * company heading, which clears the screen, and then places its text by fixed rows and mostly by
 * offsets from the centre, so the layout moves with the screen's width. Three of the screens
 * return the operator's decision, with true for going on; ShowIncorrectData only reports, and
 * leaves the refusal to its caller. None of them changes the queue.
 */
#include "session/edition_menu/run_screens.h"

#include "session/screen_parts.h"

namespace quillon::edition_menu {

bool ConfirmNearlyFullDisk(Menu& menu) {
  Console& console = menu.console;
  ShowCompanyHeader(menu);
  console.Locate(5, menu.column(-5));
  console.WriteReverse(" CAUTION: ");
  // Six lines from row 8 end in row 13, which leaves one row empty above the offers; a longer text
  // must move them down.
  console.WriteLines(8, menu.column(-23),
                     {
                         "Data disk is nearly full.  There is a risk",
                         "that entries will be lost if disk capacity",
                         "is reached during entry.",
                         "",
                         "For  a  detailed discussion of Disk full",
                         "procedures, consult chapter 7 of the manual.",
                     });
  const int column = menu.column(-14);
  OfferEnter(console, 15, column, "Press  ");
  console.Write(" to run Queue");
  console.WriteAt(17, column, "            or ");
  OfferF1(console, 19, column, "");
  console.Write(" to return to main menu. ");
  return AwaitEnter(console);
}

void ShowIncorrectData(Menu& menu) {
  Console& console = menu.console;
  const CompanyId id = menu.frame.company_id();
  // On a fixed drive there is no disk to exchange, so the advice is to change the drive.
  const std::string disk = menu.frame.system().is_fixed(id.drive) ? "data drive" : "disk";
  ShowCompanyHeader(menu);
  console.WriteLines(
      10, menu.column(-16),
      {"Drive " + std::string{id.drive} + " does not contain valid", "data for  company  "});
  // Follows directly on the last line above, whose trailing spaces separate it from the code.
  console.WriteInFieldColour(id.code);
  console.Write(".");
  console.WriteLines(13, menu.column(-16),
                     {"Either  change the " + disk + ", or", "change the company code."});
  console.ShowError("Incorrect Data Disk");
}

bool OfferDataConversion(Menu& menu) {
  Console& console = menu.console;
  const std::string drive{menu.frame.session().data_drive()};
  ShowCompanyHeader(menu);
  console.WriteLines(6, menu.column(-21),
                     {
                         "Drive " + drive + " contains data created on an older",
                         "version of Inventory Control. The data is",
                         "not in the required format.",
                         "",
                         "ZRN has provided a data conversion program",
                         "which changes your old data to a new format.",
                         "You may want to make a copy of the old data,",
                         "since this program renders it unreadable to",
                         "your old software.",
                         "",
                         "To convert your old data, enter 'GO'.",
                     });
  OfferF1(console, 18, menu.column(-21), "Otherwise, press ");
  while (true) {
    // The box shares row 18 with the offer of F1 and begins 27 columns after the offer does, so
    // the offer must stay shorter than that.
    const Field answer = console.EnterCapitalsWithDefault({18, menu.column(6), 2}, "");
    if (!answer.is_entered()) return false;
    // Anything else that is typed brings the question back, because converted data can no longer
    // be read by the old software.
    if (answer.text == "GO") return true;
  }
}

bool ConfirmDisketteChanges(Menu& menu) {
  Console& console = menu.console;
  // The braces make a string of the one drive letter.
  const std::string drive{menu.frame.system().program_drive()};
  ShowCompanyHeader(menu);
  console.CentreReverse(5, " CAUTION ");
  console.WriteLines(7, menu.column(-20),
                     {
                         "The commands you have  entered in the  queue",
                         "are not  all  on  the  diskette in  drive " + drive + ".",
                         "",
                         "The system will prompt you to change program",
                         "diskettes  when  it  is  ready  to execute a",
                         "command that is on a different diskette.",
                     });
  OfferEnter(console, 16, menu.column(-11), "To continue, press ");
  OfferF1(console, 18, menu.column(-11), "Otherwise, press ");
  // False here stops the run even though the company checks come earlier, since the diskette is
  // looked at last.
  return AwaitEnter(console);
}

}  // namespace quillon::edition_menu
