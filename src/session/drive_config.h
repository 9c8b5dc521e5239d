// The drive configuration file (K00SYCNF.KVO) on the program drive.
#pragma once

#include <map>
#include <string>

#include "frame/frame.h"

namespace quillon {

// The drives in use, by letter.
using DriveTable = std::map<char, DriveType>;

// As constructed, what stands for a file that cannot be read.
struct DriveConfig {
  std::string title = "Quillon  Series";
  long double carried_number = 0;  // written back as it was read
  DriveTable drives;
};

DriveConfig ReadDriveConfig(const Frame& frame);
void WriteDriveConfig(const Frame& frame, const DriveConfig& config);

// The file's title, even if the rest cannot be read.
std::string ReadSeriesTitle(const Frame& frame);

void SetDriveTable(SystemArea system, const DriveTable& drives);

// What a drive that has not been configured is taken for.
constexpr DriveType UsualDriveType(char drive) {
  return drive < 'C' ? DriveType::kRemovable : DriveType::kFixed;
}

}  // namespace quillon
