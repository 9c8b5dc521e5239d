// The fields of a record, read or written from left to right.
//
// An integer is 16 bits, low byte first. A binary field is unsigned, high byte first. A single
// and a double are reals of 4 and 8 bytes: mantissa low byte first, with the sign in place of its
// top bit, then an exponent byte biased by 128, in which 0 stands for the value 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/cents.h"
#include "encoding/date.h"

namespace quillon {

// A field that is not there, or that cannot hold what it should, is thrown as damage to `source`.
class FieldReader {
 public:
  // Both texts must outlive the reader.
  FieldReader(std::string_view bytes, std::string_view source) : bytes_(bytes), source_(source) {}

  // Goes to an offset from the start of the record.
  FieldReader& At(int offset);
  FieldReader& Skip(int count) { return At(offset_ + count); }
  bool AtEnd() const { return static_cast<std::size_t>(offset_) >= bytes_.size(); }

  int Byte() { return static_cast<int>(Binary(1)); }
  int Integer() { return static_cast<std::int16_t>(Word()); }
  int Word();  // unsigned
  std::int64_t Binary(int width);
  float Single();
  long double Double();

  // A double, rounded to whole cents.
  Cents Amount();

  // A single that holds YYMMDD.
  Date DateNumber();

  // Without its trailing blanks.
  std::string Text(int width);
  std::string_view Bytes(int count);

  // The whole record.
  std::string_view bytes() const { return bytes_; }

 private:
  long double Real(int width);

  std::string_view bytes_;
  std::string_view source_;
  int offset_ = 0;
};

// A number that does not fit its field is thrown as a Refusal; a text is cut or padded.
class FieldWriter {
 public:
  FieldWriter& Byte(int value) { return Binary(value, 1); }
  FieldWriter& Integer(std::int64_t value);
  FieldWriter& Word(std::int64_t value);  // unsigned
  FieldWriter& Binary(std::int64_t value, int width);
  FieldWriter& Single(float value) { return Real(value, 4); }
  FieldWriter& Double(long double value) { return Real(value, 8); }
  FieldWriter& Amount(Cents amount);
  FieldWriter& DateNumber(Date date) { return Single(static_cast<float>(date.number())); }
  FieldWriter& Text(std::string_view text, int width);
  FieldWriter& Bytes(std::string_view bytes);
  FieldWriter& Zeros(int count);

  const std::string& bytes() const { return bytes_; }

 private:
  FieldWriter& Real(long double value, int width);

  std::string bytes_;
};

// The largest value of a binary field.
constexpr std::int64_t LargestBinary(int width) { return (std::int64_t{1} << (8 * width)) - 1; }

// The largest amount that a double holds to the cent.
inline constexpr Cents kLargestAmount{LargestBinary(7)};

}  // namespace quillon
