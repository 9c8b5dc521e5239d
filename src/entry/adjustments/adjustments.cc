/*
 * Takes journal entries of one kind, one after another, until the operator ends the program. The
 * current command of the queue picks a Mode, whose function fills an Entry that is then posted
 * under the date and number of the HeaderScreen. That screen outlives the single entries, so its
 * date and number carry over from one to the next.
 */
#include "entry/adjustments/adjustments.h"

#include "entry/adjustments/entry_header.h"
#include "entry/adjustments/general_journal.h"
#include "entry/adjustments/stock_entry.h"
#include "entry/common/entry_frame.h"

namespace quillon::adjustments {
namespace {

constexpr int kGeneralJournalCommand = 14;
constexpr int kInitialInventoryCommand = 16;

struct Mode {
  Title title;
  Exit (*enter)(Frame&, Entry&);
};

constexpr Mode kGeneralJournal = {{"General Journal: ", 16}, EnterGeneralJournalLines};
constexpr Mode kAdjustments = {{"Inventory Adjustments: ", 24}, EnterAdjustments};
constexpr Mode kInitialInventory = {{"Initial Inventory: ", 21}, EnterInitialInventory};

const Mode& ModeOf(int command) {
  if (command == kGeneralJournalCommand) return kGeneralJournal;
  return command == kInitialInventoryCommand ? kInitialInventory : kAdjustments;
}

// Takes one entry and saves it. Returns kAccepted, or the function key that ends the program.
Exit MakeEntry(Frame& frame, const Mode& mode, HeaderScreen& screen) {
  Exit exit = screen.EnterJournalEntryHeader();
  // Each pass starts with a blank Entry, so whatever was typed before backing out to the header is
  // gone.
  while (exit == Exit::kAccepted) {
    Entry entry;
    exit = mode.enter(frame, entry);
    if (exit == Exit::kAccepted) {
      frame.console().ShowPleaseWait();
      PostEntryToJournal(frame.company(), screen.header(), entry);
      // An entry without lines was posted without its number, so the next entry takes that number.
      if (!entry.lines.empty()) screen.AdvanceNumber();
      break;
    }
    if (exit == Exit::kBack) exit = screen.Revise();
  }
  return exit;
}

}  // namespace

Successor Run(Frame& frame) {
  const Mode& mode = ModeOf(frame.queue().current().command);
  InitEntryProgram(frame, "I/C - Enter  " + std::string(mode.title.name));
  HeaderScreen screen(frame, mode.title);
  frame.BeginMainWork();
  while (true) {
    const Exit exit = MakeEntry(frame, mode, screen);
    if (exit != Exit::kAccepted) return ExitClearingQueue(frame, exit);
  }
}

}  // namespace quillon::adjustments
