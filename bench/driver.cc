/*
 * Measures each command of the table on a full company and on one a tenth of its size. MeasureAll
 * prepares both in three states, each made from the one before, checks the books against ledger,
 * times the yardsticks, and then prints a row for each command. Building and running happen in
 * child processes of this same binary, so that time and peak memory belong to one command alone. A
 * child that fails ends the whole measurement by an exception, while a missed mark or differing
 * books only change the exit status.
 */
#include "driver.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "agreement.h"
#include "measure.h"
#include "scripts.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 3;
constexpr std::size_t kBareWriteSize = 4096;

struct Yardsticks {
  Measure register_report;
  Measure balance_report;
  std::chrono::microseconds bare_write{0};
};

struct Result {
  Measure full;
  Measure tenth;
  // Negative means that nothing was timed, which Judge does not accept for a save.
  std::chrono::microseconds timed_work{-1};
};

// The link names the running binary whatever the working directory or the PATH, so the children
// are the same build as the parent.
fs::path Self() { return fs::read_symlink("/proc/self/exe"); }

void Require(const Measure& measure, const std::string& what) {
  if (measure.exit_status != 0) throw std::runtime_error(what + " failed");
}

fs::path StateFolder(const fs::path& size, Books books) {
  switch (books) {
    case Books::kEntered: return size / "entered";
    case Books::kPosted: return size / "posted";
    case Books::kClosed: return size / "closed";
  }
  // Reached only by a value outside the enumeration; the cases above cover its names.
  return size;
}

// Copies the books in state `from` and runs `command` on them, to give state `to`.
void Advance(const fs::path& books, Books from, const std::string& command, Books to) {
  // The command works on a copy, so the earlier state stays as it was for the commands that start
  // from it. The copy takes place before Spawn and is not timed.
  fs::copy(StateFolder(books, from), StateFolder(books, to), fs::copy_options::recursive);
  Require(Spawn({Self(), "run", StateFolder(books, to), command}, books / "advance.out"),
          "command " + command);
}

// Builds the company of `size` ("full" or "tenth") in each of the states that commands start from.
void Prepare(const fs::path& folder, const std::string& size) {
  const fs::path books = folder / size;
  std::cerr << "Building the " << size << " company...\n";
  fs::create_directories(books);
  Require(Spawn({Self(), "build", StateFolder(books, Books::kEntered), size}, books / "build.out"),
          "building");
  // The order matters: the closed books are made from the posted ones, and those from the entered
  // ones.
  Advance(books, Books::kEntered, "31", Books::kPosted);
  Advance(books, Books::kPosted, "41", Books::kClosed);
}

// Each run starts from a fresh copy of the books, as each changes them.
Measure TimeCommand(const fs::path& folder, const std::string& size, const Command& command,
                    std::chrono::microseconds& timed_work) {
  const fs::path work = folder / size / "work";
  const fs::path output = folder / "command.out";
  Measure best;
  for (int run = 0; run < kRuns; ++run) {
    // The last run's books are cleared and copied again outside Spawn, so neither step counts
    // towards the time.
    fs::remove_all(work);
    fs::copy(StateFolder(folder / size, command.books), work, fs::copy_options::recursive);
    const Measure measure = Spawn({Self(), "run", work, command.name}, output);
    Require(measure, "command " + command.name + " on the " + size + " company");
    long long timed = -1;
    // The child prints the microseconds of its timed step as the only output of a run that
    // finishes.
    std::ifstream(output) >> timed;
    // `best` starts with a time of zero, which no run could beat, so the first run is always
    // taken. The timed work comes from the run with the shortest total, even if another run had a
    // shorter save.
    if (run == 0 || measure.time < best.time) {
      best.time = measure.time;
      timed_work = std::chrono::microseconds{timed};
    }
    // Time takes the best run but memory the worst, so a peak reached in a single run still
    // counts.
    best.peak_kib = std::max(best.peak_kib, measure.peak_kib);
  }
  return best;
}

Yardsticks MeasureYardsticks(const fs::path& folder) {
  // Both commands and yardsticks are held to the full company; the journal is the one that the
  // build wrote next to the entered books.
  const fs::path journal = folder / "full" / "entered" / "journal.ledger";
  const fs::path output = folder / "ledger.out";
  Yardsticks yardsticks{
      .register_report = Best(kRuns, {"ledger", "-f", journal, "register"}, output),
      .balance_report = Best(kRuns, {"ledger", "-f", journal, "balance"}, output),
      .bare_write = TimeBareWrite(folder, kBareWriteSize)};
  // Best stops at the first failing run and keeps its status, so checking once afterwards covers
  // all the runs.
  Require(yardsticks.register_report, "ledger register");
  Require(yardsticks.balance_report, "ledger balance");
  return yardsticks;
}

double Milliseconds(std::chrono::microseconds time) { return time.count() / 1000.0; }
// A divisor of zero microseconds is taken as one, which keeps the result finite.
double Ratio(std::chrono::microseconds a, std::chrono::microseconds b) {
  return static_cast<double>(a.count()) / static_cast<double>(std::max<long long>(1, b.count()));
}

// The figure held against the mark, and whether it is reached.
struct Verdict {
  std::string figure;
  bool reached;
};

Verdict Judge(const Command& command, const Result& result, const Yardsticks& yardsticks) {
  char text[64];
  switch (command.yardstick) {
    case Yardstick::kRegisterTenth: {
      // Here the yardstick is divided by the command, so larger is better: register at 2000 ms
      // against 150 ms gives 13.3 and passes. The other cases divide the command by the yardstick,
      // and smaller is better.
      const double speed = Ratio(yardsticks.register_report.time, result.full.time);
      std::snprintf(text, sizeof text, "%.1fx as fast as register (>= 10)", speed);
      return {text, speed >= 10};
    }
    case Yardstick::kRegister: {
      const double share = Ratio(result.full.time, yardsticks.register_report.time);
      std::snprintf(text, sizeof text, "%.2f of register (<= 1)", share);
      // The exact value is judged, not the rounded text: 1.004 prints as 1.00 and still falls
      // short.
      return {text, share <= 1};
    }
    case Yardstick::kBalance: {
      const double share = Ratio(result.full.time, yardsticks.balance_report.time);
      std::snprintf(text, sizeof text, "%.2f of balance (<= 1)", share);
      return {text, share <= 1};
    }
    case Yardstick::kSave: {
      const double times = Ratio(result.timed_work, yardsticks.bare_write);
      std::snprintf(text, sizeof text, "save %.2f ms = %.1fx bare write (<= 15)",
                    Milliseconds(result.timed_work), times);
      // Without the first test, an untimed save of -1 would give a negative ratio and pass. A save
      // of 25 ms against a bare write of 2 ms is 12.5 times and passes.
      return {text, result.timed_work.count() >= 0 && times <= 15};
    }
  }
  return {"", false};
}

bool PrintRow(const Command& command, const Result& result, const Yardsticks& yardsticks) {
  const Verdict verdict = Judge(command, result, yardsticks);
  // The full company has ten times the records, so strictly proportional work gives about 10; the
  // limit of 12 leaves a little over that.
  const double growth = Ratio(result.full.time, result.tenth.time);
  const double memory = static_cast<double>(result.full.peak_kib) /
                        static_cast<double>(yardsticks.register_report.peak_kib);
  // A row is good only if all three hold: its own yardstick, the growth and the memory. A command
  // can therefore be short although the figure in its row meets the mark.
  const bool reached = verdict.reached && growth <= 12 && memory < 0.5;
  std::printf("%-9s %9.1f %9.1f %6.1fx %7.1f %5.2f  %-40s %s\n", command.name.c_str(),
              Milliseconds(result.full.time), Milliseconds(result.tenth.time), growth,
              result.full.peak_kib / 1024.0, memory, verdict.figure.c_str(),
              reached ? "ok" : "SHORT");
  return reached;
}

}  // namespace

int MeasureAll(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  Prepare(folder, "tenth");
  Prepare(folder, "full");
  bool all_reached = true;
  for (const char* size : {"tenth", "full"}) {
    const bool agree = BooksAgree(Self(), folder / size);
    std::printf("The %s company's trial balance %s ledger's balance of its journal.\n", size,
                agree ? "agrees with" : "DIFFERS FROM");
    all_reached = agree && all_reached;
  }
  std::cerr << "Measuring...\n";
  const Yardsticks yardsticks = MeasureYardsticks(folder);

  std::printf(
      "Yardsticks: ledger register %.1f ms, %.1f MiB; ledger balance %.1f ms, %.1f MiB;"
      " %zu-byte write and fsync %.3f ms\n\n",
      Milliseconds(yardsticks.register_report.time), yardsticks.register_report.peak_kib / 1024.0,
      Milliseconds(yardsticks.balance_report.time), yardsticks.balance_report.peak_kib / 1024.0,
      kBareWriteSize, Milliseconds(yardsticks.bare_write));
  std::printf(
      "Each command on its own copy of the books, best of %d runs. Growth is the full company's\n"
      "time over the tenth's (<= 12); MiB the process's peak, /reg its share of ledger register's"
      " (< 0.5).\n\n",
      kRuns);
  std::printf("%-9s %9s %9s %7s %7s %5s  %-40s\n", "command", "full ms", "tenth ms", "growth",
              "MiB", "/reg", "against its yardstick");
  for (const Command& command : Commands()) {
    Result result;
    // Only the full company's timed work is judged; this one is there to satisfy the call.
    std::chrono::microseconds tenth_work{0};
    result.tenth = TimeCommand(folder, "tenth", command, tenth_work);
    result.full = TimeCommand(folder, "full", command, result.timed_work);
    // PrintRow stands first because && would otherwise skip the row once a command had fallen
    // short.
    all_reached = PrintRow(command, result, yardsticks) && all_reached;
    // Shows each row as soon as it is measured, even when the output goes to a file or a pipe.
    std::fflush(stdout);
  }
  std::printf("\n%s\n", all_reached
                            ? "Every command reached its mark."
                            : "Some commands fell short of their marks, or the books differ.");
  return all_reached ? 0 : 1;
}

}  // namespace quillon::bench
