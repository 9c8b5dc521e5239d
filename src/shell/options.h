#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace quillon {

// The variables that decide where the home is; empty if not set.
struct Environment {
  std::string_view xdg_data_home;
  std::string_view home;
};

struct Options {
  enum class Action { kRun, kShowHelp, kShowVersion };

  Action action = Action::kRun;
  std::filesystem::path home;
  char program_drive = 'C';
  std::filesystem::path printer;
  bool no_delay = false;
};

// From the arguments behind the command's name. A value follows its option, or is joined to it by
// "=". Throws std::invalid_argument with a line that says what is wrong.
Options ParseOptions(std::span<const std::string_view> arguments, const Environment& environment);

std::string_view HelpText();

}  // namespace quillon
