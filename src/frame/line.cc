/*
 * Each placement cuts or pads the line to just before the wanted column and then appends.
 */
#include "frame/line.h"

#include <algorithm>

#include "encoding/text.h"

namespace quillon {

Line& Line::PlaceText(int column, std::string_view text) {
  text_.resize(std::max(column - 1, 0), ' ');
  return Append(text);
}

// A text of 5 characters that ends at column 20 starts at 16.
Line& Line::AlignTextRight(int column, std::string_view text) {
  return PlaceText(column - Length(text) + 1, text);
}

Line& Line::CentreTextInLine(std::string_view text, int width) {
  return PlaceText((width - Length(text)) / 2 + 1, text);
}

Line& Line::Append(std::string_view text) {
  text_ += text;
  return *this;
}

}  // namespace quillon
