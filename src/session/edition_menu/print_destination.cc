/*
 * Asks where reports go and stores the answer in the session. Each pass of ChoosePrintDestination
 * redraws the choices, takes a number and applies it; the loop ends when the operator leaves the
 * question or when TakeChoice is finished. Backing out of a configuration form leads to the
 * choices again.
 */
#include "session/edition_menu/print_destination.h"

#include "session/edition_menu/printer_form.h"
#include "session/edition_menu/screen_form.h"
#include "session/screen_parts.h"

namespace quillon::edition_menu {
namespace {

constexpr int kPromptRow = 8;
constexpr int kAccessCodeLength = 8;

// The values are the numbers the operator types, and AskDestination relies on kDisk being the
// highest.
enum Choice { kDiagnostics, kScreen, kPrinter, kDisk };

void ShowChoices(Menu& menu) {
  constexpr std::string_view kFirst = "1 Print Reports on Screen";
  ShowSubScreenHeader(menu);
  menu.console.CentreReverse(2, " Print on  Screen/Printer/Disk ");
  menu.console.WriteLines(4, menu.console.CentredColumn(kFirst),
                          {kFirst, "2 Print Reports on Printer", "3 Print Reports on Disk"});
}

void AskForAccessCode(Menu& menu) {
  const Field code = menu.console.EnterHidden(menu.console.Here(kAccessCodeLength));
  if (code.exit != Exit::kAccepted || code.text != menu.config.diagnostic_access_code) return;
  SessionArea session = menu.frame.session();
  // A matching code flips the setting, so entering it a second time undoes the first.
  session.set_diagnostic(!session.diagnostic());
}

// Nothing for Backspace and F1.
std::optional<int> AskDestination(Menu& menu) {
  Console& console = menu.console;
  const bool on_screen = menu.frame.session().destination() == Destination::kScreen;
  while (true) {
    OfferF1(console, kPromptRow, menu.column(-17), "Enter option number or press ");
    console.Write(" ");
    // The default is 2 for a report file as well as for a printer.
    const Field field = console.EnterDigitsWithDefault(console.Here(1), on_screen ? "1" : "2");
    if (field.exit == Exit::kBack || field.exit == Exit::kEnd) return std::nullopt;
    if (!field.is_entered() || field.number() > kDisk) continue;
    if (field.number() != kDiagnostics) return field.number();
    AskForAccessCode(menu);
  }
}

// False if the operator backs out of the configuration that follows.
bool TakeChoice(Menu& menu, int choice) {
  SessionArea session = menu.frame.session();
  if (choice == kScreen) {
    // Stored before the form is shown, so it stays in force even if the operator backs out of the
    // form; the next question then offers 1 as its default.
    session.set_destination(Destination::kScreen);
    return menu.frame.system().screen().is_monochrome() || ConfigureScreen(menu);
  }
  if (choice == kPrinter) {
    // The printer kind in the report settings is itself a Destination, so it can be stored as it
    // is.
    session.set_destination(session.report_settings().printer_kind);
    return ConfigurePrinter(menu);
  }
  session.set_destination(Destination::kReportFile);
  return true;
}

}  // namespace

void ChoosePrintDestination(Menu& menu) {
  while (true) {
    ShowChoices(menu);
    const std::optional<int> choice = AskDestination(menu);
    if (!choice || TakeChoice(menu, *choice)) return;
  }
}

}  // namespace quillon::edition_menu
