/*
 * Lets the operator choose an edition, a program common to the series or the exit to DOS, and
 * returns the choice as a request to the shell. MasterMenu is a small state machine: Decide picks
 * the first step, then each step does its work and names the next until kDone. Every path to kDone
 * first fills in `request_`. When a lone edition can be started directly, no menu is shown at all.
 */
#include "session/master_menu/master_menu.h"

#include <algorithm>

#include "frame/dialogue.h"
#include "frame/system_config.h"
#include "session/drive_config.h"
#include "session/master_menu/editions.h"
#include "session/screen_parts.h"
#include "session/series_options.h"

namespace quillon::master_menu {
namespace {

// The one edition that starts without a drive configuration.
constexpr int kEditionWithoutDrives = 14;

std::string Title(const Frame& frame) {
  // The area is tested first because a session need not exist yet. A missing or empty session
  // title falls back to the one that ReadSeriesTitle finds.
  const std::string title = frame.block().has(Area::kSession) ? frame.session().title() : "";
  return title.empty() ? ReadSeriesTitle(frame) : title;
}

class MasterMenu {
 public:
  explicit MasterMenu(Frame& frame)
      : frame_(frame),
        console_(frame.console()),
        title_(Title(frame)),
        editions_(FindEditions(frame)) {}

  ShellRequest Run() {
    // Decide may itself return kDone, having selected the only edition; the loop body then never
    // runs and `request_` is already filled in.
    for (Step step = Decide(); step != Step::kDone;) step = Take(step);
    return request_;
  }

 private:
  // Drawing and asking are separate steps, so a refused option can be asked for again without
  // redrawing the menu.
  enum class Step { kMenu, kOption, kDiskScreen, kDiskAnswer, kDone };

  Step Decide();
  Step Take(Step step);
  Step ShowMasterMenu();
  Step AskOption();
  Step ShowProgramDiskScreen();
  Step AskForProgramDisk();
  Step StartSeriesProgram(SeriesOption option);
  Step SelectEdition(const Edition& edition);
  Step ExitToDos(Step otherwise);

  void ShowTitle();
  std::string_view DefaultOption() const;
  bool on_fixed_disk() const { return frame_.system().program_drive_type() == DriveType::kFixed; }
  std::string drive() const { return {frame_.system().program_drive()}; }
  int column(int from_centre) const { return console_.half_width() + from_centre; }

  Frame& frame_;
  Console& console_;
  const std::string title_;
  // Searched for again whenever the diskette may have been changed, since the option numbers and
  // the configuration paths both come from this list.
  std::vector<Edition> editions_;
  // Set by ShowMasterMenu and needed by AskOption, so kMenu has to come before kOption.
  int prompt_row_ = 0;
  ShellRequest request_;
};

MasterMenu::Step MasterMenu::Decide() {
  // Without drives the menu must come first, unless edition 14 is present. With drives, a single
  // edition starts at once on the first run, but on later runs the menu is shown so that the
  // operator can choose something else.
  const bool lacks_drives = frame_.system().drive_count() == 0 &&
                            !std::ranges::count(editions_, kEditionWithoutDrives, &Edition::number);
  if (lacks_drives || editions_.size() > 1) return Step::kMenu;
  // With nothing found, a diskette can be exchanged, so the operator is asked for one; on a fixed
  // disk the menu is shown with an empty list.
  if (editions_.empty()) return on_fixed_disk() ? Step::kMenu : Step::kDiskScreen;
  return frame_.system().master_menu_has_run() ? Step::kMenu : SelectEdition(editions_.front());
}

MasterMenu::Step MasterMenu::Take(Step step) {
  switch (step) {
    case Step::kMenu: return ShowMasterMenu();
    case Step::kOption: return AskOption();
    case Step::kDiskScreen: return ShowProgramDiskScreen();
    case Step::kDiskAnswer: return AskForProgramDisk();
    case Step::kDone: break;
  }
  return Step::kDone;
}

MasterMenu::Step MasterMenu::ShowMasterMenu() {
  ShowTitle();
  DrawBox(console_, kMenuFrame);
  console_.WriteAt(kMenuFrame.top, column(-6), "Master Menu");
  ShowSeriesOptions(console_, on_fixed_disk() ? kBuildZemaData : kChangeEdition);

  // The heading follows the row at which the series options leave the cursor, so it must be worked
  // out after ShowSeriesOptions, whose list differs between fixed disk and diskette.
  const int heading_row = console_.row() + 2;
  console_.CentreText(heading_row, std::string("Accounting Edition") +
                                       (editions_.size() == 1 ? "" : "s") +
                                       (on_fixed_disk() ? " available:" : " on this disk:"));
  const int last_row = ShowEditions(frame_, editions_, heading_row + 2);
  // A long list of editions cannot push the prompt below the message row.
  prompt_row_ = std::min(last_row + 2, console_.message_row());
  return Step::kOption;
}

MasterMenu::Step MasterMenu::AskOption() {
  console_.NormalColour();
  console_.WriteAt(prompt_row_, column(-12), "Enter option number ");
  const Field field = console_.EnterDigitsWithDefault({prompt_row_, column(9), 2}, DefaultOption());
  // An empty answer is no error; the question is simply put again.
  if (field.text.empty()) return Step::kOption;

  const int option = field.number();
  const int index = option - kFirstEditionOption;
  if (option == kExitToDos) return ExitToDos(Step::kOption);
  if (option >= kSpecifyDrives && option <= kBuildZemaData) {
    return StartSeriesProgram(static_cast<SeriesOption>(option));
  }
  if (option == kChangeEdition && !on_fixed_disk()) return Step::kDiskScreen;
  // Option 12 gives index 1, the second edition listed. The lower bound matters because smaller
  // option numbers give a negative index.
  if (index >= 0 && index < std::ssize(editions_)) return SelectEdition(editions_[index]);
  return Refuse(console_, "Invalid Option Number", Step::kOption);
}

MasterMenu::Step MasterMenu::ShowProgramDiskScreen() {
  ShowTitle();
  console_.CentreText(1, "Select Accounting Edition");
  if (frame_.system().master_menu_has_run()) console_.CentreReverse(2, " Change Program Disk ");
  console_.NormalColour();
  console_.WriteLines(6, column(-15),
                      {"Select an Accounting Edition by", "inserting the  desired  program",
                       "disk in drive " + drive() + "."});
  OfferEnter(console_, 11, column(-12), "When ready, press ");
  return Step::kDiskAnswer;
}

MasterMenu::Step MasterMenu::AskForProgramDisk() {
  console_.NormalColour();
  console_.WriteAt(13, column(-6), "Otherwise,");
  console_.WriteAt(15, column(-13), "to exit to DOS, enter 'DOS' ");
  const Field answer = console_.EnterCapitalsWithDefault(console_.Here(3), "");
  if (answer.text == "DOS") return ExitToDos(Step::kDiskAnswer);
  // Only a bare confirmation goes on to search the disk. Any other text is refused and the whole
  // screen is drawn again, whereas declining the exit only repeats the question.
  if (answer.exit != Exit::kEmpty) return Refuse(console_, "Invalid Response", Step::kDiskScreen);

  editions_ = FindEditions(frame_);
  // Exactly one edition is started without another question; none or several go to the menu, which
  // lists what was found.
  if (editions_.size() != 1) return Step::kMenu;
  console_.ShowPleaseWait();
  return SelectEdition(editions_.front());
}

MasterMenu::Step MasterMenu::StartSeriesProgram(SeriesOption option) {
  const std::string diskette = option == kSpecifyDrives ? "Start-up" : "Data Export Programs";
  do {
    // No request means that the program could not be selected from the present diskette, so the
    // operator is asked to change it and the selection is tried again until it succeeds or
    // AwaitEnter returns false.
    if (const std::optional<ShellRequest> request = SelectSeriesProgram(frame_, option)) {
      request_ = *request;
      return Step::kDone;
    }
    ShowTitle();
    console_.NormalColour();
    console_.WriteLines(
        5, column(-19),
        {"Please replace the diskette in drive " + drive(), "with the " + diskette + " diskette."});
    OfferEnter(console_, 7, column(-19), "When ready, press ");
    OfferF1(console_, 9, column(-19), "Otherwise, press ");
    console_.MoveToColumn(column(3));
  } while (AwaitEnter(console_));

  // The operator may have left another diskette in the drive.
  editions_ = FindEditions(frame_);
  return Step::kMenu;
}

MasterMenu::Step MasterMenu::SelectEdition(const Edition& edition) {
  request_ = ReadEditionConfig(frame_.drives(), edition.config_file).start;
  return Step::kDone;
}

MasterMenu::Step MasterMenu::ExitToDos(Step otherwise) {
  // Set even before the operator confirms. If the exit is declined the value has no effect,
  // because whichever step later ends the loop assigns its own request.
  request_ = {.mode = ShellRequest::Mode::kExit};
  return ConfirmExitToDos(console_, console_.row() + 2) ? Step::kDone : otherwise;
}

void MasterMenu::ShowTitle() {
  console_.ClearScreen();
  console_.HighlightColour();
  console_.CentreText(0, title_);
}

std::string_view MasterMenu::DefaultOption() const {
  // Without drives the default is option 2, whatever editions were found. Option 7 is offered only
  // for a diskette without editions; otherwise there is no default.
  if (frame_.system().drive_count() == 0) return "2";
  return editions_.empty() && !on_fixed_disk() ? "7" : "";
}

}  // namespace

Successor Run(Frame& frame) {
  frame.console().SetFunctionKeys(KeyMode::kEndOnly);
  frame.BeginMainWork();
  const ShellRequest request = MasterMenu(frame).Run();
  // Set only after the menu has run, because Decide and the diskette screen depend on whether it
  // had run before this time.
  frame.system().set_master_menu_has_run(true);
  // Makes HasSession false for an edition started next, until ClaimSession sets the mark again.
  frame.system().set_session_is_set_up(false);
  return request;
}

}  // namespace quillon::master_menu
