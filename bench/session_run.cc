/*
 * Plays an operator's session from a prepared list of keys and tells whether it came back to the
 * menu where it began. RunScript opens the session on a terminal without keys, works out the
 * script's keys from the books as they then stand, and runs the queued commands or the export
 * program on a second terminal. One Block carries the session through both phases, and the same
 * drives serve them, so the second phase depends on what the first left behind.
 */
#include "session_run.h"

#include "company/company.h"
#include "frame/successor.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "platform/host_storage.h"
#include "scripted_terminal.h"
#include "shell/shell.h"

namespace quillon::bench {
namespace {

// Nothing is printed: the reports go to the report file.
struct NoPrinter : Printer {
  int Check() override { return 0; }
  int Print(std::string_view) override { return 0; }
};

// The day on which the books were built.
struct FixedClock : Clock {
  LocalTime Now() override { return {2026, 12, 26, 9, 30, 0}; }
};

// "31" gives menu 2, number 31 and 0 for the part after the point; "25.99" gives menu 1, number 25
// and 99. Text that does not start with a number makes std::stoi throw.
QueueEntry EntryOf(const std::string& command) {
  const std::size_t point = command.find('.');
  const int number = std::stoi(command.substr(0, point));
  const int menu = number < 30 ? 1 : number < 70 ? 2 : 3;
  return {menu, number, point == std::string::npos ? 0 : std::stoi(command.substr(point + 1))};
}

// Runs from `program` until `until` would start.
void RunPrograms(const Machine& machine, Block& block, const std::string& program,
                 const std::string& until) {
  // The first program starts before any test, and the loop also ends when a program names no
  // successor. The program called `until` is not itself started.
  std::optional<FilePath> next = FilePath(kDrive, program + ".EXE");
  do {
    next = StartProgram(machine, block, *next);
  } while (next && next->name() != until + ".EXE");
}

// As the edition menu leaves the session, with the company chosen and the reports to disk.
void OpenSession(const Machine& machine, Block& block) {
  SystemArea system = block.system();
  system.Reset(block.shell_facts());
  system.set_screen({});
  system.set_program_drive_type(DriveType::kFixed);
  system.set_drive_type(kDrive, DriveType::kFixed);
  system.set_drive_count(1);
  // The choices below follow this run, because it could otherwise overwrite them in the session
  // area.
  RunPrograms(machine, block, "K03QRN", "K03QMN");

  SessionArea session = block.session();
  session.set_company_code(kCompanyCode);
  session.set_today(Date(12, 26, 26));
  session.set_as_of_date(Date(12, 31, 26));
  session.set_destination(Destination::kReportFile);
}

void Perform(const Machine& machine, Block& block, const Script& script) {
  if (script.commands.empty()) {
    block.set_export_kind(script.export_kind);
    return RunPrograms(machine, block, script.program, "K99MENU");
  }
  std::vector<QueueEntry> entries;
  for (const std::string& command : script.commands) entries.push_back(EntryOf(command));
  SessionArea session = block.session();
  // The current entry carries just the menu; the first command itself waits in the queue with the
  // others.
  session.queue().set_current({.menu = entries.front().menu});
  session.queue().set_waiting(entries);
  session.set_item_index_loaded(false);
  session.set_kept_option(0);
  // RunScript gives this lock back after the run, even when SessionEnded cuts it short.
  machine.drives.TakeLock(CompanyId{kDrive, kCompanyCode}.LockFile());
  RunPrograms(machine, block, "K03QRN", "K03QMN");
}

int CountOf(Drives& drives, Documents documents) {
  if (documents == Documents::kNone) return 0;
  Company company(drives, {kDrive, kCompanyCode});
  if (documents == Documents::kOpenOrders) return company.orders().count();
  return static_cast<int>(company.daily_invoices().entries().size());
}

// With two `keys`, three open orders of two keys each and one closing key, the terminal gets 2 + 6
// + 1 = 9 keys.
std::vector<Key> KeysFor(Drives& drives, const Script& script) {
  std::vector<Key> keys = script.keys;
  for (int document = CountOf(drives, script.documents); document > 0; --document) {
    keys.insert(keys.end(), script.for_each_document.begin(), script.for_each_document.end());
  }
  keys.insert(keys.end(), script.closing_keys.begin(), script.closing_keys.end());
  return keys;
}

}  // namespace

void Install(const std::filesystem::path& home) {
  std::filesystem::create_directories(home / std::string{kDrive});
  HostStorage storage(home);
  Drives drives(storage);
  InstallOnFirstStart(drives, kDrive);
}

Outcome RunScript(const std::filesystem::path& home, const Script& script) {
  HostStorage storage(home);
  Drives drives(storage);
  NoPrinter printer;
  FixedClock clock;
  Block block;
  ScriptedTerminal quiet({});
  OpenSession({quiet, drives, printer, clock}, block);

  // The documents are counted before the script runs, so those that it adds or removes do not
  // alter the number of repeats.
  ScriptedTerminal terminal(KeysFor(drives, script));
  const Machine machine{terminal, drives, printer, clock};
  Outcome outcome;
  try {
    Perform(machine, block, script);
    // Coming back is not enough: keys left over mean that the programs asked for less than the
    // script expected.
    outcome.finished = terminal.keys_left() == 0;
  } catch (const SessionEnded&) {
    outcome.finished = false;
  }
  drives.ReleaseLock(CompanyId{kDrive, kCompanyCode}.LockFile());
  if (script.timed_key >= 0) outcome.timed_work = terminal.TimeAfterKey(script.timed_key);
  if (!outcome.finished) outcome.screen = terminal.ScreenText();
  return outcome;
}

}  // namespace quillon::bench
