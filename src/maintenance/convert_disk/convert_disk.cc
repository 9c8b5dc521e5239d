/*
 * Leads the operator through converting a data disk: it asks for the two copies, moves the session
 * to the new one, converts that, and finally sees that the program disk is back. The old copy is
 * always read from drive A. The session and its lock must be on the new copy before the conversion
 * writes to it.
 */
#include "maintenance/convert_disk/convert_disk.h"

#include <optional>

#include "frame/company_lock.h"
#include "frame/system_config.h"
#include "maintenance/convert_disk/conversion.h"

namespace quillon::convert_disk {
namespace {

constexpr char kOldDrive = 'A';
constexpr int kTextRow = 10;
constexpr int kTextColumn = 15;

void ShowHeading(Frame& frame) {
  frame.ShowHeading("I/C - Convert Data Disk: " + frame.company_id().display());
}

Copies CopiesOf(const Frame& frame) {
  const CompanyId id = frame.company_id();
  // A session on drive B converts from A to B. One on A converts to the program drive, say C; if
  // that is A too, both copies are on one drive.
  const char new_drive = id.drive == kOldDrive ? frame.system().program_drive() : id.drive;
  return {{kOldDrive, id.code}, {new_drive, id.code}};
}

Exit AskForDisks(Frame& frame, char new_drive) {
  Console& console = frame.console();
  ShowHeading(frame);
  console.WriteLines(kTextRow, kTextColumn,
                     {"Insert a copy of your current I/C data disk in ",
                      std::string("drive A. Another copy must be in drive ") + new_drive + ".", "",
                      "When ready, press "});
  console.WriteEnterKey();
  console.WriteAt(console.row() + 3, kTextColumn, "Otherwise press ");
  console.WriteFunctionKey(1);
  console.Write(" ");
  return console.AwaitExit();
}

// The status of the old copy; nothing if the operator leaves.
std::optional<Status> AwaitOldCopy(Frame& frame, const Copies& copies) {
  while (true) {
    const Exit exit = AskForDisks(frame, copies.new_copy.drive);
    if (exit == Exit::kEnd) return std::nullopt;
    // Only the Enter key goes on to read the disk; other keys show the request again.
    if (exit != Exit::kEmpty) continue;
    try {
      // Reading the status is also the test of the disk: if it fails, the operator is told and
      // asked again.
      return ReadStatusFile(frame.drives(), copies.old_copy);
    } catch (const Error&) {
      frame.console().ShowError(std::string("Invalid Data Disk In Drive ") + kOldDrive);
    }
  }
}

// The session goes on with the new copy, and takes its lock along.
bool MoveSessionTo(Frame& frame, const CompanyId& new_copy) {
  const CompanyId id = frame.company_id();
  // The session is there already and holds the lock.
  if (id.drive == new_copy.drive) return true;
  if (!LockCompanyData(frame, new_copy, "Inventory Control", [&] { ShowHeading(frame); }))
    return false;
  // The old lock is released only once the new one is held, so a failure above leaves the session
  // as it was. The id was taken before the drive changes and still names the old lock.
  frame.drives().ReleaseLock(id.LockFile());
  frame.session().set_data_drive(new_copy.drive);
  // The index in memory was loaded for the former drive, so it has to be loaded again.
  frame.session().set_item_index_loaded(false);
  return true;
}

void AwaitProgramDisk(Frame& frame) {
  Console& console = frame.console();
  // Repeats until the diskette kind reads as other than 0; if it does so at once, nothing is
  // asked.
  while (ReadDisketteKind(frame) == 0) {
    ShowHeading(frame);
    console.WriteLines(
        kTextRow, kTextColumn,
        {std::string("Be sure the I/C program disk is in drive ") + frame.system().program_drive(),
         "", "Press "});
    console.WriteEnterKey();
    console.Write(" to continue ");
    // Waits for Enter alone, as this step cannot be declined.
    while (console.AwaitExit() != Exit::kEmpty) {
    }
  }
}

}  // namespace

Successor Run(Frame& frame) {
  const Copies copies = CopiesOf(frame);
  frame.console().SetFunctionKeys(KeyMode::kEndOnly);
  frame.BeginMainWork();
  const std::optional<Status> status = AwaitOldCopy(frame, copies);
  try {
    // If the operator left or the lock was not obtained, nothing is converted. A refusal comes
    // after the move, so the session stays on the new copy even though its items are unconverted.
    if (status && MoveSessionTo(frame, copies.new_copy)) Convert(frame, copies, *status);
  } catch (const Refusal& refusal) {
    frame.console().ShowError(refusal.what());
  }
  // Needed also after leaving or a refusal, because a data disk may by then be in the program
  // drive.
  AwaitProgramDisk(frame);
  return ExitToRunner();
}

}  // namespace quillon::convert_disk
