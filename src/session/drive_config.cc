/*
 * Keeps the drive configuration as text: a title, a number that is carried along, and one drive
 * type for each letter from A to Z. In memory the table holds only drives in use; TypeOf supplies
 * kUnused for the others when the file or the system area is filled.
 */
#include "session/drive_config.h"

#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

FilePath DriveConfigFile(const Frame& frame) { return frame.ProgramFile("00SYCNF.KVO"); }

DriveType TypeOf(const DriveTable& drives, char drive) {
  return drives.contains(drive) ? drives.at(drive) : DriveType::kUnused;
}

}  // namespace

DriveConfig ReadDriveConfig(const Frame& frame) {
  try {
    TextReader file(frame.drives(), DriveConfigFile(frame));
    DriveConfig config = {file.Line(), file.Number()};
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
      const DriveType type{file.Integer(0, static_cast<int>(DriveType::kOtherRemovable))};
      if (type != DriveType::kUnused) config.drives[drive] = type;
    }
    return config;
  } catch (const Error&) {
    // An error at any line discards what was read before it, so the caller gets either the whole
    // file or the defaults.
    return {};
  }
}

void WriteDriveConfig(const Frame& frame, const DriveConfig& config) {
  TextWriter file;
  file.Line(config.title).Double(config.carried_number);
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    file.Integer(static_cast<int>(TypeOf(config.drives, drive)));
  }
  frame.drives().Write(DriveConfigFile(frame), file.bytes());
}

std::string ReadSeriesTitle(const Frame& frame) {
  try {
    return TextReader(frame.drives(), DriveConfigFile(frame)).Line();
  } catch (const Error&) {
    return "Quillon Series";
  }
}

void SetDriveTable(SystemArea system, const DriveTable& drives) {
  // The count is the table's size, so an entry of type kUnused would be counted as a drive.
  // ReadDriveConfig leaves such entries out.
  system.set_drive_count(static_cast<int>(drives.size()));
  for (char drive = 'A'; drive <= 'Z'; ++drive) system.set_drive_type(drive, TypeOf(drives, drive));
}

}  // namespace quillon
