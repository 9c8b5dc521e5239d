// What a field holds while it is shown and edited. A number's value is its decimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/zema/form/form_file.h"
#include "export/zema/form/settings.h"

namespace quillon::zema {

// The value as the field shows it: cut to its length, and aligned.
std::string AlignedText(const FormField& field, std::string_view value);

class FieldText {
 public:
  // The field must outlive it.
  FieldText(const FormField& field, std::string_view value);

  int cursor() const { return cursor_; }
  bool is_full() const { return cursor_ >= field_.length; }

  // The text, with "_" for each free place.
  std::string picture() const;
  std::string value() const;

  // Replaces the character at the cursor, unless the field's type refuses the new one.
  bool Type(char character);

  // Returns whether it was an editing command; any other ends the entry.
  bool Edit(Command command);

  // The exit code of a text that the field's flags do not allow.
  std::optional<Command> Fault() const;

 private:
  const FormField& field_;
  std::string text_;
  int cursor_ = 0;
};

}  // namespace quillon::zema
