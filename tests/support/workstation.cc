/*
 * Runs the system's programs on a simulated machine, each run being a function handed to the
 * terminal, which the test then feeds with keys. The constructor installs the system, fills the
 * system area and runs the queue runner up to the menu before it sets the company and the dates.
 * RunQueue fills the queue and takes the same path again. The block carries the session's state
 * from run to run until Boot replaces it.
 */
#include "support/workstation.h"

#include <gtest/gtest.h>

#include "encoding/text.h"
#include "frame/program.h"
#include "shell/shell.h"

namespace quillon {
namespace {

// The number before the dot also picks the menu: below 30 it is 1, below 70 it is 2, otherwise 3.
// So "25.1" gives {1, 25, 1} and "71" gives {3, 71, 0}.
QueueEntry EntryOf(const std::string& command) {
  const std::vector<std::string> parts = Split(command, '.');
  const int number = std::stoi(parts.front());
  const int menu = number < 30 ? 1 : number < 70 ? 2 : 3;
  return {menu, number, parts.size() > 1 ? std::stoi(parts.back()) : 0};
}

}  // namespace

Input::Input(const std::string& text) {
  for (const char character : text) keys.push_back(CharacterKey(character));
  keys.push_back(Key::kEnter);
}

Input Keys(const std::string& text) {
  Input input(text);
  input.keys.pop_back();
  return input;
}

Workstation::Workstation(SimulatedStorage& storage) : machine_(storage) {
  InstallOnFirstStart(drives(), 'C');
  SystemArea system = block_.system();
  system.Reset(block_.shell_facts());
  system.set_screen({});
  system.set_program_drive_type(DriveType::kFixed);
  system.set_drive_type('C', DriveType::kFixed);
  system.set_drive_count(1);
  Start("K03QRN", "K03QMN");

  session().set_company_code("ACME01");
  session().set_today(Date(12, 26, 26));
  session().set_as_of_date(Date(12, 31, 26));
}

void Workstation::RunQueue(const std::vector<std::string>& commands) {
  EXPECT_TRUE(HasEnded()) << "The last run still waits for a key:\n" << Screen();
  std::vector<QueueEntry> entries;
  for (const std::string& command : commands) entries.push_back(EntryOf(command));
  // The list must not be empty: its first command gives the current menu, and below it alone
  // decides whether the lock is taken.
  session().queue().set_current({.menu = entries.front().menu});
  session().queue().set_waiting(entries);
  session().set_item_index_loaded(false);
  session().set_kept_option(0);
  try {
    const CompanyId id = {session().data_drive(), session().company_code()};
    if (commands.front() != "71") drives().TakeLock(id.LockFile());
  } catch (const Error&) {
    // The test has spoilt the disk on purpose, and wants to see the program meet that.
  }
  Start("K03QRN", "K03QMN");
}

void Workstation::Start(const std::string& program, const std::string& until) {
  programs_run_.clear();
  terminal().Start([this, program, until] {
    std::optional<FilePath> next = FilePath(block_.shell_facts().program_drive, program + ".EXE");
    // The name is compared only after a program has run, so a run that begins with `until` itself
    // still runs it once. With an empty `until` the comparison is with ".EXE", which leaves it to
    // a missing successor to end the run.
    do {
      programs_run_.push_back(Split(next->name(), '.').front());
      next = StartProgram(machine_.parts(), block_, *next);
    } while (next && next->name() != until + ".EXE");
  });
}

void Workstation::Boot(const ShellFacts& facts) {
  // The run works on block_, so it is ended before the block is replaced.
  terminal().HangUp();
  block_ = Block(facts);
  Start("K00BOOT");
}

void Workstation::StartAs(std::string_view program, std::function<Successor(Frame&)> main) {
  // This goes past Start: programs_run_ keeps the list of the run before, and the successor that
  // `main` returns is not started.
  terminal().Start([this, traits = FindTraits(program), main = std::move(main)] {
    RunProgram(machine_.parts(), block_, *traits, main);
  });
}

void Workstation::TypeAll(const std::vector<Input>& inputs) {
  std::vector<Key> keys;
  for (const Input& input : inputs) keys.insert(keys.end(), input.keys.begin(), input.keys.end());
  EXPECT_EQ(terminal().Press(keys), 0) << "The run ended with keys left over:\n" << Screen();
}

void Workstation::Dismiss(std::string_view error) {
  EXPECT_EQ(TrimBlanks(Row(24)), TrimBlanks("Error: " + std::string(error))) << Screen();
  Type(Key::kEnter);
}

std::string Workstation::Screen() {
  std::string text;
  for (int row = 0; row < quillon::Screen::kRows; ++row) text += Row(row) + "\n";
  return text;
}

std::string Workstation::Row(int row) {
  return TrimTrailingBlanks(terminal().screen().RowText(row));
}

std::string Workstation::Paper() {
  std::string paper;
  // The exchange empties the printer, so a second call gives only what was printed since. Blank
  // lines before a form feed shrink to the one line end: "a  \r\n\n\n\f" comes out as "a\n\f".
  for (const char byte : std::exchange(printer().paper, {})) {
    if (byte == '\r') continue;
    while (byte == '\n' && paper.ends_with(' ')) paper.pop_back();
    while (byte == '\f' && paper.ends_with("\n\n")) paper.pop_back();
    paper += byte;
  }
  return paper;
}

}  // namespace quillon
