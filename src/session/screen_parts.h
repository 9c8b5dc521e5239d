// The pieces that the screens of both menus are made of.
#pragma once

#include <string_view>

#include "frame/dialogue.h"

namespace quillon {

// The rows and columns of a box's edges.
struct Box {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Around either menu.
inline constexpr Box kMenuFrame = {1, 0, 23, 79};

void DrawBox(Console& console, Box box);

// Blanks `count` rows from the column on, but not the edge of kMenuFrame. Leaves the cursor at
// the row and column.
void ClearInsideFrame(Console& console, int row, int column, int count = 1);

// Asks until the answer is Y or N, or the field is left with Backspace.
Field AskYesNoOrBack(Console& console, int row, int column, std::string_view question,
                     std::string_view shown_default = "");

}  // namespace quillon
