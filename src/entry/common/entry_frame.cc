#include "entry/common/entry_frame.h"

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {

void ShowStartHeading(Frame& frame, std::string_view title) {
  frame.ShowHeading(std::string(title) + frame.company_id().display());
  frame.console().ShowPleaseWait();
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

Field AskOption(Console& console, int row, int column, int last) {
  constexpr std::string_view kPrompt = "Enter option number or press ";
  const auto ask = [&] {
    console.OfferFunctionKeys(KeyMode::kEndOrFlush);
    ShowLabelled(console, row, column, kPrompt);
    console.WriteFunctionKey(1);
    return console.EnterDigits({row, column + Length(kPrompt) - 1, 1});
  };
  return AskUntilValid(console, ask, [&](const Field& field) -> Fault {
    if (field.number() < 1 || field.number() > last) return "Invalid Option";
    return std::nullopt;
  });
}

Quantity WholeUnits(const Field& field) {
  const bool in_hundredths = field.text.find('.') != std::string::npos;
  return WholePart(in_hundredths ? field.value / 100 : field.value);
}

Successor ExitClearingQueue(Frame& frame, Exit exit) {
  if (exit == Exit::kFlush) frame.queue().Clear();
  return ExitToRunner();
}

bool OfferToPrint(Frame& frame, const PrintOffer& offer, const Document& document) {
  if (frame.session().destination() == Destination::kScreen) return false;
  Console& console = frame.console();
  console.OfferFunctionKeys(KeyMode::kNone);
  while (true) {
    const Field answer = AskYesNo(console, offer.row, offer.column, offer.question);
    if (answer.is_no() || (offer.back_declines && answer.exit == Exit::kBack)) return false;
    if (answer.is_yes()) break;
  }
  HandOverDocument(frame.block(), offer.kind, document);
  return true;
}

}  // namespace quillon
