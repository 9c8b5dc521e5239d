/*
 * Runs the main prompt: it sets up the session, draws the screen and takes menu options and
 * commands until the queue is run or the edition is left. Each handler in CommandPrompt returns
 * the next Step, which decides whether the loop redraws, only asks again or ends. Commands gather
 * in the Menu's queue, which the handlers share with the screen and with RunQueue. The Successor
 * returned at the end tells the caller what follows.
 */
#include "session/edition_menu/edition_menu.h"

#include "frame/dialogue.h"
#include "session/edition_menu/checklist.h"
#include "session/edition_menu/commands.h"
#include "session/edition_menu/company_entry.h"
#include "session/edition_menu/leave_edition.h"
#include "session/edition_menu/main_screen.h"
#include "session/edition_menu/option_menu.h"
#include "session/edition_menu/print_destination.h"
#include "session/edition_menu/run_queue.h"

namespace quillon::edition_menu {
namespace {

constexpr FieldBox kPromptBox = {19, 7, 37};
// Five characters hold the longest form of a command, such as 25.10.
constexpr int kCommandLength = 5;
constexpr std::string_view kInvalidCommand = "Invalid Command";

// The values are the numbers typed at the prompt. Kprinton must remain the last, as AcceptCommand
// takes everything up to it for an option.
enum MenuOption { kRunQueue = 1, kEraseQueue, kLeave, kEnterCompany, kChangeMenu, kPrintOn };

class CommandPrompt {
 public:
  explicit CommandPrompt(Menu& menu) : menu_(menu), console_(menu.console) {}

  Successor Run() {
    // Starting with kRedraw draws the screen before the first prompt. AcceptCommand is not called
    // again after kDone.
    for (Step step = Step::kRedraw; step != Step::kDone; step = AcceptCommand()) {
      if (step == Step::kRedraw) ShowEditionMenu(menu_);
    }
    return successor_;
  }

 private:
  enum class Step { kRedraw, kPrompt, kDone };

  Step AcceptCommand();
  Step TakeOption(MenuOption option);
  Step TakeCommand(const Command& command, int option);
  Step ChangeMenu(int hundredths);
  Step StartQueue();
  Step Leave();

  Menu& menu_;
  Console& console_;
  // This stands when a queue is run; only Leave replaces it.
  Successor successor_ = ExitToRunner();
};

CommandPrompt::Step CommandPrompt::AcceptCommand() {
  ShowQueueLine(menu_);
  console_.ClearLinesFromColumn(kPromptBox);
  console_.Write("Enter Command Number ==> ");
  const Field typed = console_.EnterNumber(console_.Here(kCommandLength));
  if (typed.exit != Exit::kAccepted) return Step::kPrompt;

  const int value = typed.number();
  // A number with a point arrives in hundredths: 5.2 is 520, which gives 5 and a rest of 20. A
  // plain 5 gives 0 here and goes through TakeOption instead.
  if (value / 100 == kChangeMenu) return ChangeMenu(value % 100);
  // The second test stops fractions below 1, since .05 would count as 5 hundredths and look like
  // option 5. No command is three characters long: they have two digits, or at least four
  // characters with an option, as in 25.1.
  if (value < 1 || FieldValue(typed.text) < 1 || typed.text.size() == 3) {
    return Refuse(console_, kInvalidCommand, Step::kPrompt);
  }
  if (value <= kPrintOn) return TakeOption(static_cast<MenuOption>(value));
  // This follows the options so that a full queue can still be run or erased.
  if (menu_.queue_is_full()) return Refuse(console_, "Command Queue Full", Step::kPrompt);
  const std::optional<TypedCommand> known = ClassifyCommand(typed);
  if (!known) return Refuse(console_, kInvalidCommand, Step::kPrompt);
  return TakeCommand(known->command, known->option);
}

CommandPrompt::Step CommandPrompt::TakeOption(MenuOption option) {
  switch (option) {
    case kRunQueue: return StartQueue();
    case kEraseQueue:
      // The queue exists twice, in the menu and in the frame, and both copies have to be emptied.
      menu_.queue.clear();
      menu_.frame.queue().Clear();
      break;
    case kLeave: return Leave();
    case kEnterCompany: EnterCompanyAndDates(menu_); break;
    case kChangeMenu: return ChangeMenu(0);
    case kPrintOn: ChoosePrintDestination(menu_); return Step::kRedraw;
  }
  return Step::kPrompt;
}

CommandPrompt::Step CommandPrompt::TakeCommand(const Command& command, int option) {
  std::vector<QueueEntry>& queue = menu_.queue;
  // Such a command does not wait in the queue: it needs an empty one, becomes its only entry and
  // starts at once.
  if (command.path == Path::kAlone) {
    if (!queue.empty()) return Refuse(console_, "Invalid Command-Queue Not Empty", Step::kPrompt);
    queue = {command.entry()};
    return RunQueue(menu_) ? Step::kDone : Step::kRedraw;
  }
  // Nothing may follow the edit accounts command, so it blocks every further entry until the queue
  // is run or erased.
  if (!queue.empty() && queue.back().command == kEditAccountsCommand) {
    return Refuse(console_, "Command " + queue.back().number_text() + " Must Be Last in Queue",
                  Step::kPrompt);
  }
  // Option 0 means that none was typed, so the operator chooses from a list. With 25.10 the option
  // is known and the entry is added below.
  if (command.path == Path::kOptions && option == 0) {
    ChooseCommandOption(menu_, command);
    return Step::kRedraw;
  }
  if (command.path == Path::kChecklist) {
    if (ConfirmPeriodCommand(menu_, command)) queue.push_back(command.entry());
    return Step::kRedraw;
  }
  queue.push_back(command.entry(option));
  return Step::kPrompt;
}

// 5 goes on to the next menu, and 5.2 to menu 2.
CommandPrompt::Step CommandPrompt::ChangeMenu(int hundredths) {
  SessionArea session = menu_.frame.session();
  // With one digit behind the point the hundredths end in 0. So 5.25 is refused for its rest of 5,
  // and 5.4 because 40 / 10 is beyond menu 3.
  if (hundredths % 10 != 0 || hundredths / 10 > kMenus) {
    return Refuse(console_, kInvalidCommand, Step::kPrompt);
  }
  // The remainder makes the step wrap around: from menu 3 it is 3 % 3 + 1 = 1.
  session.set_menu(hundredths == 0 ? session.menu() % kMenus + 1 : hundredths / 10);
  ShowCommandList(menu_);
  return Step::kPrompt;
}

CommandPrompt::Step CommandPrompt::StartQueue() {
  console_.Write("-Run Queue");
  if (menu_.queue.empty()) return Step::kPrompt;
  return RunQueue(menu_) ? Step::kDone : Step::kRedraw;
}

CommandPrompt::Step CommandPrompt::Leave() {
  const std::optional<ShellRequest> request = LeaveEdition(menu_);
  if (!request) return Step::kRedraw;
  successor_ = *request;
  return Step::kDone;
}

// Another edition may have left settings that this one does not offer.
void KeepToOfferedSettings(SessionArea session) {
  using enum Destination;
  ReportSettings settings = session.report_settings();
  // The comparison relies on the order of Destination: whatever comes after kReportFile falls back
  // to the screen.
  if (settings.destination == kPlainPrinter || settings.destination > kReportFile) {
    settings.destination = kScreen;
  }
  if (settings.printer_kind != kSerialPrinter) settings.printer_kind = kParallelPrinter;
  session.set_report_settings(settings);
  // The main screen uses this number as an index to its titles, so it must lie between 1 and 3.
  if (session.menu() < 1 || session.menu() > kMenus) session.set_menu(1);
}

Menu InitEditionMenu(Frame& frame) {
  SessionArea session = frame.session();
  session.set_item_index_loaded(false);
  session.set_kept_option(0);
  session.queue().Clear();
  // The clock fills in today's date only if there is none, which keeps a date entered earlier in
  // the session.
  if (!session.today().is_set()) {
    const LocalTime now = frame.machine().clock.Now();
    session.set_today(Date(now.month, now.day, now.year));
  }
  KeepToOfferedSettings(session);
  frame.console().SetFunctionKeys(KeyMode::kEndOnly);
  return {frame, frame.console(), ReadSystemConfig(frame), session.password()};
}

}  // namespace

Successor Run(Frame& frame) {
  Menu menu = InitEditionMenu(frame);
  frame.BeginMainWork();
  return CommandPrompt(menu).Run();
}

}  // namespace quillon::edition_menu
