/*
 * Draws the main screen: the frame, the options, the commands of the present menu, the header box
 * and the queue line. ShowEditionMenu builds all of it from an empty screen, while the other
 * functions refresh one part after a change. What they show comes from the session area and the
 * Menu's queue, so a caller has to store a new value before it redraws. None of them reads input.
 */
#include "session/edition_menu/main_screen.h"

#include "encoding/text.h"
#include "session/edition_menu/commands.h"
#include "session/screen_parts.h"

namespace quillon::edition_menu {
namespace {

constexpr Box kHeaderBox = {10, 5, 16, 37};
constexpr int kLabelColumn = 8;
constexpr int kListColumn = 45;
constexpr int kQueueRow = 21;
// Once the cursor has reached this column, the queue goes on in the next row.
constexpr int kQueueWrapColumn = 70;

constexpr std::string_view kMenuTitles[kMenus] = {" Menu 1 - Data Entry ", " Menu 2 - Posting ",
                                                  " Menu 3 - Maintenance "};

// Must run before the other parts, as it clears the screen. The name is written after the box
// because it lies on the top border.
void ShowFrame(Menu& menu) {
  Console& console = menu.console;
  const std::string version = "Version " + menu.frame.session().version().text();
  console.ClearScreen();
  console.HighlightColour();
  console.CentreText(0, menu.frame.session().title());
  // Ends flush with the right edge: on a screen 80 wide, a text of 12 characters starts at column
  // 68.
  console.WriteAt(0, console.width() - Length(version), version);
  DrawBox(console, kMenuFrame);
  console.CentreText(kMenuFrame.top, menu.config.name);
  DrawBox(console, kHeaderBox);
}

void ShowOptions(Console& console, Destination destination) {
  console.NormalColour();
  // "6 Print on " has to stay last, because the destinations are written from where the cursor is
  // left. The present one stands out in reverse.
  console.WriteLines(3, 5,
                     {"1 Run Queue", "2 Erase Queue", "3 Exit to Master Menu",
                      "4 Enter Company Code and Dates", "5 Change Menu", "6 Print on "});
  if (destination == Destination::kScreen) {
    console.WriteReverse(" Screen ");
    console.Write("/ Printer / Disk");
  } else if (destination == Destination::kReportFile) {
    console.Write("Screen / Printer /");
    console.WriteReverse(" Disk ");
  } else {
    console.Write("Screen /");
    console.WriteReverse(" Printer ");
    console.Write("/ Disk");
  }
}

void ShowCommand(Console& console, int row, const Command& command) {
  const std::string number = std::to_string(command.number);
  console.Locate(row, kListColumn);
  // Commands that cannot wait in the queue with others have a plain number, the rest a reversed
  // one.
  if (command.path == Path::kAlone) {
    console.Write(number);
  } else {
    console.WriteReverse(number);
  }
  console.Write(" " + std::string(command.name));
}

}  // namespace

// The frame comes first because it wipes everything else.
void ShowEditionMenu(Menu& menu) {
  ShowFrame(menu);
  ShowOptions(menu.console, menu.frame.session().destination());
  ShowCommandList(menu);
  ShowHeaderFields(menu);
  ShowQueueLine(menu);
}

void ShowCommandList(Menu& menu) {
  Console& console = menu.console;
  const int shown = menu.frame.session().menu();
  // Clears 19 rows from row 2 on, up to row 20, so the queue line in row 21 is left alone when
  // only the menu changes.
  ClearInsideFrame(console, 2, kListColumn, kQueueRow - 2);
  console.NormalColour();
  console.Locate(3, 48);
  console.WriteReverse(kMenuTitles[shown - 1]);

  // A blank row stands before each group of ten.
  int row = 4;
  int group = 0;
  // Group 0 matches no command, so the first one already moves down, to row 5. In menu 1, 11 to 16
  // fill rows 5 to 10, row 11 stays blank, and 21 to 29 fill rows 12 to 20, the last one above the
  // queue line.
  for (const Command& command : Commands()) {
    if (command.menu != shown) continue;
    if (command.number / 10 != group) ++row;
    group = command.number / 10;
    ShowCommand(console, row++, command);
  }
}

void ShowHeaderFields(Menu& menu) {
  const SessionArea session = menu.frame.session();
  const auto show = [&](std::string_view label, FieldBox box, std::string_view value) {
    menu.console.WriteAt(box.row, kLabelColumn, label);
    menu.console.ShowValue(box, value);
  };
  menu.console.NormalColour();
  show(" Data Drive  : ", kDriveField, std::string{session.data_drive()});
  show(" Company Code: ", kCodeField, session.company_code());
  // Shows the placeholder whether or not a password is set, so the screen gives nothing away.
  show(" Password    : ", kPasswordField, kPlaceholder);
  show(" As-of   Date: ", kAsOfField, session.as_of_text());
  show(" Today's Date: ", kTodayField, session.today_text());
}

void ShowQueueLine(Menu& menu) {
  Console& console = menu.console;
  // Two rows are cleared, as a long queue runs on into the second. The text that follows starts
  // where this call leaves the cursor.
  ClearInsideFrame(console, kQueueRow, 6, 2);
  console.ReverseColour();
  console.Write("Command Queue: ");
  if (menu.queue.empty()) console.Write("Empty");
  for (const QueueEntry& entry : menu.queue) {
    console.Write(entry.number_text());
    // Compares addresses and not values: the same command may be queued twice, and an equal entry
    // further up must not end the line early.
    if (&entry == &menu.queue.back()) break;
    console.Write(",");
    if (console.column() >= kQueueWrapColumn) {
      console.Write(" ");
      console.Locate(kQueueRow + 1, 22);
    }
  }
  console.Write(" ");
  // Puts the normal colour back so that the prompt written next is not reversed.
  console.NormalColour();
}

}  // namespace quillon::edition_menu
