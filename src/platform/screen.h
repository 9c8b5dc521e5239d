#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Colours 0 to 15 of the PC palette.
struct Colours {
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool blink = false;

  bool operator==(const Colours&) const = default;
};

struct Cell {
  char character = ' ';  // in the PC character set
  Colours colours;

  bool operator==(const Cell&) const = default;
};

// The cells that programs draw on, and the cursor. Rows and columns count from 0. Nothing ever
// scrolls by itself: what would fall below the last row is dropped.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  const Cell& at(int row, int column) const { return cells_.at(row * kColumns + column); }
  std::string RowText(int row) const;

  int row() const { return cursor_ / kColumns; }
  int column() const { return cursor_ % kColumns; }
  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

  // A position off the screen becomes the nearest one on it.
  void MoveCursor(int row, int column);

  // Writes at the cursor and moves it on, from the end of a row to the start of the next.
  void Write(std::string_view text, Colours colours);

  // Blanks `count` consecutive cells from the cursor, which stays.
  void Erase(int count, Colours colours = {});

  // Moves rows `top` + 1 to `bottom` up by one and blanks row `bottom`.
  void ScrollUp(int top, int bottom);

 private:
  static constexpr int kCells = kRows * kColumns;

  std::array<Cell, kCells> cells_;
  int cursor_ = 0;
  bool cursor_visible_ = false;
};

}  // namespace quillon
