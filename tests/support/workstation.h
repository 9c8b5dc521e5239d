#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"
#include "support/simulated_machine.h"

namespace quillon {

inline constexpr Key kF1 = Key::kF1;
inline constexpr Key kF2 = Key::kF2;
inline constexpr Key kF3 = Key::kF3;
inline constexpr Key kF4 = Key::kF4;
inline constexpr Key kF5 = Key::kF5;
inline constexpr Key kBack = Key::kBackspace;

// What is typed in one go: a text followed by Enter, or a single key.
struct Input {
  Input(Key key) : keys{key} {}
  Input(const char* text) : Input(std::string(text)) {}
  Input(const std::string& text);

  std::vector<Key> keys;
};

// A text without the Enter.
Input Keys(const std::string& text);

// A session on a simulated machine, with the system installed on the fixed drive C. It starts as
// the edition menu would leave it, with the company ACME01 chosen, today 12/26/26 and the as-of
// date 12/31/26.
class Workstation {
 public:
  explicit Workstation(SimulatedStorage& storage);
  ~Workstation() { terminal().HangUp(); }

  // Queues the commands ("13", "25.1"), takes the company's lock and starts the queue runner. The
  // run ends where the menu would start again.
  template <typename... Commands>
  void Run(const Commands&... commands) {
    RunQueue({commands...});
  }
  void RunQueue(const std::vector<std::string>& commands);

  // Starts a program ("K99DIF") on the session as it stands. The run ends where `until` would
  // start, or when the operator leaves the system.
  void Start(const std::string& program, const std::string& until = "");

  // Starts the system from the beginning, on a new block.
  void Boot(const ShellFacts& facts = {});

  // Runs a program of the test's own with the traits of `program`, as far as its successor.
  void StartAs(std::string_view program, std::function<Successor(Frame&)> main);

  // It is a failure if the run ends before it has taken all the keys.
  template <typename... Inputs>
  void Type(const Inputs&... inputs) {
    TypeAll({Input(inputs)...});
  }
  void TypeAll(const std::vector<Input>& inputs);

  // Expects "Error: " and this text on the message row, and presses a key.
  void Dismiss(std::string_view error);

  // An operator key, pressed just before the nth line of a report from now.
  void PressAtLine(int nth, Key key) { terminal().PressAtPoll(nth, key); }

  // The rows without their trailing blanks, each ended by "\n"; and one of them.
  std::string Screen();
  std::string Row(int row);

  bool HasEnded() { return !terminal().is_waiting(); }
  const std::vector<std::string>& programs_run() const { return programs_run_; }

  // Sends the reports to the printer.
  void UsePrinter() { session().set_destination(Destination::kParallelPrinter); }

  // Takes what has been printed, with "\n" for each line end, and without blanks at the end of a
  // line or blank lines before a form feed.
  std::string Paper();

  Block& block() { return block_; }
  SessionArea session() { return block_.session(); }
  Drives& drives() { return machine_.drives; }
  SimulatedTerminal& terminal() { return machine_.terminal; }
  SimulatedPrinter& printer() { return machine_.printer; }
  SimulatedClock& clock() { return machine_.clock; }

 private:
  SimulatedMachine machine_;
  Block block_;
  std::vector<std::string> programs_run_;
};

}  // namespace quillon
