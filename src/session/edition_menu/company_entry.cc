/*
 * Lets the operator walk through the five fields of the header box and stores each accepted value
 * in the session area at once. Every Ask function shows the present value or a placeholder, reads
 * the field, checks it and returns a Move that tells WalkFields where to go next. A refused value
 * leaves the session as it was and asks the same field again. CheckMenuDate holds the date rules
 * and is also open to other callers.
 */
#include "session/edition_menu/company_entry.h"

#include <algorithm>

#include "encoding/text.h"
#include "frame/data_disk.h"
#include "frame/dialogue.h"
#include "session/edition_menu/main_screen.h"

namespace quillon::edition_menu {
namespace {

constexpr Date kEarliestMenuDate(1, 1, 80);

// Where a field sends the cursor when it is left without a value to check.
std::optional<Move> MoveWithoutValue(const Field& field) {
  // An empty field counts as keeping what is there, so the cursor moves on. For exits not named
  // here the caller gets nothing and goes on to check the text.
  if (field.exit == Exit::kEmpty) return Move::kNext;
  if (field.exit == Exit::kBack) return Move::kBack;
  if (field.exit == Exit::kEnd) return Move::kAgain;
  return std::nullopt;
}

Move AskDataDrive(Menu& menu) {
  SessionArea session = menu.frame.session();
  const Field field =
      menu.console.EnterCapitalsWithDefault(kDriveField, std::string{session.data_drive()});
  if (const std::optional<Move> move = MoveWithoutValue(field)) return *move;
  const char drive = FitLeft(field.text, 1).front();
  // The drive is stored only after this check, so a refused one does not replace the drive in the
  // session.
  if (const Fault fault = CheckDataDrive(menu.frame.system(), drive)) {
    return Refuse(menu.console, *fault, Move::kAgain);
  }
  session.set_data_drive(drive);
  return Move::kNext;
}

Move AskCompanyCode(Menu& menu) {
  SessionArea session = menu.frame.session();
  const Field field = menu.console.EnterCapitalsWithDefault(kCodeField, session.company_code());
  // Kempty is left out here on purpose of the check below: a code that was merely left standing is
  // still tested. Both exits named here have a Move, so the dereference cannot fail.
  if (field.exit == Exit::kBack || field.exit == Exit::kEnd) return *MoveWithoutValue(field);

  // The placeholder may be left standing, but not typed.
  const bool valid =
      field.exit == Exit::kEmpty ? HasCodeForm(field.text) : IsCompanyCode(field.text);
  if (!valid) return Refuse(menu.console, "Invalid Company Code", Move::kAgain);
  session.set_company_code(field.text);
  return Move::kNext;
}

Move AskPassword(Menu& menu) {
  const Field field = menu.console.EnterHidden(kPasswordField, kPlaceholder.front());
  // An empty entry moves on and keeps the present password. Exits that MoveWithoutValue does not
  // know go back a field.
  if (field.exit != Exit::kAccepted) return MoveWithoutValue(field).value_or(Move::kBack);
  // Capitals come first, so the case in which the password is typed makes no difference. The
  // menu's copy and the session's are set together and must stay equal.
  menu.password = StoredPassword(UpperCaseText(field.text));
  menu.frame.session().set_password(menu.password);
  return Move::kNext;
}

// The member pointers let AskDate serve both dates; a further date needs only another constant of
// this type.
struct DateField {
  FieldBox box;
  std::string_view error;
  std::string (SessionArea::*text)() const;
  void (SessionArea::*set)(Date);
};

constexpr DateField kAsOfDate = {kAsOfField, "Invalid As-of Date", &SessionArea::as_of_text,
                                 &SessionArea::set_as_of_date};
constexpr DateField kToday = {kTodayField, "Invalid Today's Date", &SessionArea::today_text,
                              &SessionArea::set_today};

Move AskDate(Menu& menu, const DateField& which) {
  SessionArea session = menu.frame.session();
  const Field field = menu.console.EnterTextWithDefault(which.box, (session.*which.text)());
  if (const std::optional<Move> move = MoveWithoutValue(field)) return *move;
  const std::optional<Date> date = CheckMenuDate(field.text);
  if (!date) return Refuse(menu.console, which.error, Move::kAgain);
  (session.*which.set)(*date);
  return Move::kNext;
}

}  // namespace

void EnterCompanyAndDates(Menu& menu) {
  // The header is redrawn after every step, even a refused one, so the box shows what the session
  // holds and not the rejected text.
  const auto shown = [&](Move move) {
    ShowHeaderFields(menu);
    return move;
  };
  WalkFields({
      [&] { return shown(AskDataDrive(menu)); },
      [&] { return shown(AskCompanyCode(menu)); },
      [&] { return shown(AskPassword(menu)); },
      [&] { return shown(AskDate(menu, kAsOfDate)); },
      [&] { return shown(AskDate(menu, kToday)); },
  });
}

std::optional<Date> CheckMenuDate(std::string text) {
  std::ranges::replace(text, '-', '/');
  const std::vector<std::string> parts = Split(text, '/');
  // For example, "1-5-84" becomes "1/5/84", splits into 1, 5 and 84, and is joined as "010584".
  // Text without separators is a single part and passes through unchanged.
  if (parts.size() == 3) {
    text.clear();
    for (const std::string& part : parts) {
      // A four-digit year is refused here, as each part may have two characters at most.
      if (part.empty() || part.size() > 2) return std::nullopt;
      text += PadLeft(part, 2, '0');
    }
  }
  const std::optional<Date> date = text.size() == 6 ? CheckDateEntry(text) : std::nullopt;
  // An empty optional compares less than any date, so a failed check also ends up as nothing.
  return date >= kEarliestMenuDate ? date : std::nullopt;
}

}  // namespace quillon::edition_menu
