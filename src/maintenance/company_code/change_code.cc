/*
 * Gives the session's company a new code in three stages: the operator agrees to begin, enters a
 * code until one is accepted or the command is left, and the files are renamed. The lock of the
 * new code is taken at the end of the second stage and carried into the third. The session goes on
 * under the old code, with the old lock, until the files have their new names.
 */
#include "maintenance/company_code/change_code.h"

#include "company/company_files.h"
#include "frame/company_lock.h"
#include "maintenance/company_code/new_code.h"

namespace quillon::company_code {
namespace {

constexpr std::string_view kTitle = "I/C - Change Company Code";
constexpr int kOldCodeRow = 7;
constexpr int kNewCodeRow = 8;
constexpr int kPromptRow = 10;

bool AskToBegin(Frame& frame) {
  Console& console = frame.console();
  const char drive = frame.session().data_drive();
  const int column = console.half_width() - 16;
  int row = 5;
  frame.ShowHeading(kTitle);
  if (!frame.system().is_fixed(drive)) {
    console.WriteLines(row, column,
                       {"Insert a valid I/C data disk", std::string("in drive ") + drive + "."});
    // The two lines about the disk push the rest down, from row 5 to row 7.
    row += 2;
  }
  console.WriteLines(row, column,
                     {"This  command  changes a company", "code on the disk.", "",
                      "To begin  the  `Rename'  process", "enter "});
  console.WriteInFieldColour("`GO'");
  console.WriteAt(console.row() + 2, column, "            Otherwise");
  console.WriteAt(15, column, "press ");
  console.WriteFunctionKey(1);
  console.Write(" ");
  return AwaitGo(console);
}

Fault CheckNewCode(Frame& frame, const CompanyId& id) {
  // The first fault found is the one shown, and the tests that need no disk come first. The
  // scratch file is given size 0 here, where creating a company asks for room.
  if (Fault fault = CheckCompanyCode(id.code)) return fault;
  if (id.code == frame.session().company_code()) return "Company Names Are the Same";
  if (Fault fault = CheckRemovableDisk(frame, 0)) return fault;
  return CheckCompanyExists(frame, id);
}

// The company under its new code, whose lock has been taken; nothing if the operator leaves.
std::optional<CompanyId> AskNewCode(Frame& frame) {
  Console& console = frame.console();
  const int column = console.half_width() - 13;
  const FieldBox box = {kNewCodeRow, console.half_width() + 6, kCodeLength};
  const auto show_heading = [&] { frame.ShowHeading(kTitle); };
  // Starts as the session's company for the sake of its drive; only the code is replaced below.
  CompanyId id = frame.company_id();
  while (true) {
    show_heading();
    console.WriteLines(
        kOldCodeRow, column,
        {"Old Company Code : " + frame.session().company_code(), "New Company Code : "});
    console.WriteLines(kPromptRow, column, {"Enter the new company code", "or press "});
    console.WriteFunctionKey(1);
    const Field code = console.EnterCapitals(box);
    if (code.exit == Exit::kEnd) return std::nullopt;
    if (code.exit != Exit::kAccepted) continue;

    id.code = code.text;
    console.ShowValue(box, id.code);
    if (const Fault fault = CheckNewCode(frame, id)) {
      console.ShowError(*fault);
      continue;
    }
    console.LocateAndClearLines(kPromptRow, 0, 2);
    // The lock is tried only after a yes. A no or a failed lock draws the screen again and asks
    // for another code.
    if (ConfirmCompanyCommand(console, kPromptRow, column) &&
        LockCompanyCode(frame, id, show_heading)) {
      return id;
    }
  }
}

void Rename(Frame& frame, const CompanyId& renamed) {
  // Taken before the session changes, because the old lock has to be released by its old name at
  // the end.
  const CompanyId old = frame.company_id();
  // Lets go of the new code's lock on each way out before Keep: the early return as well as an
  // error that is passed on.
  LockRelease new_lock(frame.drives(), renamed.LockFile());
  frame.console().ShowPleaseWait();
  try {
    RenameCompanyFiles(frame.drives(), old, renamed.code);
  } catch (const Error& error) {
    // Only a name already in use becomes a message here; other errors go to the caller. In both
    // cases the session still has its old code.
    if (error.number() != ErrorNumber::kFileExists) throw;
    return frame.console().ShowError("Company Code Already Exists");
  }
  // The order matters: the session takes the new code once the files bear it, the new lock is then
  // kept, and the old one is released last, so that the session's company is locked throughout.
  frame.session().set_company_code(renamed.code);
  new_lock.Keep();
  frame.drives().ReleaseLock(old.LockFile());
}

}  // namespace

void ChangeCompanyCode(Frame& frame) {
  if (!AskToBegin(frame)) return;
  if (const std::optional<CompanyId> renamed = AskNewCode(frame)) Rename(frame, *renamed);
}

}  // namespace quillon::company_code
