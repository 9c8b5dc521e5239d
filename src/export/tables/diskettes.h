// Having the right diskette put into a drive.
#pragma once

#include "frame/frame.h"

namespace quillon::tables {

// Its second line heads the screens, and it tells the Data Export diskette from others.
FilePath ExportSettingsFile(const Frame& frame);

// Asks for the diskette of a removable target drive, and proves it. False if the operator leaves.
bool ConfirmTargetDisk(Frame& frame, char source_drive, char target_drive);

// Both return once the Data Export diskette is in the program drive.
void AwaitExportDiskette(Frame& frame);
void AwaitExportDisketteForPartTwo(Frame& frame);

// Waits until `file` is there. False if the operator would rather go on exporting.
bool AwaitStartUpDiskette(Frame& frame, const FilePath& file);

}  // namespace quillon::tables
