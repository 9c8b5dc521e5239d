/*
 * Supplies the number formats and small text helpers from which the records are built. Numbers of
 * 32 and 64 bits and dates go through LowBytes, and the other fields straight to the FieldWriter.
 */
#include "export/zema/records/data_record.h"

#include <bit>
#include <cstdlib>
#include <utility>

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon::zema {

int DateToDayNumber(std::string_view date) {
  if (TrimBlanks(date).empty()) date = "11/11/11";
  const int month = LeadingInteger(Slice(date, 0, 2));
  const int day = LeadingInteger(Slice(date, 3, 2));
  const int year = LeadingInteger(Slice(date, 6, 2));

  // Years start in March, so that the leap day is the last of one.
  const int months = month > 2 ? month - 3 : month + 9;
  const int years = month > 2 ? year : year - 1;
  // 1461 is the days of four years, and 153 those of five months from March. 03/01/00 gives 1, and
  // 11/11/11 gives 4017 + 245 + 11 = 4273.
  return 1461 * years / 4 + (153 * months + 2) / 5 + day;
}

// The copy adds the terminating zero that atoi needs and a view lacks.
int LeadingInteger(std::string_view text) { return std::atoi(std::string(text).c_str()); }

std::string Without(std::string_view text, std::string_view characters) {
  std::string kept(text);
  std::erase_if(kept, [&](char c) { return characters.find(c) != std::string_view::npos; });
  return kept;
}

DataRecord& DataRecord::Text(std::string_view text, int width) {
  fields_.Text(text, width);
  return *this;
}

DataRecord& DataRecord::Zeros(int count) {
  fields_.Zeros(count);
  return *this;
}

DataRecord& DataRecord::Integer(std::int64_t value) {
  fields_.Integer(value);
  return *this;
}

DataRecord& DataRecord::Long(std::int64_t value) {
  // Checked here because LowBytes drops the higher bytes without a word.
  if (!std::in_range<std::int32_t>(value)) throw Refusal("Number Out of Range");
  return LowBytes(value, 4);
}

DataRecord& DataRecord::Real(double value) {
  return LowBytes(std::bit_cast<std::uint64_t>(value), 8);
}

DataRecord& DataRecord::Day(std::string_view date) { return LowBytes(DateToDayNumber(date), 2); }

DataRecord& DataRecord::LowBytes(std::uint64_t bits, int count) {
  // Shifts out the lowest byte first, so Long(-2) is written as FE FF FF FF.
  for (int i = 0; i < count; ++i) fields_.Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  return *this;
}

}  // namespace quillon::zema
