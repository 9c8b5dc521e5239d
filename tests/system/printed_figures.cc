/*
 * Turns exported files and printed paper back into values that a test can compare. The two export
 * readers cut the carriage return from each line and give rows of strings; the paper reader gives
 * cents by account number and passes over lines that are not an account's.
 */
#include "system/printed_figures.h"

#include <algorithm>
#include <string_view>

#include "encoding/text.h"

namespace quillon {
namespace {

bool IsDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

}  // namespace

std::vector<std::vector<std::string>> DifRows(const std::string& file) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(file, '\n')) lines.push_back(Split(line, '\r').front());
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "BOT") continue;
    rows.emplace_back();
    // A value takes two lines: "0,12.50" and its indicator give 12.50, while "1,0" and a text give
    // the second line as it stands. Stopping on "-1,0" lets the outer loop step on to the next
    // BOT.
    for (i += 1; i + 1 < lines.size() && lines[i] != "-1,0"; i += 2) {
      rows.back().push_back(lines[i].starts_with("0,") ? lines[i].substr(2) : lines[i + 1]);
    }
  }
  return rows;
}

std::vector<std::vector<std::string>> CommaRows(const std::string& file) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(file, '\n')) {
    const std::string row = Split(line, '\r').front();
    if (!row.empty() && row != "\x1a") rows.push_back(Split(row, ','));
  }
  return rows;
}

std::map<int, std::int64_t> PrintedBalances(const std::string& paper) {
  std::map<int, std::int64_t> balances;
  for (const std::string& line : Split(paper, '\n')) {
    const std::vector<std::string> words = Split(TrimBlanks(line), ' ');
    if (words.size() < 3 || words.front().size() != 4 || !IsDigits(words.front())) continue;
    std::string amount = words.back();
    const bool credit = amount.ends_with('-');
    if (credit) amount.pop_back();
    std::erase(amount, ',');
    const std::size_t point = amount.find('.');
    if (point == std::string::npos || !IsDigits(amount.substr(point + 1))) continue;
    // "1,234.56-" has become 1234.56 here and gives 1234 * 100 + 56, stored as -123456; ".50" has
    // nothing before the point and gives 50. This counts on two decimals.
    const std::int64_t cents = (point > 0 ? std::stoll(amount.substr(0, point)) * 100 : 0) +
                               std::stoll(amount.substr(point + 1));
    if (cents != 0) balances[std::stoi(words.front())] = credit ? -cents : cents;
  }
  return balances;
}

}  // namespace quillon
