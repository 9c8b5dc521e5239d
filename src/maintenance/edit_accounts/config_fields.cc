/*
 * Makes form fields that draw their value at once and edit it later, when the form calls them. The
 * console and the edited value are held by reference and must outlive the field.
 */
#include "maintenance/edit_accounts/config_fields.h"

namespace quillon::edit_accounts {

FormField OptionField(Console& console, int row, int column, Config& config, Option option,
                      Escape escape) {
  const FieldBox box = {row, column, 1};
  // Reads the option afresh at each call, so a field visited again offers the current letter.
  const auto letter = [&config, option] { return config.Has(option) ? "Y" : "N"; };
  console.ShowValue(box, letter());
  return [=, &console, &config] {
    const Field answer = console.EnterCapitalsWithDefault(box, letter());
    if (!answer.is_entered()) return escape(answer);
    // Anything but yes or no asks again and leaves the option as it was.
    if (!answer.is_yes() && !answer.is_no()) return Move::kAgain;
    config.Set(option, answer.is_yes());
    console.ShowValue(box, letter());
    return Move::kNext;
  };
}

FormField TextField(Console& console, FieldBox box, std::string& text, Escape escape) {
  console.ShowValue(box, text);
  return [=, &console, &text] {
    const Field field = console.EnterTextWithDefault(box, text);
    if (!field.is_entered()) return escape(field);
    text = field.text;
    return Move::kNext;
  };
}

}  // namespace quillon::edit_accounts
