#pragma once

#include <string>
#include <vector>

namespace quillon {

struct DeliveredFile {
  std::string name;
  std::string bytes;
};

// What a first start puts on the program drive: a file for each program, and their settings.
std::vector<DeliveredFile> DeliveredFiles(char program_drive);

}  // namespace quillon
