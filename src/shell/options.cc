/*
 * Turns the command line and two environment variables into Options. The arguments are a span that
 * shrinks from the front as options and their values are taken, until it is empty or an option
 * asks for help or the version. Only then are defaults filled in for what was not given. Bad input
 * throws std::invalid_argument with a message for the user.
 */
#include "shell/options.h"

#include <stdexcept>
#include <string>

#include "encoding/text.h"

namespace quillon {
namespace {

using Arguments = std::span<const std::string_view>;

constexpr std::string_view kHelpText =
    R"(Usage: quillon [--home DIR] [--program-drive L] [--printer PATH] [--no-delay]

Inventory control, purchasing, invoicing and general ledger for a small business.

  --home DIR         where the drives are: drive L is the folder DIR/L
                     (default: $XDG_DATA_HOME/quillon or ~/.local/share/quillon)
  --program-drive L  the drive that holds the programs (default: C)
  --printer PATH     the file or device to print to (default: DIR/printer.txt)
  --no-delay         leave out every pause
  --help             show this text
  --version          show the version

If your terminal keeps F1 to F10 for itself, press Esc and then 1 to 9 or 0.
Ctrl-C ends the session at any time; what has been saved stays saved.
)";

// The span must not be empty; both callers see to that.
std::string_view TakeFirst(Arguments& arguments) {
  const std::string_view first = arguments.front();
  arguments = arguments.subspan(1);
  return first;
}

std::string_view TakeValue(std::string_view option, Arguments& rest) {
  // Accepts --home=DIR and --home DIR. Only the first equals sign divides, so the value may
  // contain others.
  const std::size_t sign = option.find('=');
  std::string_view value;
  if (sign != std::string_view::npos) {
    value = option.substr(sign + 1);
  } else if (!rest.empty() && !rest.front().starts_with("--")) {
    value = TakeFirst(rest);
  }
  // Also catches --home= with nothing behind it, which does not fall back to the next argument.
  if (value.empty()) {
    throw std::invalid_argument(std::string(option.substr(0, sign)) + " needs a value");
  }
  return value;
}

char DriveLetter(std::string_view value) {
  // Small letters will do: d becomes D, while CD and 1 are refused.
  const std::string letter = UpperCaseLetters(value);
  if (letter.size() != 1 || !IsCapital(letter[0])) {
    throw std::invalid_argument("--program-drive needs one letter from A to Z");
  }
  return letter[0];
}

void TakeOption(Arguments& arguments, Options& options) {
  const std::string_view option = TakeFirst(arguments);
  // Options with a value are compared by this name, the others by their full text, so --help=x is
  // unknown.
  const std::string_view name = option.substr(0, option.find('='));
  if (name == "--home") {
    options.home = TakeValue(option, arguments);
  } else if (name == "--program-drive") {
    options.program_drive = DriveLetter(TakeValue(option, arguments));
  } else if (name == "--printer") {
    options.printer = TakeValue(option, arguments);
  } else if (option == "--no-delay") {
    options.no_delay = true;
  } else if (option == "--help") {
    options.action = Options::Action::kShowHelp;
  } else if (option == "--version") {
    options.action = Options::Action::kShowVersion;
  } else {
    throw std::invalid_argument("unknown option '" + std::string(option) + "'; try --help");
  }
}

std::filesystem::path DefaultHome(const Environment& environment) {
  // By the rules for XDG variables, a relative path counts as none.
  const std::filesystem::path data_home = environment.xdg_data_home;
  if (data_home.is_absolute()) return data_home / "quillon";
  if (environment.home.empty()) {
    throw std::invalid_argument("HOME is not set; name a folder with --home");
  }
  return std::filesystem::path(environment.home) / ".local/share/quillon";
}

}  // namespace

Options ParseOptions(Arguments arguments, const Environment& environment) {
  Options options;
  while (!arguments.empty()) {
    TakeOption(arguments, options);
    // Stops at once: arguments after --help are not looked at, and no home folder is needed.
    if (options.action != Options::Action::kRun) return options;
  }
  // The environment is consulted only without --home, so HOME may be unset when a folder is given.
  if (options.home.empty()) options.home = DefaultHome(environment);
  // Has to follow the line above, as the default printer file lies in the home folder.
  if (options.printer.empty()) options.printer = options.home / "printer.txt";
  return options;
}

std::string_view HelpText() { return kHelpText; }

}  // namespace quillon
