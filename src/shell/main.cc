/*
 * Starts the program on the host: reads the options, then shows the help or version, or sets up
 * the folders, devices and drives and runs a session. Everything below reports failure by
 * exception, and Main alone turns that into a message and an exit status.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/host_clock.h"
#include "platform/host_printer.h"
#include "platform/host_storage.h"
#include "platform/host_terminal.h"
#include "shell/options.h"
#include "shell/shell.h"

namespace quillon {
namespace {

constexpr int kExitBadOptions = 2;
constexpr int kExitInterrupted = 130;

std::string_view Variable(const char* name) {
  const char* const value = std::getenv(name);
  // A variable that is not set and an empty one look the same to the caller.
  return value == nullptr ? "" : value;
}

void MakeFolder(const std::filesystem::path& folder) {
  std::error_code failure;
  // A folder that already exists is no failure. The error code is used so that the message can
  // name the folder.
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    throw std::runtime_error("cannot use the folder " + folder.string() + ": " + failure.message());
  }
}

void RunOnHost(const Options& options) {
  MakeFolder(options.home);
  // The program drive is a folder named by its letter, such as C, inside the home folder.
  MakeFolder(options.home / std::string{options.program_drive});

  // The terminal outlives the drives, so that no signal cuts short the release of their locks.
  HostTerminal terminal(options.no_delay);
  HostStorage storage(options.home);
  Drives drives(storage);
  HostPrinter printer(options.printer);
  HostClock clock;
  // The session starts its programs from this drive, so the files have to be there first.
  InstallOnFirstStart(drives, options.program_drive);
  RunSession({terminal, drives, printer, clock}, options.program_drive);
}

void Obey(const Options& options) {
  if (options.action == Options::Action::kShowHelp) {
    std::cout << HelpText();
  } else if (options.action == Options::Action::kShowVersion) {
    std::cout << "quillon " << QUILLON_VERSION << '\n';
  } else {
    RunOnHost(options);
  }
}

int Fail(const std::exception& failure, int exit_status) {
  std::cerr << "quillon: " << failure.what() << '\n';
  return exit_status;
}

int Main(const std::vector<std::string_view>& arguments) {
  try {
    Obey(ParseOptions(arguments, {Variable("XDG_DATA_HOME"), Variable("HOME")}));
    // The handlers go from the particular to the general: std::invalid_argument is itself a
    // std::exception and would get the wrong status further down. An ended session prints no
    // message.
    return EXIT_SUCCESS;
  } catch (const SessionEnded&) {
    return kExitInterrupted;
  } catch (const std::invalid_argument& failure) {
    return Fail(failure, kExitBadOptions);
  } catch (const std::exception& failure) {
    return Fail(failure, EXIT_FAILURE);
  }
}

}  // namespace
}  // namespace quillon

// Leaves out the name of the program.
int main(int argc, char** argv) { return quillon::Main({argv + 1, argv + argc}); }
