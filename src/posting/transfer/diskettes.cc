/*
 * Leads the operator through changes of disk and remembers in program_disk_is_out_ whether the
 * program disk has left its drive. AskForDataDisk may set the flag; AskProgramDiskBack and
 * AwaitMaintenanceDisk clear it, and only after looking at the disk itself. When the program runs
 * from a fixed disk, no change is asked for in the program drive.
 */
#include "posting/transfer/diskettes.h"

#include "frame/dialogue.h"
#include "frame/dos_services.h"
#include "frame/edit_accounts_menu.h"
#include "frame/system_config.h"

namespace quillon::transfer {
namespace {

constexpr int kMaintenanceDiskette = 3;
constexpr int kRequestRow = 10;
constexpr int kStepsRow = 13;
constexpr int kReadyRow = 20;
constexpr int kLastRow = 22;
constexpr int kKeysColumn = 27;

}  // namespace

bool Diskettes::AskForDataDisk(Edition edition, char drive) {
  // Running from diskette in A, data in B needs no request, but data in A means swapping out the
  // program disk. From a fixed disk, only a drive other than the program's may need one.
  if (runs_from_fixed_disk()) return drive == program_drive() || AskTargetDisk(edition, drive);
  return drive != program_drive() || AskDiskChange(edition);
}

void Diskettes::AskProgramDiskBack(const std::string& name) {
  const FilePath runner = frame_.ProgramFile("03QRN.EXE");
  while (program_disk_is_out_) {
    ClearFrom(console_);
    console_.WriteLines(
        kTopRow, TextColumn(console_),
        {"Remove the data disk from",
         std::string("drive ") + program_drive() + " and insert the I/C " + name + " disk."});
    DemandEnter(kTopRow + 3, TextColumn(console_), " to continue ");
    // Finding the runner on the drive proves that the right disk is back; Enter alone does not end
    // the loop.
    program_disk_is_out_ = FindFile(frame_.drives(), runner.drive(), runner.name()).empty();
    if (program_disk_is_out_) console_.Beep();
  }
}

void Diskettes::AwaitMaintenanceDisk(Edition edition) {
  if (runs_from_fixed_disk()) return;
  // A disk known to be out is asked for at once, without an error. The loop then checks whatever
  // is in the drive, even if the flag was not set, and repeats until the kind matches.
  if (program_disk_is_out_) AskMaintenanceDisk(edition);
  while (ReadDisketteKind(frame_) != kMaintenanceDiskette) {
    console_.ShowError(std::string("Disk in Drive ") + program_drive() + " Not I/C Maintenance");
    AskMaintenanceDisk(edition);
  }
  program_disk_is_out_ = false;
}

bool Diskettes::AskTargetDisk(Edition edition, char drive) {
  // A fixed drive, or the one that already holds the session's data, needs no diskette.
  if (frame_.system().is_fixed(drive) || drive == frame_.session().data_drive()) return true;
  const int column = console_.half_width() - 12;
  ClearFrom(console_);
  console_.CentreText(
      kRequestRow, "Insert your " + Abbreviation(edition) + " data disk in drive " + drive + ".");
  OfferEnter(console_, kRequestRow + 2, column, "When ready, press ");
  OfferF1(console_, kRequestRow + 4, column, "Otherwise, press ");
  console_.MoveToColumn(console_.half_width() + 12);
  return console_.AwaitExit() == Exit::kEmpty;
}

bool Diskettes::AskDiskChange(Edition edition) {
  ShowDiskChange(15, "I/C program disk", Abbreviation(edition) + " data  disk");
  OfferEnter(console_, kReadyRow, kKeysColumn, "When ready, press ");
  OfferF1(console_, kLastRow, kKeysColumn, "Otherwise, press ");
  console_.Write(" ");
  // Declining leaves the flag as it was, since no disk has been changed.
  if (!AwaitEnter(console_)) return false;
  program_disk_is_out_ = true;
  return true;
}

void Diskettes::AskMaintenanceDisk(Edition edition) {
  // The title is drawn first because ShowDiskChange clears only from just above the top row.
  ShowEditTitle(frame_, EditOption::kCopy);
  ShowDiskChange(14, Abbreviation(edition) + " disk", "I/C Maintenance disk");
  DemandEnter(kLastRow, kKeysColumn, " to continue.");
}

void Diskettes::ShowDiskChange(int column, const std::string& removed,
                               const std::string& inserted) {
  const std::string drive = std::string(" drive ") + program_drive() + ".";
  ClearFrom(console_, kTopRow - 1);
  console_.CentreText(kRequestRow, " CHANGE DISKS ");
  console_.WriteLines(kStepsRow, column,
                      {"(1) Remove the " + removed + " from" + drive, "",
                       "(2) Insert the " + inserted + " into" + drive});
}

void Diskettes::DemandEnter(int row, int column, std::string_view purpose) {
  OfferEnter(console_, row, column, "Press ");
  console_.Write(purpose);
  // Offers no way out: any exit other than Enter just waits again.
  while (!AwaitEnter(console_)) {
  }
}

}  // namespace quillon::transfer
