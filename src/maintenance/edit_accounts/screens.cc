/*
 * Draws the titles, menus and prompts that the editing screens share, with the wording taken from
 * a Subject. The prompts hand back the raw Field, so the caller decides what an empty entry or a
 * function key means. FunctionOf then turns a menu selection into a Function, and Caption gives
 * the matching heading.
 */
#include "maintenance/edit_accounts/screens.h"

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/dialogue.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kMenuRow = 14;
constexpr int kSelectionRow = 21;
constexpr int kNumberLength = 4;

}  // namespace

void ShowEditingTitle(Frame& frame, const Subject& subject) {
  Console& console = frame.console();
  const std::string title =
      std::string("I/C - Editing ") + subject.plural + ": " + frame.company_id().display();
  console.HighlightColour();
  console.CentreText(0, frame.session().title());
  // Half the title's length is taken from the middle column, so a title of 30 characters starts 15
  // columns left of centre.
  console.WriteAt(1, console.half_width() - Length(title) / 2, title);
  console.ShowScreenNumber(EditScreenNumber(subject.option));
  console.NormalColour();
}

void StartScreen(Frame& frame, const Subject& subject) {
  frame.console().ClearScreen();
  ShowEditingTitle(frame, subject);
}

std::string Caption(const Subject& subject, Function function) {
  switch (function) {
    case Function::kDisplay: return " Display Of " + subject.With("");
    case Function::kChange: return " Changing " + subject.With("");
    case Function::kAdd: return " Adding " + subject.With("");
    case Function::kDelete: return " Deleting " + subject.With("");
    case Function::kScroll: break;
  }
  // Reached for scrolling, which has no caption here. The switch has no default, so a compiler can
  // warn when a new Function is not handled.
  return "";
}

Field AskSelection(Frame& frame, const Subject& subject) {
  Console& console = frame.console();
  const std::string singular = subject.singular;
  const std::string plural = subject.plural;
  ShowEditingTitle(frame, subject);
  console.SetFunctionKeys(KeyMode::kEndOnly);
  console.Locate(kMenuRow, 0);
  // Clears from the menu row down, so the record shown above stays visible while an earlier prompt
  // or menu disappears.
  console.ClearToScreenEnd();
  console.WriteLines(
      kMenuRow, console.half_width() - 10,
      {std::string(kRuleLength, '-'), "1   Display " + singular, "2   Change " + singular,
       "3   Add " + plural, "4   Delete " + singular, "5   Scroll " + plural});
  console.WriteAt(kSelectionRow, console.half_width() - 15, "Enter selection number or press ");
  console.WriteFunctionKey(1);
  console.WriteInFieldColour(" ");
  return console.EnterDigits(console.Here(1));
}

std::optional<Function> FunctionOf(const Field& selection) {
  const int number = selection.number();
  // The range check must come before the conversion and relies on kScroll being the last
  // enumerator: 0 and 6 give nothing, 5 gives kScroll.
  if (number < 1 || number > static_cast<int>(Function::kScroll)) return std::nullopt;
  return Function{number};
}

Field AskRecordNumber(Console& console, const Subject& subject, int row, int column) {
  console.SetFunctionKeys(KeyMode::kNone);
  console.NormalColour();
  // Clearing the line removes what was typed at an earlier prompt in the same row.
  console.LocateAndClearLine(row, column);
  console.Write(std::string("Enter ") + subject.lower_case + " number: ");
  return console.EnterDigits(console.Here(kNumberLength));
}

// The heading uses the `plural` passed in, which may differ from the subject's own, while the
// prompt uses the subject's lower-case name.
Field AskScrollStart(Frame& frame, const Subject& subject, std::string_view plural) {
  Console& console = frame.console();
  StartScreen(frame, subject);
  console.WriteLines(6, 30,
                     {"Scrolling " + std::string(plural) + ":", "",
                      std::string("Enter the ") + subject.lower_case, "number  at which  the",
                      "scrolling is to begin.", "", "      Otherwise", "", "to scroll all press "});
  console.WriteEnterKey();
  console.Write(" ");
  return console.EnterDigits(console.Here(kNumberLength));
}

bool Confirm(Console& console, int row, int column, std::string_view question,
             std::string_view shown_default) {
  // An answer that is neither yes, no nor Backspace asks the same question again.
  while (true) {
    const Field answer = AskYesNo(console, row, column, question, shown_default);
    if (answer.is_yes()) return true;
    if (answer.is_no() || answer.exit == Exit::kBack) return false;
  }
}

// NumberText supplies the blank in front, so only the one behind is added.
std::string Printed(int number) { return NumberText(number) + " "; }

}  // namespace quillon::edit_accounts
