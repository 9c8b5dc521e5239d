// One field of an exported row, in the text that every form of file writes for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/cents.h"

namespace quillon::tables {

struct Value {
  bool is_number = true;
  std::string text;
};

// A character that would end the field, the line or the file becomes a blank.
Value Text(std::string_view text);

Value Whole(std::int64_t number);

// With the fewest digits that tell it from its neighbours: "37.5", ".1".
Value Real(float number);
Value Real(double number);

// "123.45", "-.05"
Value FormatCents(Cents amount);

// "12.345", "-0.005"
Value FormatThousandths(std::int64_t thousandths);

}  // namespace quillon::tables
