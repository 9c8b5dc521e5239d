// How a program ends.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "handover/shell_facts.h"

namespace quillon {

// On to the program of this edition that has the three-letter code.
struct ChainToProgram {
  std::string code;
};

// The same program again, from its beginning.
struct Restart {};

// What a program returns. A ShellRequest leaves the edition, or the system.
using Successor = std::variant<ChainToProgram, Restart, ShellRequest>;

inline Successor ExitToRunner() { return ChainToProgram{"QRN"}; }

// Ends a program without a successor, and with it the session. No trap catches it.
class ProgramStopped : public std::runtime_error {
 public:
  ProgramStopped(std::string_view program, std::string_view why)
      : runtime_error(std::string(program) + " stopped: " + std::string(why)) {}
};

}  // namespace quillon
