/*
 * Number and yes/no fields that ask again until the answer is usable, so that callers get a
 * checked value or an exit.
 */
#include "entry/common/fields.h"

#include "encoding/number_text.h"
#include "frame/dialogue.h"

namespace quillon {
namespace {

constexpr Cents kLargestUnitAmount{999'999'999};

}  // namespace

Quantity WholeUnits(const Field& field) {
  // A typed point means that the value counts hundredths, so it is divided by 100 first.
  const bool in_hundredths = field.text.find('.') != std::string::npos;
  return in_hundredths ? WholePart(field.value / 100) : field.number();
}

Field EnterUnitAmount(Frame& frame, FieldBox box, Cents shown_default) {
  Console& console = frame.console();
  const auto ask = [&] {
    return console.EnterNumberWithDefault(box, frame.FormatAmount(shown_default));
  };
  return AskUntilValid(console, ask, [](const Field& field) -> Fault {
    // An empty field skips both checks and reaches the caller as kEmpty.
    if (field.exit == Exit::kEmpty) return std::nullopt;
    if (field.amount().is_negative()) return "Positive Number, Please";
    if (field.amount() > kLargestUnitAmount) return "Invalid Amount";
    return std::nullopt;
  });
}

Field AskToProcess(Console& console, int row, int column, std::string_view question) {
  console.OfferFunctionKeys(KeyMode::kEndOrFlush);
  while (true) {
    Field answer = DemandYesNo(console, row, column, question);
    // Backspace puts the question again; F1 and F2 go to the caller as exits.
    if (answer.exit != Exit::kBack) return answer;
  }
}

}  // namespace quillon
