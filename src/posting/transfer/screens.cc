/*
 * Draws the heading, the partial clear and the running count on a console that the caller owns,
 * and keeps no state of its own.
 */
#include "posting/transfer/screens.h"

#include "encoding/number_text.h"

namespace quillon::transfer {
namespace {

constexpr int kStatusRow = 20;
constexpr int kStatusColumn = 3;

}  // namespace

std::string Abbreviation(Edition edition) {
  return std::string(editions::InfoOf(edition).abbreviation);
}

void ClearFrom(Console& console, int row) {
  console.NormalColour();
  console.Locate(row, 0);
  console.ClearToScreenEnd();
}

void ShowTransferHeading(Frame& frame, Edition edition) {
  // The screen number comes from the command being run, so one heading serves whichever command is
  // current.
  frame.ShowHeading(
      "I/C - Transfer to " + Abbreviation(edition) + ": " + frame.company_id().display(),
      QueueEntry{kPostingMenu, frame.queue().current().command}.screen_number());
}

void ShowTransferStatus(Console& console, int done, int total) {
  // The trailing blanks wipe the end of a longer count shown before.
  console.WriteAt(kStatusRow, kStatusColumn,
                  "Status:" + NumberText(done) + ":" + NumberText(total) + "  ");
}

}  // namespace quillon::transfer
