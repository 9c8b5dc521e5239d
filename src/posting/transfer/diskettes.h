#pragma once

#include <string>

#include "frame/frame.h"
#include "posting/transfer/screens.h"

namespace quillon::transfer {

// Has the other edition's data disk put in. Without a fixed disk it may take the place of the
// program disk, which must then come back before another program can start.
class Diskettes {
 public:
  explicit Diskettes(Frame& frame) : frame_(frame), console_(frame.console()) {}

  // Asks only where a disk has to be changed. False if the operator gives up.
  bool AskForDataDisk(Edition edition, char drive);

  // At the end of the run, if the program disk is out. `name` is "Posting" or "Maintenance".
  void AskProgramDiskBack(const std::string& name);

  // After a copy from `edition`: returns once the Maintenance disk is in the program drive.
  void AwaitMaintenanceDisk(Edition edition);

 private:
  bool AskTargetDisk(Edition edition, char drive);
  bool AskDiskChange(Edition edition);
  void AskMaintenanceDisk(Edition edition);
  void ShowDiskChange(int column, const std::string& removed, const std::string& inserted);
  void DemandEnter(int row, int column, std::string_view purpose);

  char program_drive() const { return frame_.system().program_drive(); }
  bool runs_from_fixed_disk() const {
    return frame_.system().program_drive_type() == DriveType::kFixed;
  }

  Frame& frame_;
  Console& console_;
  bool program_disk_is_out_ = false;
};

}  // namespace quillon::transfer
