// Options 1 to 7 of the master menu, which the edition menu offers too when the master menu's
// program is not on the diskette.
#pragma once

#include <optional>
#include <string_view>

#include "frame/frame.h"

namespace quillon {

enum SeriesOption {
  kExitToDos = 1,
  kSpecifyDrives,
  kBuildCorvaneData,
  kBuildPendrelData,
  kBuildDifData,
  kBuildZemaData,
  kChangeEdition,
};

// Lists the options up to `last`, and leaves the cursor on its row.
void ShowSeriesOptions(Console& console, SeriesOption last);

// Clears the screen if the operator does want to leave, and else only the question.
bool ConfirmExitToDos(Console& console, int row);

// Whether such a file of the program drive can be read.
bool IsOnProgramDisk(const Frame& frame, std::string_view rest_of_name);

// The request that starts the program of option 2 to 6, with the kind of export set in the block.
// Nothing if the program is not on the disk.
std::optional<ShellRequest> SelectSeriesProgram(Frame& frame, SeriesOption option);

}  // namespace quillon
