#include "frame/dialogue.h"

namespace quillon {

void ShowLabelled(Console& console, int row, int column, std::string_view label,
                  std::string_view value) {
  console.NormalColour();
  console.LocateAndClearLine(row, column);
  console.Write(label);
  console.WriteInFieldColour(value);
}

Field AskYesNo(Console& console, int row, int column, std::string_view question,
               std::string_view shown_default) {
  console.NormalColour();
  console.WriteAt(row, column, question);
  Field answer = console.EnterYesNoWithDefault(row, console.column(), shown_default);
  console.NormalColour();
  return answer;
}

Field DemandYesNo(Console& console, int row, int column, std::string_view question,
                  std::string_view shown_default) {
  while (true) {
    Field answer = AskYesNo(console, row, column, question, shown_default);
    if (answer.is_yes() || answer.is_no() || answer.exit == Exit::kBack ||
        answer.exit == Exit::kEnd || answer.exit == Exit::kFlush) {
      return answer;
    }
  }
}

void OfferEnter(Console& console, int row, int column, std::string_view text) {
  console.NormalColour();
  console.WriteAt(row, column, text);
  console.WriteEnterKey();
}

void OfferF1(Console& console, int row, int column, std::string_view text) {
  console.NormalColour();
  console.WriteAt(row, column, text);
  console.WriteFunctionKey(1);
}

bool AwaitEnter(Console& console) {
  while (true) {
    const Exit exit = console.AwaitExit();
    if (exit == Exit::kEmpty) return true;
    if (exit == Exit::kBack || exit == Exit::kEnd) return false;
  }
}

bool AwaitGo(Console& console) {
  const FieldBox box = console.Here(2);
  while (true) {
    const Field answer = console.EnterCapitalsWithDefault(box, "");
    console.NormalColour();
    if (answer.exit == Exit::kEnd) return false;
    if (answer.text == "GO") return true;
  }
}

Field AskUntilValid(Console& console, const std::function<Field()>& ask,
                    const std::function<Fault(const Field&)>& check) {
  while (true) {
    Field field = ask();
    const Fault fault = field.is_entered() ? check(field) : std::nullopt;
    if (!fault) return field;
    console.ShowError(*fault);
  }
}

Move MoveAfter(const Field& field) {
  if (field.is_entered()) return Move::kNext;
  return field.exit == Exit::kBack ? Move::kBack : Move::kAgain;
}

Move WalkFields(const std::vector<FormField>& fields, int first) {
  int current = first;
  while (current >= 0 && current < std::ssize(fields)) {
    const Move move = fields[current]();
    if (move == Move::kLeave) return move;
    if (move == Move::kNext) ++current;
    if (move == Move::kBack) --current;
  }
  return current < 0 ? Move::kBack : Move::kNext;
}

}  // namespace quillon
