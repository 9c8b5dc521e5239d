/*
 * Runs the reformatter from its first screen to the return to the master menu. Run sets up a panel
 * and repeats ProcessModules, one company at a time, until the operator quits. Within a company
 * SourceQuestions yields a queue of modules, and ProcessModule settles the target of the front one
 * and builds it. An Error that reaches Run ends the work with a message, and the menu is started
 * all the same.
 */
#include "export/zema/reformatter.h"

#include <utility>

#include "export/zema/build_module.h"
#include "export/zema/delivered.h"
#include "export/zema/messages.h"
#include "export/zema/source_questions.h"
#include "export/zema/target_questions.h"
#include "frame/dos_services.h"
#include "platform/error.h"

namespace quillon::zema {
namespace {

constexpr std::string_view kMasterMenu = "K99MENU.EXE";

// Without settings nothing could be seen, and no key would lead out.
FormSettings ReadSettings(Drives& drives, char drive) {
  const FilePath path(drive, kSettingsFile);
  if (!drives.Exists(path)) return DeliveredSettings();
  return UnpackSettings(drives.Read(path), path.text(), KeyMode::kW);
}

// Asks where the module goes, unless the operator has gone straight to processing, and builds it
// unless the operator goes back or quits.
Move ProcessModule(const Desk& desk, const Supply& supply, char& drive, bool straight) {
  desk.panel.ShowModuleName(supply.info.module, supply.info.name, kHighlight);
  // Lives until this function returns, so the catalogue lock it takes covers BuildModule as well
  // as the questions.
  TargetQuestions questions(desk, supply.info, drive);
  const Move move = straight ? questions.TakeDefaults() : questions.Ask();
  if (IsForward(move)) BuildModule(desk, supply, drive, questions.names());
  desk.panel.ShowModuleName(supply.info.module, supply.info.name, kNormal);
  return move;
}

// One company. Returns false if the operator quits.
bool ProcessModules(const Desk& desk) {
  desk.panel.Draw();
  SourceQuestions source(desk);
  char drive = desk.program_drive;
  std::optional<std::deque<Supply>> chosen = source.Ask();
  bool straight = source.goes_straight_to_processing();
  bool has_begun = false;
  while (chosen && !chosen->empty()) {
    // The exchange clears the flag, so only the first module after source.Ask() can skip its
    // questions.
    const Move move = ProcessModule(desk, chosen->front(), drive, std::exchange(straight, false));
    if (move == Move::kQuit) return false;
    if (IsForward(move)) {
      chosen->pop_front();
      has_begun = true;
    } else if (!has_begun) {
      // Going back before anything is built returns to the last source question. Once a module has
      // been built, going back leaves the queue as it is, and the same module is asked about
      // again.
      chosen = source.Ask();
      straight = source.goes_straight_to_processing();
    }
  }
  // A queue that has been worked off leads on to the next company; no queue at all means that the
  // operator quit.
  return chosen.has_value();
}

Successor ReturnToMenu(Drives& drives, char program_drive, Panel& panel) {
  while (FindFile(drives, program_drive, kMasterMenu).empty()) {
    panel.AskForDisk(message::kInsertStartupDisk);
  }
  return ShellRequest{.mode = ShellRequest::Mode::kStart, .program = std::string(kMasterMenu)};
}

}  // namespace

Successor Run(Frame& frame) {
  const ShellFacts facts = frame.block().shell_facts();
  Terminal& terminal = frame.machine().terminal;
  Drives& drives = frame.drives();
  try {
    Panel panel(terminal, ReadSettings(drives, facts.program_drive));
    panel.LoadForm(drives, FilePath(facts.program_drive, kFormFile));
    frame.BeginMainWork();
    const Desk desk{drives, panel, facts.program_drive, facts.network};
    while (ProcessModules(desk)) {
    }
    return ReturnToMenu(drives, facts.program_drive, panel);
  } catch (const Error& error) {
    // The first panel is gone by now, and reading its settings may be what failed, so this one
    // uses the delivered settings.
    Panel panel(terminal, DeliveredSettings());
    panel.Tell(message::kUnrecoverable, error.what());
    return ReturnToMenu(drives, facts.program_drive, panel);
  }
}

}  // namespace quillon::zema
