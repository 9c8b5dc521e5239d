// A line of figures as a table of its columns.
#pragma once

#include <initializer_list>
#include <string_view>

#include "frame/line.h"

namespace quillon {

enum class Edge { kStartsAt, kEndsAt };

struct Column {
  Edge edge;
  int column;  // counted from 1
  std::string_view text;
};

// The columns must be in order from left to right. A figure too wide for its column moves to the
// right, since cutting off the last digits of its neighbour would print a wrong figure.
Line InColumns(std::initializer_list<Column> columns);

}  // namespace quillon
