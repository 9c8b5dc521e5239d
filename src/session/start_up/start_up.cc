/*
 * Runs before the master menu and ends by starting it through the shell. A flag in the system area
 * chooses the path: once the master menu has run, the operator gets the drive dialogue; otherwise
 * the system area is filled, the display set and the title shown.
 */
#include "session/start_up/start_up.h"

#include <array>
#include <chrono>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "platform/error.h"
#include "session/device_config.h"
#include "session/drive_config.h"
#include "session/start_up/drive_dialogue.h"

namespace quillon::start_up {
namespace {

constexpr int kMonochrome = 7;
constexpr int kBrightWhite = 15;
constexpr int kBlue = 1;
constexpr int kTitleRow = 4;
constexpr std::chrono::milliseconds kTitlePause(500);

// No line is wider than a 40-column screen.
constexpr std::array<std::string_view, 19> kTitleLines = {
    "==================================",
    "",
    "Q U I L L O N",
    "",
    "S E R I E S",
    "",
    "==================================",
    "",
    "",
    "Accounting for a small business",
    "",
    "",
    "Type an answer and press Enter.",
    "Enter alone keeps what is shown.",
    "Backspace goes to the field before.",
    "F1 leaves a screen.",
    "",
    "",
    "Starting...",
};

ScreenSettings DefaultScreen(int display_mode) {
  // Modes 0 and 1 get 40 columns, the others 80.
  ScreenSettings screen = {.width = display_mode <= 1 ? 40 : 80, .display_mode = display_mode};
  if (screen.is_black_and_white() || screen.is_monochrome()) {
    screen.normal = 7;
    screen.highlight = 7;
    screen.field = kBrightWhite;
  }
  return screen;
}

int DemandTextMode(Frame& frame, int mode) {
  Console& console = frame.console();
  // The console needs usable settings before it can ask, and the real ones depend on the answer.
  frame.ApplyDisplaySettings(DefaultScreen(kMonochrome));
  // Modes up to 3 and mode 7 pass; a mode of 4, for example, is shown as bad until another is
  // entered.
  while (mode > 3 && mode != kMonochrome) {
    console.ClearScreen();
    console.WriteLines(1, 0, {"bad ct=" + NumberText(mode), "enter ct "});
    mode = console.EnterDigits(console.Here(3)).number();
  }
  return mode;
}

ScreenSettings ChooseScreen(const Frame& frame, int display_mode) {
  const ScreenSettings usual = DefaultScreen(display_mode);
  try {
    // A monochrome display ignores the stored colours. Otherwise a missing section or a read error
    // falls back to the usual settings, so that neither stops the start-up.
    return usual.is_monochrome() ? usual : ReadScreenSection(frame).value_or(usual);
  } catch (const Error&) {
    return usual;
  }
}

void ShowTitleScreen(Frame& frame) {
  Console& console = frame.console();
  console.SetColours(kBrightWhite, kBlue);
  // Paints the whole screen blue, because centred text colours only its own cells.
  console.WriteAt(0, 0, Blanks(Screen::kRows * Screen::kColumns));
  int row = kTitleRow;
  for (const std::string_view line : kTitleLines) console.CentreText(row++, line);
  frame.machine().terminal.Pause(kTitlePause);
  console.NormalColour();
  console.Locate(1, 0);
}

void RecordDrives(SystemArea system, const DriveTable& drives) {
  const char drive = system.program_drive();
  SetDriveTable(system, drives);
  // A configuration without the program drive still gets a type for it, which the next line then
  // reads back.
  if (!drives.contains(drive)) system.set_drive_type(drive, UsualDriveType(drive));
  system.set_program_drive_type(system.drive_type(drive));
}

void StartUp(Frame& frame) {
  const ShellFacts facts = frame.block().shell_facts();
  // Has to come first: the drives are recorded in the fresh area, and the program drive is read
  // from it.
  frame.system().Reset(facts);
  RecordDrives(frame.system(), ReadDriveConfig(frame).drives);
  frame.ApplyDisplaySettings(ChooseScreen(frame, DemandTextMode(frame, facts.display_mode)));
  ShowTitleScreen(frame);
}

}  // namespace

Successor Run(Frame& frame) {
  frame.BeginMainWork();
  if (frame.system().master_menu_has_run()) {
    ConfigureDrives(frame);
  } else {
    StartUp(frame);
  }
  // Cleared on both paths, so that the dialogue opens again only after the flag has been set anew.
  frame.system().set_master_menu_has_run(false);
  ShellRequest request = frame.StartThroughShell("99MENU.EXE");
  request.tail = " ";
  return request;
}

}  // namespace quillon::start_up
