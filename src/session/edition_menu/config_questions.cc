/*
 * Asks the yes-or-no questions around a device's configuration form and runs the caller's function
 * when the answer is yes. The functions passed in do the reading and writing, while this code
 * turns their errors into messages on the screen. Failure to retrieve lets the form go on, whereas
 * failure to save repeats the question.
 */
#include "session/edition_menu/config_questions.h"

#include "frame/dialogue.h"
#include "session/patience.h"
#include "session/screen_parts.h"

namespace quillon::edition_menu {
namespace {

constexpr int kRetrieveRow = 12;

// An Error and a plain false end the same way, so the caller has one message for both.
bool TryToRetrieve(Menu& menu, const std::function<bool()>& retrieve) {
  try {
    return Patiently(menu.frame.machine().terminal, retrieve);
  } catch (const Error&) {
    return false;
  }
}

// Returns the failure as text instead of letting the Error through, so that the loop in
// OfferToSave can show it and ask again. The message row is cleared only on success.
Fault TryToSave(Console& console, const std::function<void()>& save) {
  console.ShowPleaseWait();
  try {
    save();
  } catch (const Error& error) {
    return error.number() == ErrorNumber::kWriteProtected ? "Program Disk Write Protected"
                                                          : "Configuration Not Saved";
  }
  console.LocateAndClearLine(console.message_row());
  return {};
}

}  // namespace

bool OfferToRetrieve(Menu& menu, std::string_view device, const std::function<bool()>& retrieve) {
  constexpr std::string_view kQuestion = "from program disk? (Y/N)  ";
  Console& console = menu.console;
  console.NormalColour();
  console.CentreText(kRetrieveRow, "Retrieve " + std::string(device) + " configuration");
  const Field answer =
      AskYesNoOrBack(console, kRetrieveRow + 1, console.CentredColumn(kQuestion), kQuestion, "N");
  console.LocateAndClearLines(kRetrieveRow, 0, 2);
  if (answer.is_yes() && !TryToRetrieve(menu, retrieve)) {
    console.ShowError("No Configuration on Disk");
  }
  // Only the way the question was left counts here: a failed retrieval still returns true.
  return answer.is_entered();
}

bool OfferToSave(Menu& menu, int column, const std::function<void()>& save) {
  Console& console = menu.console;
  while (true) {
    console.LocateAndClearLines(kConfirmRow, 0, 2);
    console.NormalColour();
    console.WriteAt(kConfirmRow, column, "Save  configuration  on");
    const Field answer =
        AskYesNoOrBack(console, kConfirmRow + 1, column, "program disk? (Y/N) ", "N");
    console.LocateAndClearLines(kConfirmRow, 0, 2);
    // "N" and Backspace give an empty Fault and so leave the loop at once. After a failed save
    // either of them is the way out, since "Y" tries again.
    const Fault fault = answer.is_yes() ? TryToSave(console, save) : Fault();
    if (!fault) return answer.is_entered();
    console.ShowError(*fault);
  }
}

bool ConfirmForm(Console& console, int column) {
  const Field answer = AskYesNo(console, kConfirmRow, column, "OK? (Y/N) ", "Y");
  console.LocateAndClearLine(kConfirmRow);
  // Both tests are needed: "N" is an answer, while Backspace is a way of leaving the field.
  return !answer.is_no() && answer.exit != Exit::kBack;
}

}  // namespace quillon::edition_menu
