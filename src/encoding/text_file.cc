/*
 * Reads and writes sequential text values. The reading methods all advance one shared position
 * through TakeUntil, so lines and items can be mixed: Line after Item returns what remains of the
 * line, or the next line if the item was the last one.
 */
#include "encoding/text_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "encoding/fields.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {

TextReader::TextReader(std::string bytes, std::string source)
    : bytes_(std::move(bytes)), source_(std::move(source)) {
  // Everything from the end mark on is cut here, so the other methods need not look for it.
  bytes_.resize(std::min(bytes_.find('\x1A'), bytes_.size()));
}

std::string TextReader::Line() { return TakeUntil("\r\n"); }

std::string TextReader::Item() {
  const std::size_t start = bytes_.find_first_not_of(' ', position_);
  if (start == std::string::npos || bytes_[start] != '"') return TrimBlanks(TakeUntil(",\r\n"));
  position_ = start + 1;
  // Commas and line ends within the quotes belong to the item. What follows the closing quote, up
  // to the next separator, is dropped.
  std::string quoted = TakeUntil("\"");
  if (!AtEnd()) TakeUntil(",\r\n");
  return quoted;
}

long double TextReader::Number() {
  const std::string item = Item();
  // ParseNumber finds no number in an empty text, so the empty item is handled before it.
  const std::optional<long double> value = item.empty() ? 0 : ParseNumber(item);
  if (!value) throw DamagedFile(source_, "a line holds no number where one belongs");
  return *value;
}

int TextReader::Integer(int lowest, int highest) {
  // Halves round upwards: 2.5 gives 3 and -2.5 gives -2. The range applies to the rounded value,
  // so 32767.4 still passes.
  const long double value = std::floor(Number() + 0.5L);
  if (value < lowest || value > highest) {
    throw DamagedFile(source_, "the number " + TrimBlanks(DoubleText(value)) + " is out of range");
  }
  return static_cast<int>(value);
}

Cents TextReader::Amount() {
  const long double cents = Number();
  if (std::fabs(cents) > kLargestAmount.real()) throw DamagedFile(source_, "impossible amount");
  return Cents::Round(cents);
}

std::string TextReader::TakeUntil(std::string_view ends) {
  if (AtEnd()) throw Error(ErrorNumber::kInputPastEnd, source_ + " is damaged: it ends too soon");
  const std::size_t end = std::min(bytes_.find_first_of(ends, position_), bytes_.size());
  std::string text = bytes_.substr(position_, end - position_);
  // CR LF is taken as one end, or an empty line would follow each line. At the end of the text the
  // position may go one past the size, which AtEnd allows for.
  position_ = end + (bytes_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return text;
}

TextWriter& TextWriter::Line(std::string_view text) {
  bytes_.append(text).append("\r\n");
  return *this;
}

// For 12 the line is " 12 "; Item removes both blanks when it is read back.
TextWriter& TextWriter::Integer(std::int64_t value) { return Line(NumberText(value) + " "); }

TextWriter& TextWriter::Single(float value) { return Line(SingleText(value) + " "); }

TextWriter& TextWriter::Double(long double value) { return Line(DoubleText(value) + " "); }

}  // namespace quillon
