// The editions on the program disk, and their list on the master menu.
#pragma once

#include <vector>

#include "frame/frame.h"

namespace quillon::master_menu {

inline constexpr int kFirstEditionOption = 11;

struct Edition {
  int number = 0;
  FilePath config_file;
};

// In order of number; none if the drive has no disk.
std::vector<Edition> FindEditions(const Frame& frame);

// Lists them from `row` on, and returns the last row used.
int ShowEditions(Frame& frame, const std::vector<Edition>& editions, int row);

}  // namespace quillon::master_menu
