/*
 * Gives the entry programs their common screen parts and dialogues, from the first heading to the
 * way out. The functions keep no state between calls: they draw on the console and read the
 * company, session and queue through the frame. Questions are repeated until the answer is usable,
 * so callers need not check its range.
 */
#include "entry/common/entry_frame.h"

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {

void InitEntryProgram(Frame& frame, std::string_view title) {
  frame.ShowHeading(std::string(title) + frame.company_id().display());
  frame.console().ShowPleaseWait();
  Company& company = frame.company();
  // The results of these three calls are not used here. They come after the please-wait message,
  // so whatever time they take falls under it.
  company.config();
  company.ledger();
  company.items();
}

void ShowEntryTitle(Frame& frame, int column, std::string_view title) {
  Console& console = frame.console();
  console.ClearScreen();
  console.HighlightColour();
  console.WriteAt(0, column, std::string(title) + frame.company_id().display());
  console.NormalColour();
  ShowOptionNumber(frame, 0);
}

void ShowOptionNumber(Frame& frame, int option) {
  Console& console = frame.console();
  QueueEntry entry = frame.queue().current();
  // This is a copy, so the queue keeps its own option. The width is measured with option 1
  // whatever is shown, so the cleared part begins at the same column for each option.
  entry.option = 1;
  console.LocateAndClearLine(0, console.width() - Length(entry.screen_number()) - 2);
  entry.option = option;
  console.ShowScreenNumber(entry.screen_number());
}

std::string PrintedNumber(std::int64_t number) { return NumberText(number) + " "; }

void ShowLabelledRows(Console& console, int row, int column,
                      std::initializer_list<LabelledValue> rows) {
  for (const auto& [label, value] : rows) ShowLabelled(console, row++, column, label, value);
}

void ShowLineRule(Console& console, int row, int column) {
  constexpr int kLength = 36;
  // Everything below is cleared as well, so the rule must be drawn before the rows under it.
  console.LocateAndClearToBottom(row);
  ShowLabelled(console, row, column, std::string(kLength, '-'));
}

Field AskOption(Console& console, int row, int column, int last) {
  constexpr std::string_view kPrompt = "Enter option number or press ";
  const auto ask = [&] {
    console.OfferFunctionKeys(KeyMode::kEndOrFlush);
    ShowLabelled(console, row, column, kPrompt);
    console.WriteFunctionKey(1);
    // The field takes one digit, so an option above 9 could not be chosen.
    return console.EnterDigits({row, column + Length(kPrompt) - 1, 1});
  };
  return AskUntilValid(console, ask, [&](const Field& field) -> Fault {
    if (field.number() < 1 || field.number() > last) return "Invalid Option";
    return std::nullopt;
  });
}

Successor ExitClearingQueue(Frame& frame, Exit exit) {
  // Only a flush drops the commands still queued; either way control goes back to the runner.
  if (exit == Exit::kFlush) frame.queue().Clear();
  return ExitToRunner();
}

bool OfferToPrint(Frame& frame, const PrintOffer& offer, const Document& document) {
  if (frame.session().destination() == Destination::kScreen) return false;
  Console& console = frame.console();
  console.OfferFunctionKeys(KeyMode::kNone);
  while (true) {
    const Field answer = AskYesNo(console, offer.row, offer.column, offer.question);
    // Backspace counts as a no only where the offer says so. Otherwise the question is asked
    // again, as after any answer that is neither yes nor no.
    if (answer.is_no() || (offer.back_declines && answer.exit == Exit::kBack)) return false;
    if (answer.is_yes()) break;
  }
  console.ShowPleaseWait();
  HandOverDocument(frame.block(), offer.kind, document);
  return true;
}

}  // namespace quillon
