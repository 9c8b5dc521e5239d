/*
 * Turns the configured drives, or a proposal based on the machine model, into the rows of the
 * drive dialogue, and picks the type that a removable drive has on this machine.
 */
#include "session/start_up/drive_rows.h"

#include <algorithm>

namespace quillon::start_up {
namespace {

// The machine models that the shell tells apart.
constexpr int kOneDriveModel = 253;
constexpr int kFixedDiskModels[] = {254, 252};
constexpr int kOtherDisketteModel = 249;

DriveTable ProposeDrives(const ShellFacts& machine) {
  using enum DriveType;
  const char drive = machine.program_drive;
  if (machine.machine_model == kOneDriveModel) return {{drive, kRemovable}};

  DriveTable drives = {{drive, UsualDriveType(drive)}, {drive == 'A' ? 'B' : 'A', kRemovable}};
  if (std::ranges::count(kFixedDiskModels, machine.machine_model) > 0) {
    // Program drive A thus ends up with A and C. If B or, below, C is erased although it is the
    // program drive, ListDrives puts it back.
    drives.erase('B');
    drives['C'] = kFixed;
  } else if (machine.machine_model == kOtherDisketteModel) {
    drives['A'] = drives['B'] = kOtherRemovable;
    drives.erase('C');
  }
  return drives;
}

}  // namespace

DriveType RemovableType(const ShellFacts& machine) {
  return machine.machine_model == kOtherDisketteModel ? DriveType::kOtherRemovable
                                                      : DriveType::kRemovable;
}

std::vector<DriveRow> ListDrives(DriveTable drives, const ShellFacts& machine) {
  if (drives.empty()) drives = ProposeDrives(machine);
  // emplace leaves an existing entry and its type alone.
  drives.emplace(machine.program_drive, UsualDriveType(machine.program_drive));

  std::vector<DriveRow> rows;
  for (const auto& [letter, type] : drives) rows.push_back({letter, type});
  // A swap, not a sort: A, B, C with program drive C becomes C, B, A.
  std::iter_swap(rows.begin(), std::ranges::find(rows, machine.program_drive, &DriveRow::letter));
  // Cut only after the swap, so that the program drive cannot be lost.
  if (std::ssize(rows) > kMostDrives) rows.resize(kMostDrives);
  return rows;
}

}  // namespace quillon::start_up
