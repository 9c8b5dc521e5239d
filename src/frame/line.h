#pragma once

#include <string>
#include <string_view>

namespace quillon {

// A report line, built from left to right. Columns count from 1. Placing a text cuts off whatever
// stood at or behind its first column.
class Line {
 public:
  static constexpr int kWidth = 72;

  Line() = default;
  explicit Line(std::string_view text) : text_(text) {}

  // The text starts at `column`.
  Line& PlaceText(int column, std::string_view text);

  // The text ends at `column`.
  Line& AlignTextRight(int column, std::string_view text);
  Line& CentreTextInLine(std::string_view text, int width = kWidth);
  Line& Append(std::string_view text);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace quillon
