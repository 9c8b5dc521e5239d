#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "export/zema/form/field_text.h"
#include "export/zema/form/form_file.h"
#include "export/zema/form/settings.h"
#include "platform/machine.h"

namespace quillon::zema {

struct Message {
  int row = 1;
  int column = 1;
  std::string_view text;
};

// Draws forms and edits their fields, in the colours and with the keys of the settings.
class FormEngine {
 public:
  FormEngine(Terminal& terminal, FormSettings settings);

  // On a cleared screen.
  void DrawTexts(std::span<const FormText> texts);

  // Leaves the cursor behind the field.
  void ShowField(const FormField& field, std::string_view value);

  // Here and below there is one value for each field.
  void ShowFields(std::span<const FormField> fields, std::span<const std::string> values);

  // Shows them all, then edits one after the other for as long as each is left by filling it, and
  // returns how the last was left. Typing overwrites a value, which takes the new text however its
  // field is left.
  Command EditFields(std::span<const FormField> fields, std::span<std::string> values);

  // Each first clears the message's row from its column on.
  void ShowMessage(const Message& message);
  void ShowMessageInCurrentColour(const Message& message);
  void ClearMessage(const Message& message);

 private:
  void MoveCursor(int row, int column) { screen_.MoveCursor(row - 1, column - 1); }
  void WriteText(std::string_view text) { screen_.Write(text, ColoursOf(colour_)); }
  void Erase(int cells) { screen_.Erase(cells, ColoursOf(FormSettings::kNormalColour)); }
  Colours ColoursOf(int entry) const;

  void MoveInField(const FormField& field, int position);
  void WriteField(const FormField& field, std::string_view text);

  Command EditFormField(const FormField& field, std::string& value);

  // Both give the exit code if the key ends the entry.
  std::optional<Command> TakeCharacter(const FormField& field, FieldText& text, char character);
  std::optional<Command> TakeCommand(const FormField& field, FieldText& text, Key first_key);
  std::optional<Command> ReadCommand(Key first_key);

  Terminal& terminal_;
  Screen& screen_;
  FormSettings settings_;
  int colour_ = FormSettings::kNormalColour;
};

}  // namespace quillon::zema
