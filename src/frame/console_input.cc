// The keyboard half of the console: function keys and the field editor.
#include <algorithm>

#include "encoding/text.h"
#include "frame/console.h"
#include "frame/successor.h"

namespace quillon {
namespace {

constexpr int kLastExitCode = 6;
constexpr int kAcceptNegated = 7;
constexpr int kBackspace = CodeOf(Key::kBackspace);
constexpr int kDiagnosticKey = 11;
constexpr int kEnter = CodeOf(Key::kEnter);

// An amount's default is wider than its field by a point, a comma and the sign column.
constexpr int kDefaultOverhang = 3;

Field InCapitals(Field field) {
  field.text = UpperCaseText(field.text);
  return field;
}

}  // namespace

void Console::SetFunctionKeys(KeyMode mode) {
  if (traits_.knows_only_end_key) mode = KeyMode::kEndOnly;
  switch (mode) {
    case KeyMode::kEndOrFlush: function_keys_ = {1, 2}; break;
    case KeyMode::kNone: function_keys_ = {}; break;
    case KeyMode::kWork: function_keys_ = traits_.work.keys; break;
    case KeyMode::kEndOnly: function_keys_ = {1}; break;
    case KeyMode::kAddress: function_keys_ = {1, 0, 0, 0, 5}; break;
  }
}

void Console::OfferFunctionKeys(KeyMode mode) {
  SetFunctionKeys(mode);
  ShowPrintControlPrompt(mode);
}

int Console::PollKeyCode() {
  const std::optional<Key> key = terminal_.PollKey();
  return key ? KeyCode(*key) : 0;
}

int Console::KeyCode(Key key) const {
  if (!IsExtended(key)) return CodeOf(key);
  const int number = CodeOf(key) - facts_.function_key_base;
  return number >= 1 && number <= std::ssize(function_keys_) ? function_keys_[number - 1] : 0;
}

void Console::ObeyDiagnosticKey(int code) const {
  if (code == kDiagnosticKey && diagnostic()) {
    throw ProgramStopped(traits_.name, "the diagnostic key was pressed");
  }
}

Field Console::EnterCapitals(FieldBox box) { return InCapitals(EnterText(box)); }

Field Console::EnterHidden(FieldBox box, char echo) {
  return EditField(box, {.mode = FieldMode::kHidden, .echo = echo});
}

Field Console::EnterDigitsWithDefault(FieldBox box, std::string_view shown) {
  return EditFieldWithDefault(box, {FieldMode::kDigits}, shown);
}

Field Console::EnterNumberWithDefault(FieldBox box, std::string_view shown, int decimals) {
  return EditFieldWithDefault(box, {FieldMode::kNumber, decimals}, shown);
}

Field Console::EnterTextWithDefault(FieldBox box, std::string_view shown) {
  return EditFieldWithDefault(box, {FieldMode::kText}, shown);
}

Field Console::EnterCapitalsWithDefault(FieldBox box, std::string_view shown) {
  return InCapitals(EnterTextWithDefault(box, shown));
}

Field Console::EnterYesNoWithDefault(int row, int column, std::string_view shown) {
  return EditFieldWithDefault({row, column, 1}, {FieldMode::kYesNo}, shown);
}

Field Console::EditFieldWithDefault(FieldBox box, FieldKind kind, std::string_view shown) {
  ShowValue(box, shown);
  kind.default_length = Length(shown);
  Field field = EditField(box, kind);
  if (field.exit == Exit::kEmpty || field.exit == Exit::kBack) WriteAt(box.row, box.column, shown);
  if (field.exit == Exit::kEmpty) field = {Exit::kEmpty, std::string(shown), FieldValue(shown)};
  Locate(box.row, box.column);
  return field;
}

Field Console::EditField(FieldBox box, FieldKind kind) {
  FieldText typed(kind.mode, box.length, kind.decimals);
  FieldColour();
  Locate(box.row, box.column);
  ShowCursor();
  std::optional<Field> field;
  while (!field) field = ActOnKey(WaitKeyCode(), box, kind, typed);
  HideCursor();
  return *field;
}

std::optional<Field> Console::ActOnKey(int code, FieldBox box, FieldKind kind, FieldText& typed) {
  const bool empty = typed.text().empty();
  if (code == kEnter || code == '+') return typed.Accept();
  if (code == kAcceptNegated && typed.CanBeNegated()) return typed.Accept(/*negated=*/true);
  if (empty && code == kBackspace) return Field{Exit::kBack};
  if (empty && code >= 1 && code <= kLastExitCode) return Field{static_cast<Exit>(code + 3)};

  if (code == kDiagnosticKey) {
    if (typed.text().size() == 1) ObeyDiagnosticKey(code);
  } else if (code == kBackspace) {
    typed.RemoveLast();
    ClearLinesFromColumn({box.row, box.column + Length(typed.text()), 1});
  } else if (!TypeCharacter(code, box, kind, typed)) {
    Beep();
  }
  return std::nullopt;
}

bool Console::TypeCharacter(int code, FieldBox box, FieldKind kind, FieldText& typed) {
  if (!typed.HasRoomFor(code)) return false;
  const bool blanks_default = kind.mode != FieldMode::kDigits || traits_.digits_blank_the_default;
  if (typed.text().empty() && box.length > 1 && blanks_default) {
    const int length = std::max(box.length + kDefaultOverhang, kind.default_length);
    ClearLinesFromColumn({box.row, box.column, length});
  }
  if (!typed.Admit(static_cast<char>(code))) return false;
  Write(std::string(1, kind.mode == FieldMode::kHidden ? kind.echo : typed.text().back()));
  return true;
}

}  // namespace quillon
