// The PC character set, in which screens and files hold their texts, on today's terminals.
#pragma once

#include <optional>

namespace quillon {

// Every code has a picture, the control codes too.
char32_t UnicodeOf(char character);

// For a line or a block, the letter that draws its like in a terminal's alternate character set.
std::optional<char> LineDrawingLetterOf(char character);

// The printable ASCII character that can stand for a Unicode one: "e" for "é", "-" for a dash.
std::optional<char> PlainFormOf(char32_t character);

}  // namespace quillon
