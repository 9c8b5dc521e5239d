// Making sure of a data disk before writing to it.
#pragma once

#include <optional>
#include <string>

#include "frame/dialogue.h"
#include "handover/system_area.h"
#include "platform/drives.h"
#include "platform/error.h"

namespace quillon {

// For a drive that the operator has typed.
Fault CheckDataDrive(const SystemArea& system, char drive);

// Writes and deletes a scratch file of `size` bytes, and returns what went wrong, if anything.
std::optional<ErrorNumber> ProbeDataDisk(Drives& drives, char drive, std::size_t size = 0);

// "Disk Capacity Exceeded", "Data Disk Write Protected", or else "Data Disk Not Ready".
std::string DataDiskMessage(ErrorNumber number);

}  // namespace quillon
