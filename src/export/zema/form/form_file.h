// The form file: screens of fixed texts and fields. Rows and columns count from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon::zema {

inline constexpr std::string_view kFormFile = "ZEMAFORM.MNU";

enum ColourBits {
  kNormal = 0,
  kEntry = 1,
  kHighlight = 2,
  kHeading = 4,
  kHighlightUnlessField = 32,
  kHidden = 64,
};

enum FieldFlag {
  kRequired = 1,
  kMustFill = 2,  // a number is filled with leading zeros
  kLeavesWhenFull = 4,
  kCapitals = 8,
  kBeeps = 16,  // at a key that it refuses
};

struct FormText {
  int row = 1;
  int column = 1;
  int colour = kNormal;
  std::string text;  // at most 40 characters

  bool operator==(const FormText&) const = default;
};

struct FormField {
  int row = 1;
  int column = 1;
  int colour = kNormal;
  int length = 1;
  int flags = 0;
  char type = 'C';     // N or $ a number, A letters and blanks, C any character
  char alignment = 0;  // L, R or none
  char fill = ' ';
  bool is_short = false;  // a number of 16 bits, not 32

  bool has(FieldFlag flag) const { return (flags & flag) != 0; }
  bool is_number() const { return type == 'N' || type == '$'; }

  bool operator==(const FormField&) const = default;
};

struct Form {
  std::vector<FormText> texts;
  std::vector<FormField> fields;

  bool operator==(const Form&) const = default;
};

// Empty if the file has no screen of that number.
Form ReadScreen(std::string_view bytes, std::string_view source, int number);

// A form file with this one screen.
std::string PackScreen(const Form& form, int number);

}  // namespace quillon::zema
