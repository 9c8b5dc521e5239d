/*
 * Starts a child process, waits for it and reports its time, peak memory and exit status. Best
 * repeats that and keeps the shortest time with the largest memory, while TimeBareWrite measures
 * the disk alone, as the floor for a save. Times come from a steady clock, which changes to the
 * system's date do not disturb.
 */
#include "measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

extern char** environ;

namespace quillon::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::microseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

}  // namespace

Measure Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  std::vector<char*> argv;
  // The pointers lead into the caller's strings, which outlive the call; the null pointer after
  // them ends the list.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error and does not go through errno; the actions are released before
  // either way out.
  if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);

  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child, not of all the children so far. On Linux ru_maxrss is
  // in KiB.
  if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost " + arguments[0]);
  Measure measure{.time = Since(start), .peak_kib = usage.ru_maxrss};
  // A child ended by a signal gets 128 plus its number, as in the shell: 9 becomes 137, so it
  // never looks like success.
  measure.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return measure;
}

Measure Best(int runs, const std::vector<std::string>& arguments,
             const std::filesystem::path& output) {
  Measure best = Spawn(arguments, output);
  // Stops at the first failure, whose status is then the one returned.
  for (int run = 1; run < runs && best.exit_status == 0; ++run) {
    const Measure next = Spawn(arguments, output);
    best.time = std::min(best.time, next.time);
    best.peak_kib = std::max(best.peak_kib, next.peak_kib);
    best.exit_status = next.exit_status;
  }
  return best;
}

std::chrono::microseconds TimeBareWrite(const std::filesystem::path& folder, std::size_t size) {
  const std::string bytes(size, 'x');
  const std::filesystem::path file = folder / "BARE.TMP";
  std::vector<std::chrono::microseconds> times;
  for (int attempt = 0; attempt < 15; ++attempt) {
    const Clock::time_point start = Clock::now();
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written =
        descriptor >= 0 &&
        ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fsync(descriptor) == 0;
    if (descriptor >= 0) ::close(descriptor);
    if (!written) throw std::runtime_error("cannot write " + file.string());
    // Taken before the removal, which is not part of the write; removing the file makes the next
    // attempt create it anew.
    times.push_back(Since(start));
    std::filesystem::remove(file);
  }
  std::ranges::sort(times);
  // The eighth of fifteen sorted times, so a few slow syncs do not move the result.
  return times[times.size() / 2];
}

}  // namespace quillon::bench
