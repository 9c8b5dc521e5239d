// The texts that stand on a Corvane screen of 21 rows and 80 columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon::corvane {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 21;
inline constexpr int kScreenPositions = kScreenRows * kScreenColumns;

struct ScreenItem {
  int position = 0;  // row * 80 + column, both from 0
  std::string body;  // characters in the file code, and blank runs

  // In PC code, with a character for each position that the item covers.
  std::string text() const;

  // The position behind the text.
  int end() const;
};

using ScreenItems = std::vector<ScreenItem>;

// The body that shows `text` without its trailing blanks.
std::string BodyOf(std::string_view text, int blanks_in_front = 0);

// In PC code, with one blank for each blank run and for each pair of blanks.
std::string CompactText(std::string_view body);

// The content of a screen object: its items and a closing zero word. What follows that is ignored.
std::string EncodeContent(const ScreenItems& items);
ScreenItems DecodeContent(std::string_view content);

}  // namespace quillon::corvane
