// What the benchmark has the operator do, command by command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session_run.h"

namespace quillon::bench {

// The yardstick against which a command is held: a tenth of the time of `ledger register`, all
// of it, all of `ledger balance`'s, or fifteen bare writes for the save that the script times.
enum class Yardstick { kRegisterTenth, kRegister, kBalance, kSave };

// The state of the books that a command starts from.
enum class Books { kEntered, kPosted, kClosed };

struct Command {
  std::string name;
  Books books;
  Yardstick yardstick;
  Script script;
};

const std::vector<Command>& Commands();
const Command* FindCommand(std::string_view name);

// "text" is the text and Enter; "=text" the text alone; "F1" to "F5", "Back", "Enter" one key.
std::vector<Key> KeysOf(const std::vector<std::string>& typed);

}  // namespace quillon::bench
