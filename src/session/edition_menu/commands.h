// The commands of the three menus, and their options.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "frame/field.h"
#include "handover/queue.h"

namespace quillon::edition_menu {

inline constexpr int kMenus = 3;

// How a command gets into the queue.
enum class Path { kAdd, kOptions, kChecklist, kAlone };

// A command with Path::kOptions has these.
struct OptionList {
  std::string_view title;
  int first_row = 0;
  std::string_view prefix;
  std::span<const std::string_view> names;  // of options 1, 2, ...
  bool lists_all = true;                    // option 99, which the prompt takes in any case

  bool Has(int option) const { return option >= 1 && option <= std::ssize(names); }
};

struct Command {
  int menu = 0;
  int number = 0;
  std::string_view name;
  Path path = Path::kAdd;
  const OptionList* options = nullptr;

  QueueEntry entry(int option = 0) const { return {menu, number, option}; }
};

// In order of number.
std::span<const Command> Commands();

struct TypedCommand {
  const Command& command;
  int option = 0;
};

// What was typed at the prompt, such as 11, 25 or 25.10; nothing if it is no command.
std::optional<TypedCommand> ClassifyCommand(const Field& typed);

}  // namespace quillon::edition_menu
