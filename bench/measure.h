// Runs a command in a process of its own, and measures it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace quillon::bench {

struct Measure {
  std::chrono::microseconds time{0};  // from the start of the process to its end
  long peak_kib = 0;                  // its largest resident set
  int exit_status = 0;
};

// `arguments` begins with the program, which is looked for on the PATH. Its output goes to
// `output`, its errors to ours.
Measure Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& output);

// The shortest time of `runs`, and the largest memory.
Measure Best(int runs, const std::vector<std::string>& arguments,
             const std::filesystem::path& output);

// One write of `size` bytes to a new file in `folder` and the fsync after it; the median of
// several tries.
std::chrono::microseconds TimeBareWrite(const std::filesystem::path& folder, std::size_t size);

}  // namespace quillon::bench
