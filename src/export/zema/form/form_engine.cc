/*
 * Draws texts, fields and messages on the terminal's screen and runs the entry of fields key by
 * key. EditFormField redraws the field, waits for a key and hands it to TakeCharacter or
 * TakeCommand, until one of them returns the command that ends the entry. The drawing methods
 * share colour_, an index into the attributes of the settings: what one leaves there colours the
 * next ShowMessageInCurrentColour. Rows and columns count from 1 here and from 0 in Screen.
 */
#include "export/zema/form/form_engine.h"

#include <algorithm>
#include <utility>

#include "encoding/text.h"
#include "export/zema/form/key_word.h"

namespace quillon::zema {
namespace {

constexpr int kLongestMessage = 77;
constexpr int kNormalPair = 1;

// These leave a field even if its text breaks the field's flags, so that a user can go back or
// give up.
constexpr Command kUncheckedExits[] = {Command::kBack, Command::kSkip, Command::kAbandon,
                                       Command::kCancel, Command::kBreak};

int PairOf(int colour_bits) {
  // A value that is not exactly one of these bits, such as 3, gets the normal pair.
  constexpr std::pair<int, int> kPairs[] = {{1, 2}, {2, 4}, {4, 6}, {8, 8}, {16, 10}, {32, 4}};
  for (const auto& [bits, pair] : kPairs) {
    if (bits == colour_bits) return pair;
  }
  return kNormalPair;
}

bool IsCharacter(Key key) { return key >= CharacterKey(' ') && key <= CharacterKey('~'); }

}  // namespace

FormEngine::FormEngine(Terminal& terminal, FormSettings settings)
    : terminal_(terminal), screen_(terminal.screen()), settings_(std::move(settings)) {
  screen_.set_cursor_visible(true);
  // Without texts this just clears the screen.
  DrawTexts({});
}

void FormEngine::DrawTexts(std::span<const FormText> texts) {
  MoveCursor(1, 1);
  Erase(Screen::kRows * Screen::kColumns);
  for (const FormText& text : texts) {
    colour_ = FormSettings::OnColour(PairOf(text.colour));
    MoveCursor(text.row, text.column);
    WriteText(text.text);
  }
}

void FormEngine::ShowField(const FormField& field, std::string_view value) {
  WriteField(field, AlignedText(field, value));
}

void FormEngine::ShowFields(std::span<const FormField> fields,
                            std::span<const std::string> values) {
  for (std::size_t i = 0; i < fields.size(); ++i) ShowField(fields[i], values[i]);
}

Command FormEngine::EditFields(std::span<const FormField> fields, std::span<std::string> values) {
  ShowFields(fields, values);
  // Starting from kFull lets the loop begin, and is the result when there are no fields.
  Command exit = Command::kFull;
  for (std::size_t i = 0; i < fields.size() && exit == Command::kFull; ++i) {
    exit = EditFormField(fields[i], values[i]);
  }
  return exit;
}

void FormEngine::ShowMessage(const Message& message) {
  colour_ = FormSettings::OnColour(PairOf(kHighlight));
  ShowMessageInCurrentColour(message);
  colour_ = FormSettings::OffColour(PairOf(kHighlight));
}

void FormEngine::ShowMessageInCurrentColour(const Message& message) {
  ClearMessage(message);
  WriteText(message.text.substr(0, kLongestMessage));
}

void FormEngine::ClearMessage(const Message& message) {
  MoveCursor(message.row, message.column);
  Erase(Screen::kColumns - screen_.column());
}

Colours FormEngine::ColoursOf(int entry) const {
  const int attribute = settings_.attributes[entry];
  // The attribute 0x9E gives foreground 14, background 9 % 8 = 1, and blinking, since it is 128 or
  // more.
  return {.foreground = static_cast<std::uint8_t>(attribute % 16),
          .background = static_cast<std::uint8_t>(attribute / 16 % 8),
          .blink = attribute >= 128};
}

void FormEngine::MoveInField(const FormField& field, int position) {
  // With a width of 80, position 5 of a field at column 78 is cell 82, which is column 3 of the
  // next row.
  const int cell = std::max(field.column - 1, 0) + position;
  MoveCursor(field.row + cell / settings_.width, cell % settings_.width + 1);
}

void FormEngine::WriteField(const FormField& field, std::string_view text) {
  // A hidden field is drawn as blanks over its full length, so neither its text nor its free
  // places show.
  const std::string cells = FitLeft(field.colour == kHidden ? "" : text, field.length);
  const int pair = field.colour == kHighlightUnlessField ? kNormalPair : PairOf(field.colour);
  colour_ = FormSettings::OnColour(pair);
  for (int position = 0; position < field.length;) {
    MoveInField(field, position);
    const std::string part = cells.substr(position, settings_.width - screen_.column());
    // A continuation row of blanks is erased in the normal colour, not painted in the field's.
    if (position > 0 && TrimBlanks(part).empty()) {
      Erase(Screen::kColumns);
    } else {
      WriteText(part);
    }
    position += Length(part);
  }
  const bool colour_lasts =
      pair != kNormalPair &&
      (settings_.attributes[FormSettings::kLastingColoursMask] & field.colour) != 0;
  if (!colour_lasts) colour_ = FormSettings::OffColour(pair);
}

Command FormEngine::EditFormField(const FormField& field, std::string& value) {
  FieldText text(field, value);
  std::optional<Command> exit;
  while (!exit) {
    WriteField(field, text.picture());
    MoveInField(field, text.cursor());
    const Key key = terminal_.WaitKey();
    exit = IsCharacter(key) ? TakeCharacter(field, text, static_cast<char>(key))
                            : TakeCommand(field, text, key);
  }
  value = text.value();
  ShowField(field, value);
  return *exit;
}

std::optional<Command> FormEngine::TakeCharacter(const FormField& field, FieldText& text,
                                                 char character) {
  if (!text.Type(character)) {
    if (field.has(kBeeps)) terminal_.Beep();
  } else if (text.is_full() && field.has(kLeavesWhenFull) && !text.Fault()) {
    return Command::kFull;
  }
  return std::nullopt;
}

std::optional<Command> FormEngine::TakeCommand(const FormField& field, FieldText& text,
                                               Key first_key) {
  const std::optional<Command> command = ReadCommand(first_key);
  if (!command && field.has(kBeeps)) terminal_.Beep();
  if (!command || text.Edit(*command)) return std::nullopt;
  if (std::ranges::count(kUncheckedExits, *command) > 0) return command;
  // A fault replaces the command but still ends the entry: kAccept in an empty required field
  // returns kRequired, which also stops EditFields.
  return text.Fault().value_or(*command);
}

std::optional<Command> FormEngine::ReadCommand(Key first_key) {
  std::vector<int> typed = {KeyWord(first_key)};
  while (true) {
    std::size_t longest = 0;
    for (const auto& [command, keys] : settings_.bindings) {
      if (keys == typed) return command;
      longest = std::max(longest, keys.size());
    }
    // Reading goes on while some binding is longer, whether or not it starts with the keys typed.
    // If the longest has 2 keys, an unknown first key waits for a second, and an unmatched pair is
    // dropped. A binding that begins a longer one hides it.
    if (typed.size() >= longest) return std::nullopt;
    typed.push_back(KeyWord(terminal_.WaitKey()));
  }
}

}  // namespace quillon::zema
