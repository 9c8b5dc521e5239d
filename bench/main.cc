// The benchmark. Run by scripts/bench; the other modes are the processes that it measures.
//
//   quillon_bench measure FOLDER      builds both companies in FOLDER and measures everything
//   quillon_bench build HOME full|tenth
//   quillon_bench run HOME COMMAND    one command of the table, on the books in HOME
//   quillon_bench try HOME COMMAND|dif|pendrel|corvane|zema KEY...   shows where the keys lead
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "books.h"
#include "driver.h"
#include "scripts.h"

namespace quillon::bench {
namespace {

int Build(const std::filesystem::path& home, const std::string& size) {
  const Scale full;
  BuildBooks(home, size == "tenth" ? full.Tenth() : full);
  WriteLedgerJournal(home, home / "journal.ledger");
  return EXIT_SUCCESS;
}

int Run(const std::filesystem::path& home, const std::string& name) {
  const Command* command = FindCommand(name);
  if (command == nullptr) throw std::invalid_argument("no command " + name);
  const Outcome outcome = RunScript(home, command->script);
  if (!outcome.finished) {
    std::cerr << name << " did not finish; the screen:\n" << outcome.screen;
    return EXIT_FAILURE;
  }
  std::cout << outcome.timed_work.count() << '\n';
  return EXIT_SUCCESS;
}

int Try(const std::filesystem::path& home, const std::vector<std::string>& arguments) {
  Script script;
  const std::string& what = arguments.front();
  if (what == "dif" || what == "pendrel" || what == "corvane") {
    script.export_kind = what == "dif"       ? ExportKind::kDif
                         : what == "pendrel" ? ExportKind::kPendrel
                                             : ExportKind::kCorvane;
  } else if (what == "zema") {
    script.program = "KVOFORM";
  } else {
    script.commands = {what};
  }
  script.keys = KeysOf({arguments.begin() + 1, arguments.end()});
  const Outcome outcome = RunScript(home, script);
  std::cout << (outcome.finished ? "finished\n" : outcome.screen);
  return EXIT_SUCCESS;
}

int Main(const std::vector<std::string>& arguments) {
  const std::string mode = arguments.size() > 1 ? arguments[1] : "";
  if (mode == "measure" && arguments.size() == 3) return MeasureAll(arguments[2]);
  if (mode == "build" && arguments.size() == 4) return Build(arguments[2], arguments[3]);
  if (mode == "run" && arguments.size() == 4) return Run(arguments[2], arguments[3]);
  if (mode == "try" && arguments.size() >= 4) {
    return Try(arguments[2], {arguments.begin() + 3, arguments.end()});
  }
  std::cerr << "usage: quillon_bench measure FOLDER\n";
  return 2;
}

}  // namespace
}  // namespace quillon::bench

int main(int argc, char** argv) {
  try {
    return quillon::bench::Main({argv, argv + argc});
  } catch (const std::exception& failure) {
    std::cerr << "quillon_bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
