// Figures read back from what the system prints and exports, for the year of business.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quillon {

// The values of each row of a DIF table, numbers and texts alike.
std::vector<std::vector<std::string>> DifRows(const std::string& file);

// The rows of a comma-separated file that ends in Ctrl-Z.
std::vector<std::vector<std::string>> CommaRows(const std::string& file);

// The balance of each account that a trial balance prints, in cents, without those at nothing.
std::map<int, std::int64_t> PrintedBalances(const std::string& paper);

}  // namespace quillon
