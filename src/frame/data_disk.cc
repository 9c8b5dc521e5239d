#include "frame/data_disk.h"

#include "encoding/text.h"

namespace quillon {

Fault CheckDataDrive(const SystemArea& system, char drive) {
  if (!IsCapital(drive)) return "Invalid Data Drive";
  if (system.drive_type(drive) != DriveType::kUnused) return {};
  return "Drive " + std::string{drive} + " Not in System";
}

std::optional<ErrorNumber> ProbeDataDisk(Drives& drives, char drive, std::size_t size) {
  try {
    drives.Probe(FilePath(drive, "XYZZYX.ABC"), size);
  } catch (const Error& error) {
    return error.number();
  }
  return std::nullopt;
}

std::string DataDiskMessage(ErrorNumber number) {
  if (number == ErrorNumber::kDiskFull) return "Disk Capacity Exceeded";
  if (number == ErrorNumber::kWriteProtected) return "Data Disk Write Protected";
  return "Data Disk Not Ready";
}

}  // namespace quillon
