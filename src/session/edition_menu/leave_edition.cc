/*
 * Finds out which program is to follow when the operator leaves the edition. It looks for the
 * master menu on the program disk first and hands over to it if it is there; otherwise it shows a
 * list of its own and asks for the disk that the chosen option needs. FallbackMenu runs this as a
 * chain of steps, each returning the next. HandOver is the one place that fills request_, so
 * ending without it means that the operator stays.
 */
#include "session/edition_menu/leave_edition.h"

#include "frame/dialogue.h"
#include "session/screen_parts.h"
#include "session/series_options.h"

namespace quillon::edition_menu {
namespace {

constexpr std::string_view kMasterMenu = "99MENU.EXE";
constexpr std::string_view kExportDiskMark = "VOFORM.EXE";
constexpr int kPromptRow = 12;
constexpr int kReformatterWord = 100;

// For options 2 to 7.
constexpr std::string_view kReasons[] = {
    "specify drive  configuration,", "build data for Corvane,", "build data for Pendrel,",
    "build  data  for  DIF,",        "build  data  for  ZEMA,", "change Accounting Edition, please",
};

// Options 3 to 6 build export data and share one disk; 2 and 7 need the start-up disk. The exit to
// DOS is dealt with before this is asked.
bool IsExport(SeriesOption option) { return option != kSpecifyDrives && option != kChangeEdition; }

class FallbackMenu {
 public:
  explicit FallbackMenu(Menu& menu) : menu_(menu), frame_(menu.frame), console_(menu.console) {}

  std::optional<ShellRequest> Run() {
    // The search for the master menu is the first step, so the list appears only if that fails.
    for (Step step = SeekMasterMenu(); step != Step::kDone;) {
      step = step == Step::kList ? ShowList() : AskOption();
    }
    return request_;
  }

 private:
  enum class Step { kList, kOption, kDone };

  Step SeekMasterMenu();
  Step ShowList();
  Step AskOption();
  Step AskForDiskette(SeriesOption option);
  Step SeekSeriesProgram(SeriesOption option);
  Step HandOver(ShellRequest request);

  Menu& menu_;
  Frame& frame_;
  Console& console_;
  std::optional<ShellRequest> request_;
};

// Also used after a change of disk for option 7, when the new disk may hold the master menu. If it
// does not, the list comes back.
FallbackMenu::Step FallbackMenu::SeekMasterMenu() {
  if (!IsOnProgramDisk(frame_, kMasterMenu)) return Step::kList;
  return HandOver(frame_.StartThroughShell(kMasterMenu));
}

FallbackMenu::Step FallbackMenu::ShowList() {
  ClearInsideFrame(console_, 2, 1, kMenuFrame.bottom - 2);
  console_.Locate(2, menu_.column(-7));
  console_.WriteReverse(" Master Menu ");
  ShowSeriesOptions(console_, kChangeEdition);
  return Step::kOption;
}

FallbackMenu::Step FallbackMenu::AskOption() {
  ClearInsideFrame(console_, kPromptRow, 2, kMenuFrame.bottom - kPromptRow);
  OfferF1(console_, kPromptRow, menu_.column(-16), "Enter option number or press ");
  console_.Write(" ");
  const Field field = console_.EnterDigits(console_.Here(1));
  // An empty entry just repeats the question, while the exits below end the menu without a
  // request.
  if (field.exit == Exit::kEmpty) return Step::kOption;
  if (field.exit == Exit::kBack || field.exit == Exit::kEnd || field.exit == Exit::kFlush) {
    return Step::kDone;
  }
  const int option = field.number();
  // This range protects the cast below and the index to kReasons in AskForDiskette.
  if (option < kExitToDos || option > kChangeEdition) {
    return Refuse(console_, "Invalid Option Number", Step::kOption);
  }
  if (option != kExitToDos) return AskForDiskette(static_cast<SeriesOption>(option));
  // Only the exit to DOS asks for confirmation; a refusal returns to the option prompt.
  if (!ConfirmExitToDos(console_, kPromptRow + 2)) return Step::kOption;
  return HandOver({.mode = ShellRequest::Mode::kExit, .program = " "});
}

FallbackMenu::Step FallbackMenu::AskForDiskette(SeriesOption option) {
  const std::string drive{frame_.system().program_drive()};
  const std::string disk = IsExport(option) ? "Data Export" : "Start-up";
  console_.NormalColour();
  // The reasons start at option 2, so option 7 takes the one at index 7 - 2 = 5.
  console_.WriteLines(
      14, menu_.column(-16),
      {"To  " + std::string(kReasons[option - kSpecifyDrives]), "replace   the   program  disk  in",
       "drive " + drive + "  with  the " + disk + " disk."});
  OfferEnter(console_, 18, menu_.column(-12), "When ready, press ");
  console_.WriteAt(20, menu_.column(-6), " Otherwise");
  OfferF1(console_, 22, menu_.column(-18), "to remain in this edition, press ");
  console_.Write(" ");

  const Exit exit = console_.AwaitExit();
  if (exit == Exit::kBack) return Step::kOption;
  if (exit == Exit::kEnd) return Step::kDone;
  // The disk may have been exchanged by now, so the files are looked for afresh rather than
  // trusting the earlier search.
  return option == kChangeEdition ? SeekMasterMenu() : SeekSeriesProgram(option);
}

FallbackMenu::Step FallbackMenu::SeekSeriesProgram(SeriesOption option) {
  // The mark file shows that the export disk is really in the drive. Without it the operator is
  // back at the list and can try again.
  if (IsExport(option) && !IsOnProgramDisk(frame_, kExportDiskMark)) return Step::kList;
  std::optional<ShellRequest> request = SelectSeriesProgram(frame_, option);
  if (!request) return Step::kList;
  // This program is the only one to be started with words, so the mode must change along with
  // them.
  if (option == kBuildZemaData) {
    request->mode = ShellRequest::Mode::kStartWithWords;
    request->words = {kReformatterWord, 0, 0};
  }
  return HandOver(*request);
}

// Takes the request by value because it completes it: each one leaves with a tail of a single
// blank, whichever step made it.
FallbackMenu::Step FallbackMenu::HandOver(ShellRequest request) {
  request.tail = " ";
  request_ = request;
  return Step::kDone;
}

}  // namespace

std::optional<ShellRequest> LeaveEdition(Menu& menu) { return FallbackMenu(menu).Run(); }

}  // namespace quillon::edition_menu
