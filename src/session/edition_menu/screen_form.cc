/*
 * Runs the screen configuration form, in which the operator picks four colours and a mode and may
 * save them. Every answer goes into a working copy, `screen_`, and the live display changes only
 * through Apply, after a retrieval or once the whole form has been walked. Run builds the list of
 * questions and WalkFields moves between them according to the Move that each one returns.
 */
#include "session/edition_menu/screen_form.h"

#include "encoding/number_text.h"
#include "frame/dialogue.h"
#include "session/device_config.h"
#include "session/edition_menu/config_questions.h"

namespace quillon::edition_menu {
namespace {

constexpr int kInvisibleColour = 8;
constexpr int kModeRow = 18;
constexpr std::string_view kSwatch = " \xDB ";

struct ColourField {
  int row;
  std::string_view label;
  int ScreenSettings::*colour;
  // Only Foreground starts with another member's colour: its label is drawn in `normal` until an
  // answer is accepted, and from then on in the colour chosen.
  int ScreenSettings::*label_colour;  // until the field has been edited
};

constexpr ColourField kColourFields[] = {
    {13, "Heading    ", &ScreenSettings::highlight, &ScreenSettings::highlight},
    {14, "Background ", &ScreenSettings::normal, &ScreenSettings::normal},
    {15, "Foreground ", &ScreenSettings::field, &ScreenSettings::normal},
    {16, "Inverse    ", &ScreenSettings::reverse_background, &ScreenSettings::reverse_background},
};

class ScreenForm {
 public:
  explicit ScreenForm(Menu& menu)
      : menu_(menu), console_(menu.console), screen_(menu.frame.system().screen()) {}

  bool Run();

 private:
  bool Retrieve();
  void Apply();
  void Show();
  void ShowPalette();
  void ShowColour(const ColourField& field, int label_colour);
  Move AskColour(const ColourField& field);
  Move AskMode();
  Move Confirm();

  int highest_colour() const { return menu_.frame.system().lacks_bright_colours() ? 7 : 15; }
  std::string_view mode_text() const { return screen_.is_black_and_white() ? "2" : "1"; }
  FieldBox ModeBox() const { return {kModeRow, menu_.column(12), 1}; }
  FieldBox BoxOf(const ColourField& field) const { return {field.row, menu_.column(13), 3}; }

  Menu& menu_;
  Console& console_;
  ScreenSettings screen_;
};

bool ScreenForm::Run() {
  if (!OfferToRetrieve(menu_, "screen", [this] { return Retrieve(); })) return false;
  Show();
  std::vector<FormField> fields;
  for (const ColourField& field : kColourFields) {
    // `field` may be captured by reference because it refers into kColourFields, which has static
    // storage, not to a temporary of the loop.
    fields.emplace_back([this, &field] { return AskColour(field); });
  }
  fields.emplace_back([this] { return AskMode(); });
  fields.emplace_back([this] { return Confirm(); });
  // Backing out leaves before Apply, so the answers typed so far never reach the display. With
  // four colours, the mode and Confirm, the index passed is 5, that of Confirm.
  if (WalkFields(fields, static_cast<int>(fields.size()) - 1) == Move::kBack) return false;
  Apply();
  return true;
}

bool ScreenForm::Retrieve() {
  const std::optional<ScreenSettings> saved = ReadScreenSection(menu_.frame);
  if (!saved) return false;
  screen_ = *saved;
  // Applied before Run calls Show, so that the form is drawn in the retrieved settings.
  Apply();
  return true;
}

void ScreenForm::Apply() {
  ScreenSettings applied = screen_;
  // The copy is refitted to the black-and-white state now in use, so the colours change at once
  // while a new mode stays in `screen_` alone.
  applied.FitModeToWidth(menu_.frame.system().screen().is_black_and_white());
  menu_.frame.ApplyDisplaySettings(applied);
}

void ScreenForm::Show() {
  ShowSubScreenHeader(menu_);
  console_.CentreReverse(2, " Screen Configuration ");
  console_.WriteAt(5, menu_.column(-12), "Screen Intensity/Colors");
  ShowPalette();
  for (const ColourField& field : kColourFields) ShowColour(field, screen_.*field.label_colour);
  console_.WriteAt(kModeRow, menu_.column(-14), " Mode (1=Color, 2=B/W) : ");
  console_.ShowValue(ModeBox(), mode_text());
}

void ScreenForm::ShowPalette() {
  for (int colour = 1; colour <= highest_colour(); ++colour) {
    if (colour == kInvisibleColour) continue;
    const int row = colour < kInvisibleColour ? 7 : 10;
    // The remainder puts the bright colours under the same columns as the dark ones: 1 and 9 both
    // give offset 0, 7 and 15 both give 18. Colour 8 would give a negative offset, but it is
    // skipped above.
    const int column = menu_.column(-11) + 3 * (colour % kInvisibleColour - 1);
    console_.WriteAt(row, column, NumberText(colour));
    console_.SetColours(colour, screen_.background);
    console_.WriteAt(row + 1, column, kSwatch);
    console_.RestoreColour();
  }
}

void ScreenForm::ShowColour(const ColourField& field, int label_colour) {
  // The inverse colour is a background, so its label is shown the other way round, with the
  // screen's background as the text colour.
  if (field.colour == &ScreenSettings::reverse_background) {
    console_.SetColours(screen_.background, label_colour);
  } else {
    console_.SetColours(label_colour, screen_.background);
  }
  console_.WriteAt(field.row, menu_.column(-15), field.label);
  console_.NormalColour();
  console_.Write("Intensity/Color:");
  console_.ShowValue(BoxOf(field), std::to_string(screen_.*field.colour));
}

Move ScreenForm::AskColour(const ColourField& field) {
  const Field typed =
      console_.EnterDigitsWithDefault(BoxOf(field), std::to_string(screen_.*field.colour));
  if (typed.exit == Exit::kBack) return Move::kBack;
  const int colour = typed.number();
  // Where 15 is the highest, 9 is accepted but 0, 8 and 16 are refused; without bright colours
  // everything above 7 is refused too. A refusal leaves `screen_` as it was.
  if (colour < 1 || colour == kInvisibleColour || colour > highest_colour()) {
    return Refuse(console_, "Invalid Intensity/Color", Move::kAgain);
  }
  screen_.*field.colour = colour;
  ShowColour(field, colour);
  return Move::kNext;
}

Move ScreenForm::AskMode() {
  const Field typed = console_.EnterDigitsWithDefault(ModeBox(), mode_text());
  if (typed.exit == Exit::kBack) return Move::kBack;
  if (typed.text != "1" && typed.text != "2") {
    return Refuse(console_, "Invalid Screen Mode", Move::kAgain);
  }
  screen_.FitModeToWidth(typed.text == "2");
  return Move::kNext;
}

Move ScreenForm::Confirm() {
  const int column = menu_.column(-7);
  if (!ConfirmForm(console_, column)) return Move::kBack;
  // What is written is `screen_` with the mode just chosen, not the refitted copy that Apply
  // makes. Saving comes before Run applies the colours.
  const bool done =
      OfferToSave(menu_, column, [this] { WriteScreenSection(menu_.frame, screen_); });
  return done ? Move::kNext : Move::kAgain;
}

}  // namespace

bool ConfigureScreen(Menu& menu) { return ScreenForm(menu).Run(); }

}  // namespace quillon::edition_menu
