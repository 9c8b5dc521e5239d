/*
 * Lists the series options, confirms the exit to DOS and prepares the start of the programs behind
 * the other options. One table holds the text, program and export kind of each option, and both
 * the list and the program start read it by option number.
 */
#include "session/series_options.h"

#include "platform/error.h"
#include "session/screen_parts.h"

namespace quillon {
namespace {

constexpr int kFirstRow = 4;

struct SeriesFunction {
  std::string_view text;
  std::string_view program;
  std::optional<ExportKind> export_kind;
};

// In the order of SeriesOption, whose values start at 1, so option 3 is at index 2. A new option
// has to go into both at the same place.
constexpr SeriesFunction kFunctions[] = {
    {" 1 .. Exit to DOS"},
    {" 2 .. Specify Drive Configuration", "00BOOT.EXE"},
    {" 3 .. Build Data for Corvane", "99DIF.EXE", ExportKind::kCorvane},
    {" 4 .. Build Data for Pendrel", "99DIF.EXE", ExportKind::kPendrel},
    {" 5 .. Build Data for DIF", "99DIF.EXE", ExportKind::kDif},
    {" 6 .. Build Data for ZEMA", "VOFORM.EXE"},
    {" 7 .. Change Accounting Edition"},
};

}  // namespace

void ShowSeriesOptions(Console& console, SeriesOption last) {
  console.NormalColour();
  for (int i = 0; i < last; ++i) {
    console.WriteAt(kFirstRow + i, console.half_width() - 15, kFunctions[i].text);
  }
}

bool ConfirmExitToDos(Console& console, int row) {
  const bool wide = console.width() == Screen::kColumns;
  // About half the length of the question, 45 or 24 characters, to centre it.
  const int column = console.half_width() - (wide ? 22 : 13);
  const std::string_view question =
      wide ? " You have selected 'Exit to DOS'.  OK? (Y/N) " : "Exit to DOS.  OK? (Y/N) ";
  const bool leaves = AskYesNoOrBack(console, row, column, question).is_yes();
  ClearInsideFrame(console, row, column);
  if (leaves) console.ClearScreen();
  return leaves;
}

bool IsOnProgramDisk(const Frame& frame, std::string_view rest_of_name) {
  try {
    frame.drives().Read(frame.ProgramFile(rest_of_name));
    // Reading is the whole test: an Error of whatever kind counts as not there.
    return true;
  } catch (const Error&) {
    return false;
  }
}

std::optional<ShellRequest> SelectSeriesProgram(Frame& frame, SeriesOption option) {
  const SeriesFunction& function = kFunctions[option - 1];
  // Tested before the block is changed, so that a missing program leaves the export kind as it
  // was.
  if (!IsOnProgramDisk(frame, function.program)) return std::nullopt;
  if (function.export_kind) frame.block().set_export_kind(*function.export_kind);
  return frame.StartThroughShell(function.program);
}

}  // namespace quillon
