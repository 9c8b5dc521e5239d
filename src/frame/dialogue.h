// The shapes that dialogues have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/console.h"

namespace quillon {

// The label in the normal colour and the value directly behind it in the field colour. The rest
// of the row is cleared.
void ShowLabelled(Console& console, int row, int column, std::string_view label,
                  std::string_view value = "");

// Shows `question` in the normal colour and takes a Y/N field directly behind it, with
// `shown_default` unless that is empty.
Field AskYesNo(Console& console, int row, int column, std::string_view question,
               std::string_view shown_default = "");

// The same, but asked until the answer is Y or N, or the field is left with Backspace, F1 or F2.
Field DemandYesNo(Console& console, int row, int column, std::string_view question,
                  std::string_view shown_default = "");

// A text in the normal colour, and behind it the name of a key.
void OfferEnter(Console& console, int row, int column, std::string_view text);
void OfferF1(Console& console, int row, int column, std::string_view text);

// Waits at the cursor for Enter (true), or for Backspace or F1 (false).
bool AwaitEnter(Console& console);

// Takes two characters at the cursor until they are "GO" (true) or F1 is pressed (false).
bool AwaitGo(Console& console);

// What is wrong with a value, for the message row; nothing if it is valid.
using Fault = std::optional<std::string>;

// Asks until `check` finds no fault with an entered field, showing each fault as an error. A field
// left in any other way is returned unchecked.
Field AskUntilValid(Console& console, const std::function<Field()>& ask,
                    const std::function<Fault(const Field&)>& check);

// Where a field of a form sends the cursor.
enum class Move { kNext, kBack, kAgain, kLeave };
using FormField = std::function<Move()>;

// On from an entered field, back after Backspace, and otherwise to the same field again.
Move MoveAfter(const Field& field);

// Walks the fields from `first`. Returns kNext from behind the last field, kBack from before the
// first, or kLeave as soon as a field does.
Move WalkFields(const std::vector<FormField>& fields, int first = 0);

// Shows an error and gives `next`, for `return Refuse(console, "Invalid Day", Move::kAgain);`.
template <typename Next>
Next Refuse(Console& console, std::string_view message, Next next) {
  console.ShowError(message);
  return next;
}

}  // namespace quillon
