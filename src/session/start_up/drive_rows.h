// The drives as the drive dialogue lists them.
#pragma once

#include <vector>

#include "session/drive_config.h"

namespace quillon::start_up {

inline constexpr int kMostDrives = 12;

// As constructed, a drive that has yet to be specified.
struct DriveRow {
  char letter = '?';
  DriveType type = DriveType::kUnused;

  bool has_letter() const { return letter != '?'; }
  bool has_type() const { return type != DriveType::kUnused; }
};

// The type of this machine's diskette drives.
DriveType RemovableType(const ShellFacts& machine);

// The configured drives or, if there are none, those that such a machine usually has. The program
// drive is always there, and comes first.
std::vector<DriveRow> ListDrives(DriveTable drives, const ShellFacts& machine);

}  // namespace quillon::start_up
