/*
 * Runs a program's main function in a frame and turns the successor it returns into the file to
 * start next. Errors from the main function, and from chaining or handing over afterwards, go to
 * one trap, whose answer is followed in the same way. A restart goes back to RunProgram, which
 * builds a new frame.
 */
#include "frame/program.h"

#include <cmath>

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {
namespace {

constexpr int kErrorRow = 19;
constexpr int kChainingStep = 9833;

void ReportError(Frame& frame, const Error& error) {
  if (dynamic_cast<const Refusal*>(&error) != nullptr) {
    frame.console().ShowError(error.what());
  } else if (error.number() == ErrorNumber::kDiskFull &&
             frame.traits().trap == Trap::kNamesFullDisk) {
    frame.console().ShowError("Disk Capacity Exceeded");
  } else {
    ShowTerminalError(frame, error);
  }
}

// Stops the program outright if the trap is off, or after the report if the session is in
// diagnostic mode. The session area is tested for first, as an error may come before there is one.
Successor TerminalErrorTrap(Frame& frame, const Error& error) {
  const Traits& traits = frame.traits();
  if (traits.trap == Trap::kOff) throw ProgramStopped(traits.name, error.what());
  ReportError(frame, error);
  if (frame.block().has(Area::kSession) && frame.session().diagnostic()) {
    throw ProgramStopped(traits.name, error.what());
  }
  // The last two digits of the rounded program number decide: 1203 gives 3 and restarts with the
  // queue intact, 1204 gives 4, drops the queue and goes to the runner.
  if (std::lround(traits.number) % 100 < 4) return Restart{};
  frame.queue().Drop();
  return ExitToRunner();
}

// The drive gets a second try, as a diskette may only just have been put in.
FilePath Chain(Frame& frame, const ChainToProgram& next) {
  frame.console().ShowPleaseWait();
  frame.system().set_chaining_path(frame.ProgramFile("03" + next.code).text());
  FilePath file = FilePath::Parse(frame.system().chaining_path() + ".EXE", 'A');
  try {
    // The contents are not used here: the read shows that the file can be had before this program
    // gives up control. If the second try fails too, the error reaches the trap through RunOnce.
    frame.drives().Read(file);
  } catch (const Error&) {
    AtStep(kChainingStep, [&] { frame.drives().Read(file); });
  }
  return file;
}

std::optional<FilePath> HandOver(Frame& frame, const ShellRequest& request) {
  frame.block().HandOverToShell(request);
  const ShellRequest handed = frame.block().shell_request();
  // An exit request has no file to follow; the empty result tells RunProgram's caller that the
  // operator has left.
  if (handed.mode == ShellRequest::Mode::kExit) return std::nullopt;
  return FilePath::Parse(handed.program, frame.block().shell_facts().program_drive);
}

// Runs `main` and follows its successor, or else the trap's. Returns false for a restart.
bool RunOnce(Frame& frame, const ProgramMain& main, std::optional<FilePath>& next_file) {
  std::optional<Successor> next;
  while (true) {
    try {
      // The main function runs only while there is no successor. If following one fails, the
      // trap's answer replaces it and the loop follows that instead, without running the main
      // function again in this frame.
      if (!next) next = main(frame);
      if (const auto* chain = std::get_if<ChainToProgram>(&*next)) next_file = Chain(frame, *chain);
      if (const auto* asked = std::get_if<ShellRequest>(&*next)) {
        next_file = HandOver(frame, *asked);
      }
      return !std::holds_alternative<Restart>(*next);
    } catch (const Error& error) {
      next = TerminalErrorTrap(frame, error);
    } catch (const std::logic_error& fault) {
      // Faults thrown by the standard library, such as std::out_of_range, are wrapped so that they
      // are reported like the program's own errors.
      next = TerminalErrorTrap(frame, Error(ErrorNumber::kIllegalCall, fault.what()));
    }
  }
}

}  // namespace

std::optional<FilePath> RunProgram(const Machine& machine, Block& block, const Traits& traits,
                                   const ProgramMain& main) {
  if (!block.is_marked()) throw ProgramStopped(traits.name, "there is no hand-over block");
  while (true) {
    Frame frame(machine, block, traits);
    std::optional<FilePath> next_file;
    if (RunOnce(frame, main, next_file)) return next_file;
  }
}

void ShowTerminalError(Frame& frame, const Error& error) {
  Console& console = frame.console();
  console.NormalColour();
  console.Beep();
  console.Locate(kErrorRow, 0);
  console.ClearToScreenEnd();
  console.WriteLine("Terminal error " + NumberText(static_cast<int>(error.number())) +
                    "  at line " + NumberText(error.step().value_or(frame.step())) +
                    "  of program " + SingleText(frame.traits().number) + " ");
  if (error.number() == ErrorNumber::kWriteProtected) {
    console.WriteLine("Data Disk Write Protected");
  }
  console.WriteLine(Slice(error.what(), 0, 2 * Screen::kColumns));
  console.Write("Press ");
  console.WriteEnterKey();
  console.WriteLine(" to continue.");
  while (console.WaitKeyCode() != CodeOf(Key::kEnter)) {
  }
}

}  // namespace quillon
