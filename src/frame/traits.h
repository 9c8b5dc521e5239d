// The ways in which the programs' frames differ.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frame/amounts.h"

namespace quillon {

// The key code that each of F1 to F10 produces; 0 for none.
using FunctionKeys = std::array<int, 10>;

// A choice of the print-control prompt; one without text is none.
struct PromptChoice {
  int column = 0;
  std::string_view text;
};
using Prompt = std::array<PromptChoice, 4>;

// The function keys, and their prompt, while the program is at its work: the operator keys of a
// report, or those of an entry program's lines.
struct WorkKeys {
  FunctionKeys keys = {};
  Prompt prompt = {};
};

enum class Trap {
  kTerminalError,
  kNamesFullDisk,  // a full disk is "Disk Capacity Exceeded" on the message row
  kOff,            // an error stops the program
};

// What "<" and ">" do to the screen delay.
enum class SpeedKeys { kLimited, kUnlimited, kNone };

struct Traits {
  std::string_view name;  // of the program's file, without ".EXE"
  float number = 0;
  Trap trap = Trap::kTerminalError;
  Prompt end_prompt = {};
  WorkKeys work = {};
  AmountFormat amounts = {};
  bool digits_blank_the_default = false;  // as the other kinds of field do at the first key
  SpeedKeys speed_keys = SpeedKeys::kLimited;
  bool knows_only_end_key = false;  // F1 alone works, whatever the key mode
};

std::span<const Traits> AllTraits();

// Null for a name that is no program's.
const Traits* FindTraits(std::string_view name);

}  // namespace quillon
