/*
 * Builds a line from texts given left to right, moving one aside when earlier text reaches its
 * column.
 */
#include "reports/columns.h"

#include <algorithm>

#include "encoding/text.h"

namespace quillon {

Line InColumns(std::initializer_list<Column> columns) {
  Line line;
  for (auto [edge, column, text] : columns) {
    // A text of length 5 that ends at 20 starts at 16.
    if (edge == Edge::kEndsAt) column -= Length(text) - 1;
    const int last_taken = static_cast<int>(line.text().find_last_not_of(' ') + 1);
    if (column <= last_taken) {
      for (; text.starts_with(' '); ++column) text.remove_prefix(1);
      column = std::max(column, last_taken + 2);
    }
    line.PlaceText(column, text);
  }
  return line;
}

}  // namespace quillon
