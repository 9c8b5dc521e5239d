#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/cents.h"
#include "encoding/fields.h"

namespace quillon::zema {

inline double Dollars(Cents amount) { return static_cast<double>(amount.value()) / 100; }

// The days since February 29 of year 00, as ZEMA counts them, for a text "MM/DD/YY". A blank one
// stands for 11/11/11.
int DateToDayNumber(std::string_view date);

// The whole number that a text of at most nine characters starts with, or 0.
int LeadingInteger(std::string_view text);

std::string Without(std::string_view text, std::string_view characters);

// A record of a ZEMA data file, written from left to right. Numbers have their low byte first, and
// one that does not fit is thrown as a Refusal.
class DataRecord {
 public:
  DataRecord& Text(std::string_view text, int width);
  DataRecord& Zeros(int count);
  DataRecord& Integer(std::int64_t value);  // 16 bits
  DataRecord& Long(std::int64_t value);     // 32 bits
  DataRecord& Real(double value);           // IEEE, 64 bits
  DataRecord& Amount(Cents amount) { return Real(Dollars(amount)); }
  DataRecord& Day(std::string_view date);  // the low 16 bits of its number

  const std::string& bytes() const { return fields_.bytes(); }

 private:
  DataRecord& LowBytes(std::uint64_t bits, int count);

  FieldWriter fields_;
};

}  // namespace quillon::zema
