/*
 * Runs the space recovery command from the first check to the return to the runner. It reads the
 * company's status, shows a caution, and waits for the operator to enter GO with a usable scratch
 * disk in place. RecoverSpace then does the work. Where both drives take diskettes, the program
 * disk is swapped out meanwhile, so the command does not end until a program file can be opened
 * again.
 */
#include "maintenance/recover_space/recover_space.h"

#include "frame/dos_services.h"
#include "maintenance/recover_space/scratch_disk.h"

namespace quillon::recover_space {
namespace {

constexpr int kFirstRow = 5;
constexpr int kStatusStep = 6901;

int LeftColumn(const Console& console) { return console.half_width() - 17; }

std::string ProgramDrive(const Frame& frame) { return {frame.system().program_drive()}; }

void ShowHeading(Frame& frame) {
  frame.ShowHeading("I/C - Recover  Space: " + frame.session().company_code());
}

// Reading the status shows whether the company's data can be reached. A missing file or a drive
// that is not ready becomes a message for the operator; other errors are thrown on.
Fault CheckStatusFile(Frame& frame) {
  try {
    AtStep(kStatusStep, [&] { frame.company().status(); });
  } catch (const Error& error) {
    const std::string drive = ProgramDrive(frame);
    if (error.number() == ErrorNumber::kFileNotFound) return "Incorrect Disk In Drive " + drive;
    if (error.number() == ErrorNumber::kNotReady) return "Error Condition in Drive " + drive;
    throw;
  }
  return std::nullopt;
}

void ShowCaution(Frame& frame) {
  Console& console = frame.console();
  const int column = LeftColumn(console);
  const std::string drive = ProgramDrive(frame);
  console.CentreReverse(kFirstRow, " Caution ");
  console.WriteLines(7, column, {"This command  recovers unused", "space on your data disk."});
  // The swap instructions fill rows 10 to 16. The GO prompt has a fixed row below them, so it
  // stays in place when they are left out.
  if (NeedsScratchDiskette(frame)) {
    console.WriteLines(
        10, column,
        {"To continue,", "", " 1 Remove your program disk", "   from drive " + drive + ".", "",
         " 2 Insert a recently formatted", "   disk in drive " + drive + "."});
  }
  console.WriteLines(18, column, {"Enter `GO' when ready", "          Otherwise", "", "press "});
  console.WriteFunctionKey(1);
  console.Write(" ");
}

// False if the operator leaves.
bool AskToBegin(Frame& frame) {
  // A scratch disk that fails its check brings the caution back after the error, so the operator
  // can change the disk and enter GO again, or leave.
  while (true) {
    ShowCaution(frame);
    if (!AwaitGo(frame.console())) return false;
    const Fault fault = PrepareScratchDisk(frame);
    if (!fault) return true;
    frame.console().ShowError(*fault);
  }
}

void AskForProgramDisk(Frame& frame) {
  const std::string drive = ProgramDrive(frame);
  const bool fixed = frame.system().program_drive_type() == DriveType::kFixed;
  const std::string name = fixed ? "Program" : "Maintenance";
  frame.console().WriteLines(7, LeftColumn(frame.console()),
                             {"Remove the scratch disk", "from drive " + drive + ".", "",
                              "Insert the I/C " + name + " disk in drive " + drive + "."});
}

void ShowEnd(Frame& frame) {
  Console& console = frame.console();
  ShowHeading(frame);
  console.WriteAt(kFirstRow, LeftColumn(console), "`Recover Space' has ended.");
  if (NeedsScratchDiskette(frame)) AskForProgramDisk(frame);
  // Placed relative to the last text written, because the request for the program disk makes the
  // screen longer.
  console.WriteAt(console.row() + 2, LeftColumn(console), "To continue, press ");
  console.WriteEnterKey();
  while (console.AwaitExit() != Exit::kEmpty) {
  }
}

// Opening a program file proves that the right disk is back. With the disk in place the loop ends
// at once and shows nothing.
void AwaitProgramDisk(Frame& frame) {
  while (
      DosFile(frame.drives()).DosOpenMode(frame.ProgramFile("03QRN.EXE"), DosFile::Access::kRead) !=
      DosResult::kOk) {
    ShowHeading(frame);
    AskForProgramDisk(frame);
    frame.console().ShowError("Incorrect Disk in Drive " + ProgramDrive(frame));
  }
}

}  // namespace

Successor Run(Frame& frame) {
  Console& console = frame.console();
  console.SetFunctionKeys(KeyMode::kEndOnly);
  ShowHeading(frame);
  if (const Fault fault = CheckStatusFile(frame)) {
    // The queue is dropped before the command gives up, so what was waiting in it does not run
    // after this failure.
    frame.queue().Drop();
    return Refuse(console, *fault, ExitToRunner());
  }
  frame.BeginMainWork();
  if (AskToBegin(frame)) {
    console.ShowPleaseWait();
    RecoverSpace(frame);
    ShowEnd(frame);
  }
  // Also done when the operator leaves without starting, since the program disk may already have
  // been taken out.
  AwaitProgramDisk(frame);
  return ExitToRunner();
}

}  // namespace quillon::recover_space
