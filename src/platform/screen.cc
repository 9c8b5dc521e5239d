/*
 * Keeps a text screen as one flat array of cells, row after row, with the cursor as a single index
 * into it. That is why writing and erasing run on into the next row without extra work.
 */
#include "platform/screen.h"

#include <algorithm>

namespace quillon {

std::string Screen::RowText(int row) const {
  std::string text;
  for (int column = 0; column < kColumns; ++column) text += at(row, column).character;
  return text;
}

void Screen::MoveCursor(int row, int column) {
  cursor_ = std::clamp(row, 0, kRows - 1) * kColumns + std::clamp(column, 0, kColumns - 1);
}

void Screen::Write(std::string_view text, Colours colours) {
  for (const char character : text.substr(0, kCells - cursor_)) {
    cells_[cursor_++] = {character, colours};
  }
  // Filling the last cell leaves the index at 2000, one past the array, so it is pulled back to
  // 1999.
  cursor_ = std::min(cursor_, kCells - 1);
}

void Screen::Erase(int count, Colours colours) {
  std::fill_n(cells_.begin() + cursor_, std::clamp(count, 0, kCells - cursor_), Cell{' ', colours});
}

void Screen::ScrollUp(int top, int bottom) {
  const auto start_of = [this](int row) { return cells_.begin() + row * kColumns; };
  std::copy(start_of(top + 1), start_of(bottom + 1), start_of(top));
  std::fill_n(start_of(bottom), kColumns, Cell{});
}

}  // namespace quillon
