/*
 * Lets the operator retrieve, edit and save the printer's set-up. ConfigurePrinter first offers
 * the saved set-up, then draws the fields in the order of the shell's table and collects one
 * question for each, with confirming and saving as the last step; WalkFields goes through them,
 * guided by the Move that each returns. PrinterForm edits its own copy of the report settings and
 * writes it to the session after each question, while the ID line is read from and written to the
 * session directly.
 */
#include "session/edition_menu/printer_form.h"

#include "encoding/text.h"
#include "frame/dialogue.h"
#include "session/device_config.h"
#include "session/edition_menu/config_questions.h"
#include "session/edition_menu/printer_choices.h"

namespace quillon::edition_menu {
namespace {

constexpr int kLabelColumn = 12;
constexpr int kValueColumn = 34;
// A one-digit value in column 34 and the " : " after it end in column 37, so the meanings line up
// from here.
constexpr int kMeaningColumn = 38;
// Five codes of three digits with four commas take 19.
constexpr int kCodesLength = 20;
constexpr int kIdFieldColumn = 5;
// The label takes columns 12 to 20, so a line of 58 characters fills 21 to 78.
constexpr int kLongestIdBesideLabel = 58;
constexpr std::string_view kNone = " None ";

class PrinterForm {
 public:
  explicit PrinterForm(Menu& menu)
      : console_(menu.console),
        session_(menu.frame.session()),
        settings_(session_.report_settings()) {}

  void Show(PrinterFieldPlace place);
  Move Ask(PrinterFieldPlace place);

 private:
  void ShowNumber(int row, const NumberChoice& choice);
  void ShowControlChars(int row);
  void ShowCapitals(int row);
  void ShowIdLine(int row);

  Move AskValue(PrinterFieldPlace place);
  Move AskNumber(int row, const NumberChoice& choice);
  Move AskControlChars(int row);
  Move AskCapitals(int row);
  Move AskIdLine(int row);

  Console& console_;
  // Declared before settings_, which the constructor fills from it; members are initialised in the
  // order of declaration.
  SessionArea session_;
  ReportSettings settings_;
};

void PrinterForm::Show(PrinterFieldPlace place) {
  console_.NormalColour();
  if (const NumberChoice* choice = FindNumberChoice(place.kind)) ShowNumber(place.row, *choice);
  if (place.kind == kControlCharacters) ShowControlChars(place.row);
  if (place.kind == kCapitals) ShowCapitals(place.row);
  if (place.kind == kIdLine) ShowIdLine(place.row);
}

void PrinterForm::ShowNumber(int row, const NumberChoice& choice) {
  console_.WriteAt(row, kLabelColumn, choice.label);
  console_.ShowValue({row, kValueColumn, choice.length}, std::to_string(choice.get(settings_)));
  if (!choice.meanings.front().empty()) console_.Write(" : ");
  for (const std::string_view meaning : choice.meanings) {
    console_.WriteAt(row++, kMeaningColumn, meaning);
  }
}

void PrinterForm::ShowControlChars(int row) {
  std::string codes;
  // Read as unsigned, since a code above 127 could come out negative from a plain char.
  for (const unsigned char code : settings_.set_up_characters) {
    // The label ends in column 32, so the leading space puts the first code in column 34, where
    // AskControlChars has its field.
    codes += (codes.empty() ? " " : ",") + std::to_string(code);
  }
  console_.WriteAt(row, kLabelColumn, "Control Characters...");
  // Without this, the end of a longer list would remain when a shorter one replaces it.
  console_.ClearToLineEnd();
  if (codes.empty()) console_.WriteReverse(kNone);
  console_.WriteInFieldColour(codes);
}

void PrinterForm::ShowCapitals(int row) {
  console_.WriteAt(row, kLabelColumn, "Convert to Uppercase? ");
  console_.WriteInFieldColour(settings_.capitals ? "Y" : "N");
  console_.Write(" : (Y/N)");
}

void PrinterForm::ShowIdLine(int row) {
  const std::string line = session_.id_line();
  console_.WriteAt(row, kLabelColumn, "ID Line: ");
  console_.ClearLines(2);
  if (line.empty()) console_.WriteReverse(kNone);
  if (Length(line) > kLongestIdBesideLabel) console_.Locate(row + 1, console_.CentredColumn(line));
  console_.WriteInFieldColour(line);
}

Move PrinterForm::Ask(PrinterFieldPlace place) {
  const Move move = AskValue(place);
  // Written after a refusal or Backspace as well, when settings_ is unchanged. Show then replaces
  // whatever was typed with the value in force.
  session_.set_report_settings(settings_);
  Show(place);
  return move;
}

Move PrinterForm::AskValue(PrinterFieldPlace place) {
  switch (place.kind) {
    case kControlCharacters: return AskControlChars(place.row);
    case kCapitals: return AskCapitals(place.row);
    case kIdLine: return AskIdLine(place.row);
    // The remaining kinds must have a row in the table of choices, or a null pointer is
    // dereferenced here. ConfigurePrinter lets only kinds 1 to 10 through, and the three that have
    // no row are handled above.
    default: return AskNumber(place.row, *FindNumberChoice(place.kind));
  }
}

Move PrinterForm::AskNumber(int row, const NumberChoice& choice) {
  const Field field = console_.EnterDigitsWithDefault({row, kValueColumn, choice.length},
                                                      std::to_string(choice.get(settings_)));
  if (field.exit == Exit::kBack) return Move::kBack;
  if (!field.is_entered() || !choice.allows(field.number())) {
    return Refuse(console_, choice.error, Move::kAgain);
  }
  choice.set(settings_, field.number());
  return Move::kNext;
}

Move PrinterForm::AskControlChars(int row) {
  const Field field = console_.EnterCapitals({row, kValueColumn, kCodesLength});
  switch (field.exit) {
    case Exit::kAccepted: break;
    case Exit::kEmpty: return Move::kNext;
    case Exit::kBack: return Move::kBack;
    // A blank answer removes the codes, whereas an empty one, above, keeps them.
    case Exit::kBlank: settings_.set_up_characters.clear(); return Move::kNext;
    default: return Move::kAgain;
  }
  const std::optional<std::string> characters = ParseControlCharacters(field.text);
  if (!characters) return Refuse(console_, "Invalid Control Character", Move::kAgain);
  settings_.set_up_characters = *characters;
  return Move::kNext;
}

Move PrinterForm::AskCapitals(int row) {
  const Field field =
      console_.EnterYesNoWithDefault(row, kValueColumn, settings_.capitals ? "Y" : "N");
  if (field.exit == Exit::kBack) return Move::kBack;
  if (!field.is_entered()) return Refuse(console_, "Invalid Option", Move::kAgain);
  settings_.capitals = field.is_yes();
  return Move::kNext;
}

Move PrinterForm::AskIdLine(int row) {
  console_.WriteAt(row, kLabelColumn, "ID Line: ");
  console_.ClearLines(2);
  const Field field = console_.EnterTextWithDefault(
      {row + 1, kIdFieldColumn, SessionArea::kLongestText}, session_.id_line());
  if (field.exit == Exit::kBack) return Move::kBack;
  // A blank answer is accepted and stores an empty ID line.
  if (!field.is_entered() && field.exit != Exit::kBlank) return Move::kAgain;
  session_.set_id_line(field.is_entered() ? field.text : "");
  return Move::kNext;
}

bool RetrievePrinter(Frame& frame) {
  SessionArea session = frame.session();
  const std::optional<PrinterSetUp> saved = ReadPrinterSection(frame, session.report_settings());
  if (!saved) return false;
  session.set_id_line(saved->id_line);
  session.set_report_settings(saved->settings);
  return true;
}

void SavePrinter(const Frame& frame) {
  WritePrinterSection(frame, {frame.session().id_line(), frame.session().report_settings()});
}

}  // namespace

bool ConfigurePrinter(Menu& menu) {
  if (!OfferToRetrieve(menu, "printer", [&] { return RetrievePrinter(menu.frame); })) return false;
  ShowSubScreenHeader(menu);
  menu.console.CentreReverse(2, " Printer  Configuration ");

  // Made only after the offer to retrieve, because it copies the settings: an earlier copy would
  // overwrite the retrieved ones at the first question.
  PrinterForm form(menu);
  std::vector<FormField> fields;
  for (const PrinterFieldPlace place : menu.frame.block().shell_facts().printer_fields) {
    if (place.kind < kPrinterType || place.kind > kIdLine) continue;
    form.Show(place);
    // Copies place, which changes with each pass, but refers to form, which lives until WalkFields
    // has returned.
    fields.emplace_back([&form, place] { return form.Ask(place); });
  }
  fields.emplace_back([&] {
    if (!ConfirmForm(menu.console, kLabelColumn)) return Move::kBack;
    const bool done = OfferToSave(menu, kLabelColumn, [&] { SavePrinter(menu.frame); });
    return done ? Move::kNext : Move::kAgain;
  });
  return WalkFields(fields) == Move::kNext;
}

}  // namespace quillon::edition_menu
