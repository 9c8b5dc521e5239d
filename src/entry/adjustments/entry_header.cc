/*
 * Draws the title, date and number of an entry, and keeps the last two from one entry to the next.
 * A valid date passes without a question, so after the start with today's date the operator is
 * asked only by way of Revise or when a date turns out to be invalid. Both dialogues end in the
 * same date check, unless the operator ends or flushes.
 */
#include "entry/adjustments/entry_header.h"

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"

namespace quillon::adjustments {
namespace {

constexpr DateRules kDateRules = {.columns = {10, 27, 42}};
constexpr int kNumberLabelColumn = 58;
constexpr FieldBox kNumberField = {SessionDate::kRow, 62, 5};

Fault CheckEntryNumber(const Field& field) {
  if (field.number() < 1) return "Invalid Journal Entry No";
  return std::nullopt;
}

}  // namespace

HeaderScreen::HeaderScreen(Frame& frame, const Title& title)
    : frame_(frame), console_(frame.console()), title_(title), date_(console_, kDateRules, {}) {
  Reset(frame.session().today());
}

Exit HeaderScreen::EnterJournalEntryHeader() {
  while (true) {
    Show();
    if (!date_.is_set()) {
      console_.OfferFunctionKeys(KeyMode::kEndOrFlush);
      const Exit exit = date_.EnterSessionDate();
      if (IsEndOrFlush(exit)) return exit;
    } else if (date_.date().IsInCalendar() && date_.date() >= kEarliestDate) {
      return Exit::kAccepted;
    } else {
      console_.ShowError("Invalid Date");
      // The empty date makes the next pass ask for one. The number is taken from the books again
      // as well.
      Reset({});
    }
  }
}

Exit HeaderScreen::Revise() {
  Show();
  const Field number = AskUntilValid(
      console_,
      [&] {
        console_.OfferFunctionKeys(KeyMode::kEndOrFlush);
        return console_.EnterDigitsWithDefault(kNumberField, std::to_string(number_));
      },
      CheckEntryNumber);
  if (number.is_entered()) number_ = number.number();
  // Backspace in the number leads to the date, beginning at its year; any other exit skips the
  // date.
  const Exit exit =
      number.exit == Exit::kBack ? date_.EnterSessionDate(DatePart::kYear) : number.exit;
  return IsEndOrFlush(exit) ? exit : EnterJournalEntryHeader();
}

void HeaderScreen::Reset(Date date) {
  date_.Reset(date);
  number_ = NextEntryNumber(frame_.company().status().last_entry_number);
}

void HeaderScreen::Show() {
  ShowEntryTitle(frame_, console_.half_width() - title_.left_of_centre,
                 "I/C - Enter " + std::string(title_.name));
  date_.Show();
  ShowLabelled(console_, kNumberField.row, kNumberLabelColumn, "JE#:", std::to_string(number_));
}

}  // namespace quillon::adjustments
