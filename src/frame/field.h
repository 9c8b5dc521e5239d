// What a field takes and what it gives, apart from the screen.
#pragma once

#include <string>
#include <string_view>

#include "encoding/cents.h"

namespace quillon {

// A field of length 0 only waits for a key that leaves it.
struct FieldBox {
  int row = 0;
  int column = 0;
  int length = 0;
};

// How a field was left. From kEnd on it is 3 plus the code that a function key produces.
enum class Exit {
  kAccepted = 1,
  kEmpty = 2,  // Enter on the empty field: the default stands
  kBack = 3,   // Backspace on the empty field
  kEnd = 4,    // F1
  kFlush = 5,  // F2
  kBlank = 6,  // a lone blank
  kSpare = 7,
  kNoAddress = 8,  // F5 in an address
  kReview = 9,     // F3 in a document's lines
};

struct Field {
  Exit exit = Exit::kEmpty;
  std::string text;

  // In a number field, hundredths if a point was typed: both 1234 and 12.34 give 1234. A default
  // that stands gives the plain value of its text.
  double value = 0;

  int number() const;
  Cents amount() const { return Cents::Round(value); }
  bool is_yes() const { return text == "Y"; }
  bool is_no() const { return text == "N"; }

  // Left forward with Enter, with something typed or with the default.
  bool is_entered() const { return exit == Exit::kAccepted || exit == Exit::kEmpty; }
};

// The number at the start of `text`, without any exponent; 0 if there is none.
double FieldValue(std::string_view text);

enum class FieldMode { kDigits, kNumber, kText, kYesNo, kHidden };

// The characters typed into a field so far. Numbers are typed as on an adding machine.
class FieldText {
 public:
  FieldText(FieldMode mode, int length, int decimals)
      : mode_(mode), length_(length), decimals_(decimals) {}

  const std::string& text() const { return text_; }

  // Whether the character can be typed into any field, and this one has room.
  bool HasRoomFor(int code) const;

  // Appends the character if the mode admits it here.
  bool Admit(char character);
  void RemoveLast() { text_.pop_back(); }

  // Whether the key that accepts a number as a negative one may be used.
  bool CanBeNegated() const;

  Field Accept(bool negated = false) const;

 private:
  bool AdmitsInNumber(char character) const;
  bool has_trailing_minus() const;

  FieldMode mode_;
  int length_;
  int decimals_;
  std::string text_;
};

}  // namespace quillon
