// Sequential text files: one value a line, each line ended by CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon {

// Also takes a lone CR or LF for a line end, and the byte 1Ah for the end of the file. Reading
// past the end is error 62; a number that is none, or out of range, is thrown as damage.
class TextReader {
 public:
  TextReader(Drives& drives, const FilePath& path) : TextReader(drives.Read(path), path.text()) {}
  TextReader(std::string bytes, std::string source);

  bool AtEnd() const { return position_ >= bytes_.size(); }

  // The rest of the line, as it stands.
  std::string Line();

  // The text up to the next comma or line end, without its surrounding blanks or quotes.
  std::string Item();

  // The value of the next item; an empty item is 0.
  long double Number();

  // The same, rounded.
  int Integer(int lowest = -32768, int highest = 32767);
  Cents Amount();

  // "C:NAME.EXT", for errors.
  const std::string& name() const { return source_; }

 private:
  // Takes the text up to one of `ends`, and that end.
  std::string TakeUntil(std::string_view ends);

  std::string bytes_;
  std::string source_;
  std::size_t position_ = 0;
};

// Numbers are written with a sign position before them and a blank behind.
class TextWriter {
 public:
  TextWriter& Line(std::string_view text);
  TextWriter& Integer(std::int64_t value);
  TextWriter& Single(float value);
  TextWriter& Double(long double value);
  TextWriter& Amount(Cents amount) { return Integer(amount.value()); }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace quillon
