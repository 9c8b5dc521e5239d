// Texts are bytes, one for each character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The length as an int, for arithmetic on columns.
constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

// A count below 1 gives the empty text.
std::string Blanks(int count);

// Exactly `width` characters: cut on the right, or padded there with blanks.
std::string FitLeft(std::string_view text, int width);

// At least `width` characters: padded on the left, and never cut.
std::string PadLeft(std::string_view text, int width, char padding = ' ');

// Up to `count` characters from position `start`, counted from 0; empty beyond the end.
std::string Slice(std::string_view text, int start, int count);

std::string TrimTrailingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);

// The whole text if it holds no zero byte.
std::string UpToZero(std::string_view text);

// Only a to z change.
std::string UpperCaseLetters(std::string_view text);

// Every code above 96 is lowered by 32.
std::string UpperCaseText(std::string_view text);

// n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace quillon
