#include "platform/host_signals.h"

#include <poll.h>

#include <algorithm>
#include <atomic>

namespace quillon {
namespace {

// A handler can reach nothing but globals.
std::atomic<bool> end_noted;
std::atomic<bool> suspend_noted;
std::atomic<bool> redraw_noted;

void Note(int signal) {
  if (signal == SIGTSTP) {
    suspend_noted = true;
  } else if (signal == SIGWINCH || signal == SIGCONT) {
    redraw_noted = true;
  } else {
    end_noted = true;
  }
}

struct sigaction Install(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  struct sigaction previous = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &previous);
  return previous;
}

timespec TimespecOf(std::chrono::nanoseconds duration) {
  duration = std::max(duration, std::chrono::nanoseconds::zero());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(duration);
  return {.tv_sec = seconds.count(), .tv_nsec = (duration - seconds).count()};
}

}  // namespace

HostSignals::HostSignals() {
  end_noted = suspend_noted = redraw_noted = false;
  sigemptyset(&noted_signals_);
  for (const int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGCONT, SIGWINCH}) {
    sigaddset(&noted_signals_, signal);
    replaced_.push_back({signal, Install(signal, Note)});
  }
  // A write to a pipe without a reader, or past the limit on a file's size, is to fail, not kill.
  for (const int signal : {SIGPIPE, SIGXFSZ}) {
    replaced_.push_back({signal, Install(signal, SIG_IGN)});
  }
}

HostSignals::~HostSignals() {
  for (const Replaced& replaced : replaced_) sigaction(replaced.signal, &replaced.action, nullptr);
}

bool HostSignals::end_requested() const { return end_noted; }

bool HostSignals::TakeSuspendRequest() { return suspend_noted.exchange(false); }

bool HostSignals::TakeRedrawRequest() { return redraw_noted.exchange(false); }

void HostSignals::Suspend() {
  Install(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  Install(SIGTSTP, Note);
  redraw_noted = true;  // without job control nothing stops, and no SIGCONT comes
}

bool HostSignals::WaitForInput(int descriptor, std::optional<std::chrono::nanoseconds> limit) {
  // Signals are held back from the look at the flags until the sleep, so none is slept through.
  sigset_t usual;
  sigprocmask(SIG_BLOCK, &noted_signals_, &usual);
  pollfd input = {.fd = descriptor, .events = POLLIN};
  if (!end_noted && !suspend_noted && !redraw_noted) {
    const timespec time = TimespecOf(limit.value_or(std::chrono::nanoseconds::zero()));
    ppoll(&input, 1, limit ? &time : nullptr, &usual);
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);
  return input.revents != 0;
}

}  // namespace quillon
