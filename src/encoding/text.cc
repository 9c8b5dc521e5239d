/*
 * Small helpers that cut, pad, trim and split byte texts, returning new strings and taking
 * positions or widths out of range without an error.
 */
#include "encoding/text.h"

#include <algorithm>

namespace quillon {
namespace {

std::string LowerCodes(std::string_view text, int last_code) {
  std::string result(text);
  for (char& c : result) {
    // Where char is signed, codes above 127 would be negative and fail the comparison without this
    // cast.
    const int code = static_cast<unsigned char>(c);
    if (code >= 'a' && code <= last_code) c = static_cast<char>(code - 32);
  }
  return result;
}

}  // namespace

std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

std::string FitLeft(std::string_view text, int width) {
  std::string result(text);
  result.resize(std::max(width, 0), ' ');
  return result;
}

std::string PadLeft(std::string_view text, int width, char padding) {
  return std::string(std::max(width - Length(text), 0), padding).append(text);
}

std::string Slice(std::string_view text, int start, int count) {
  // The start is clamped because substr throws beyond the end. A negative start counts as 0 and
  // does not shorten the count: from -1, two characters of "ABC" are "AB".
  return std::string(text.substr(std::clamp(start, 0, Length(text)), std::max(count, 0)));
}

std::string TrimTrailingBlanks(std::string_view text) {
  // In a text of blanks nothing is found, and npos + 1 wraps to 0, which gives the empty text.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string TrimBlanks(std::string_view text) {
  return TrimTrailingBlanks(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string UpToZero(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string UpperCaseLetters(std::string_view text) { return LowerCodes(text, 'z'); }

std::string UpperCaseText(std::string_view text) { return LowerCodes(text, 255); }

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes an empty text give one empty piece; "a,,b" gives "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace quillon
