// Builds the companies, measures each command and its yardsticks, and prints the comparison.
#pragma once

#include <filesystem>

namespace quillon::bench {

// Everything is written under `folder`, which is emptied first. Returns the exit status: 0 if
// every command reached its mark.
int MeasureAll(const std::filesystem::path& folder);

}  // namespace quillon::bench
