/*
 * Closes the period or the year, depending on the queue's current command, and repeats for as long
 * as ContinueInPlace says so. The books are saved before the posting program is looked for, so
 * waiting for its disk holds up only the return to the runner.
 */
#include "posting/period_close/period_close.h"

#include "frame/continuation.h"
#include "frame/dos_services.h"
#include "posting/period_close/closing.h"

namespace quillon::period_close {
namespace {

constexpr int kFirstBodyRow = 3;
constexpr int kPromptRow = 12;

bool IsEndOfYear(const Frame& frame) {
  return frame.queue().current().command == kEndOfYearCommand;
}

bool ProbePostingProgram(const Frame& frame) {
  DosFile file(frame.drives());
  // Opening the file is the test: any result but kOk counts as not there.
  return file.DosOpenMode(frame.ProgramFile("03CST.EXE"), DosFile::Access::kRead) == DosResult::kOk;
}

void AwaitEnter(Console& console) {
  console.ShowCursor();
  for (int code = 0; code != CodeOf(Key::kEnter);) {
    code = console.WaitKeyCode();
    // Code 0 and Backspace are passed over in silence; other wrong keys beep.
    const bool is_known =
        code == 0 || code == CodeOf(Key::kEnter) || code == CodeOf(Key::kBackspace);
    if (!is_known) console.Beep();
  }
  console.HideCursor();
}

void AskForPostingDiskette(Frame& frame) {
  Console& console = frame.console();
  console.LocateAndClearToBottom(kPromptRow);
  // The widest line has 28 characters, so starting 14 left of the middle centres it.
  const int column = console.half_width() - 14;
  console.WriteLines(
      kPromptRow, column,
      {"Please  insure   that   your", "Inventory Control Posting", "and Maintenance disk is in",
       std::string("drive ") + frame.system().program_drive() + "."});
  console.WriteAt(kPromptRow + 5, column, "  When ready press ");
  console.WriteEnterKey();
  AwaitEnter(console);
}

}  // namespace

Successor Run(Frame& frame) {
  Console& console = frame.console();
  const std::string span = IsEndOfYear(frame) ? "Year" : "Period";
  frame.ShowHeading("I/C - End-of-" + span + " Processing: " + frame.company_id().display());
  console.ShowPleaseWait();
  Company& company = frame.company();

  frame.BeginMainWork();
  do {
    // Asked again on each pass, as the current command may have changed since the heading was
    // made.
    if (IsEndOfYear(frame)) {
      CloseYear(company);
    } else {
      ClosePeriod(company);
    }
  } while (ContinueInPlace(frame.queue(), {kEndOfYearCommand}));

  console.NormalColour();
  console.LocateAndClearToBottom(kFirstBodyRow);
  console.LocateAndClearLine(console.message_row());
  while (!ProbePostingProgram(frame)) AskForPostingDiskette(frame);
  return ExitToRunner();
}

}  // namespace quillon::period_close
