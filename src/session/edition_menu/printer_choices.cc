/*
 * Holds the rules for the numeric settings of a printer as a table, and turns typed control codes
 * into characters. Each row of the table couples a label and a field width with a test and a pair
 * of functions that read and write one setting, so a form can show and ask for any of them in the
 * same way. The caller has to run allows before set, because set stores the number without a
 * check.
 */
#include "session/edition_menu/printer_choices.h"

#include <algorithm>
#include <cmath>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "session/device_config.h"

namespace quillon::edition_menu {
namespace {

// The bounds are template arguments so that each instance is a plain function that fits the allows
// pointer.
template <int kLowest, int kHighest>
bool Between(int number) {
  return number >= kLowest && number <= kHighest;
}

bool IsBaudRate(int number) {
  // Must stay in ascending order for the binary search.
  constexpr int kRates[] = {75, 110, 150, 300, 600, 1200, 1800, 2400, 4800, 9600};
  return std::ranges::binary_search(kRates, number);
}

constexpr NumberChoice kChoices[] = {
    {kPrinterType,
     "Printer Type.........",
     {"1 = Parallel Interface", "2 = RS232 Interface"},
     1,
     Between<1, 2>,
     [](const ReportSettings& settings) { return static_cast<int>(settings.printer_kind) - 1; },
     [](ReportSettings& settings, int number) {
       // Choice 1 is stored as Destination 2 and choice 2 as Destination 3; the getter takes 1 off
       // again. The destination changes too, so that reports go to the interface just chosen.
       settings.destination = settings.printer_kind = Destination{number + 1};
     }},
    {kLinesPerPage,
     "Lines per Page.......",
     {},
     3,
     Between<PrinterSetUp::kShortestPage, PrinterSetUp::kLongestPage>,
     [](const ReportSettings& settings) { return settings.page_length; },
     [](ReportSettings& settings, int number) { settings.page_length = number; }},
    {kLeftMargin,
     "Left Margin..........",
     {},
     2,
     Between<0, PrinterSetUp::kWidestMargin>,
     [](const ReportSettings& settings) { return settings.left_margin; },
     [](ReportSettings& settings, int number) { settings.left_margin = number; }},
    {kLineAdvance,
     "Line Advance Char.... ",
     {"1 = Null", "2 = Space"},
     1,
     Between<1, 2>,
     [](const ReportSettings& settings) { return settings.blank_line_has_blank ? 2 : 1; },
     [](ReportSettings& settings, int number) { settings.blank_line_has_blank = number == 2; }},
    {kTopOfForm,
     "Printer Top-of-Form.. ",
     {"1 = Count Lines", "2 = Form Feeds"},
     1,
     Between<1, 2>,
     [](const ReportSettings& settings) { return settings.form_feeds ? 2 : 1; },
     [](ReportSettings& settings, int number) { settings.form_feeds = number == 2; }},
    {kLineEnd,
     "CR / LF Option ......",
     {"1 = CR Only", "2 = CR, then LF", "3 = LF, then CR "},
     1,
     Between<1, 3>,
     [](const ReportSettings& settings) {
       // A stored value above 2 matches no choice and is shown as 1.
       const int number = static_cast<int>(settings.line_end) + 1;
       return number <= 3 ? number : 1;
     },
     [](ReportSettings& settings, int number) { settings.line_end = LineEnd{number - 1}; }},
    {kBaudRate,
     "Baud Rate............",
     {},
     4,
     IsBaudRate,
     [](const ReportSettings& settings) { return settings.baud_rate; },
     [](ReportSettings& settings, int number) { settings.baud_rate = number; },
     "Invalid Baud Rate"},
};

}  // namespace

const NumberChoice* FindNumberChoice(int kind) {
  const NumberChoice* choice = std::ranges::find(kChoices, kind, &NumberChoice::kind);
  return choice == std::end(kChoices) ? nullptr : choice;
}

std::optional<std::string> ParseControlCharacters(std::string_view text) {
  std::string characters;
  if (text == "NONE") return characters;
  for (const std::string& piece : Split(text, ',')) {
    // Codes after the last one that fits are ignored, not refused, whatever their value.
    if (Length(characters) == ReportSettings::kMostSetUpCharacters) break;
    // The sign is dropped, so a value of -27 gives character 27.
    const int code = WholePart(std::abs(ValueOfText(piece)));
    if (code > 255) return std::nullopt;
    characters += static_cast<char>(code);
  }
  return characters;
}

}  // namespace quillon::edition_menu
