// The ways in which the lines of orders, receipts and invoices are taken differently.
#pragma once

#include <string_view>

#include "frame/console.h"

namespace quillon {

// Whether F1 and F2 work at a reviewed line's "All OK?".
enum class ReviewKeys { kAlways, kUntilALineIsChanged, kNever };

struct SummaryRules {
  int column = 22;
  std::string_view stem = " Entr";  // "y" or "ies" follows
  std::string_view ending;
  std::string_view total_label = "Total Invoice       ";
  std::string_view shown_default = "Y";

  // With kEndOrFlush, F1 is "no" and F2 offers the option menu; with kWork, F3 starts the review.
  KeyMode keys = KeyMode::kNone;

  // Otherwise "no" opens a line even when the document is full, and its item is refused.
  bool checks_limit = true;
};

struct LineRules {
  static constexpr int kEntryRow = 9;
  static constexpr int kItemRow = 10;

  int column = 22;   // of the labels
  int rule_row = 7;  // the dashes below the header
  int question_row = 22;
  std::string_view limit_text = " Items Per Invoice Maximum";

  std::string_view review_mark = " Review ";
  int review_mark_column = 0;  // 0 for directly behind the count of lines
  bool marks_last_line = true;
  ReviewKeys review_keys = ReviewKeys::kAlways;

  bool review_key_needs_a_line = false;

  // Backspace in the item field is F1; otherwise it is so only on the first line.
  bool back_ends_lines = false;

  // Enter in an empty item or entry-number field is an error.
  bool refuses_empty_fields = false;

  // F1 on the last line, backed out of in the review, only gives that line up.
  bool end_gives_up_reopened_line = false;

  // F2 before the first line ends the command without a question.
  bool flush_without_lines_exits = false;

  SummaryRules summary;

  // Behind a label such as "Item Number---->".
  int field_column() const { return column + 17; }
};

}  // namespace quillon
