/*
 * Draws boxes, blanks parts of the menu screen and asks yes-or-no questions, all directly on the
 * console that the caller passes in.
 */
#include "session/screen_parts.h"

#include <string>

namespace quillon {
namespace {

// In the PC character set.
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4';
constexpr std::string_view kVertical = "\xB3";

}  // namespace

void DrawBox(Console& console, Box box) {
  // The corners take a column each: edges at 0 and 79 leave 78 for the line.
  const std::string line(box.right - box.left - 1, kHorizontal);
  console.WriteAt(box.top, box.left, kTopLeft + line + kTopRight);
  for (int row = box.top + 1; row < box.bottom; ++row) {
    console.WriteAt(row, box.left, kVertical);
    console.WriteAt(row, box.right, kVertical);
  }
  console.WriteAt(box.bottom, box.left, kBottomLeft + line + kBottomRight);
}

void ClearInsideFrame(Console& console, int row, int column, int count) {
  for (int i = 0; i < count; ++i) {
    // The width stops short of the right edge: from column 10 it is 69, which blanks columns 10 to
    // 78.
    console.ClearLinesFromColumn({row + i, column, kMenuFrame.right - column});
  }
  console.Locate(row, column);
}

Field AskYesNoOrBack(Console& console, int row, int column, std::string_view question,
                     std::string_view shown_default) {
  while (true) {
    Field answer = DemandYesNo(console, row, column, question, shown_default);
    // Leaving the field in another way without an answer asks again.
    if (answer.is_entered() || answer.exit == Exit::kBack) return answer;
  }
}

}  // namespace quillon
