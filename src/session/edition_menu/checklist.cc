/*
 * Shows the steps to complete before a period command is queued and returns what AwaitGo makes of
 * the operator's answer. The command's number decides both the name in the text and the length of
 * the list.
 */
#include "session/edition_menu/checklist.h"

#include "frame/dialogue.h"
#include "session/screen_parts.h"

namespace quillon::edition_menu {
namespace {

std::string SelectionName(int command) {
  // Any command other than the two period ends is shown as a transfer.
  if (command == kEndOfPeriodCommand) return "End-Of-Period";
  return command == kEndOfYearCommand ? "End-Of-Year" : "`Transfer'";
}

}  // namespace

bool ConfirmPeriodCommand(Menu& menu, const Command& command) {
  Console& console = menu.console;
  const int column = menu.column(-19);
  ShowCommandHeader(menu, command.entry(), command.name);
  console.WriteLines(5, column,
                     {
                         "You have selected the " + SelectionName(command.number),
                         "command.   Before continuing,  make",
                         "sure   that  you   have   completed",
                         "the  following  steps:",
                         "",
                         "1. Post I/C General Ledger",
                         "2. Print All Journals",
                         "3. Print All Financial Statements",
                     });
  if (command.number == kEndOfPeriodCommand || command.number == kEndOfYearCommand) {
    // A transfer ends at step 3. The year's end also needs the period's end before it, which is
    // step 6; for the period's end that line stays empty.
    console.WriteLines(console.row() + 1, column,
                       {"4. Execute Transfers", "5. Make a Backup Diskette",
                        command.number == kEndOfYearCommand ? "6. Execute End-Of-Period" : ""});
  }
  // Rows count on from the text before, so the prompt moves up under a shorter list.
  console.WriteAt(console.row() + 2, column, "To queue this command, enter `");
  console.WriteInFieldColour("GO");
  console.Write("'.");
  console.WriteAt(console.row() + 2, column, "        Otherwise");
  OfferF1(console, console.row() + 2, column, "press ");
  console.Write(" ");
  return AwaitGo(console);
}

}  // namespace quillon::edition_menu
