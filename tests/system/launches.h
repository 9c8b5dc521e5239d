// How each of the programs is brought up on a desk, as a run of random keys or of a damaged file
// begins.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string_view>

#include "desk.h"
#include "random_keys.h"

namespace quillon {

struct Launch {
  const char* program;
  // Brings the program up; it may type keys of its own to reach it, and chooses by `keys` among
  // the ways to reach it.
  std::function<void(Desk&, RandomKeys&)> start;
};

// For the test's name.
inline void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.program; }

// One for each of the programs.
std::span<const Launch> Launches();
const Launch& FindLaunch(std::string_view program);

}  // namespace quillon
