#pragma once

#include <signal.h>

#include <chrono>
#include <optional>
#include <vector>

namespace quillon {

// While this object lives, signals interrupt nothing: they are noted, to be acted on when the
// program next turns to the terminal. There is one at a time.
class HostSignals {
 public:
  HostSignals();
  HostSignals(const HostSignals&) = delete;
  HostSignals& operator=(const HostSignals&) = delete;
  ~HostSignals();

  // Ctrl-C, a hang-up or a termination signal. It stays so.
  bool end_requested() const;

  // Ctrl-Z; and a resize or a return to the foreground. Each is reported once.
  bool TakeSuspendRequest();
  bool TakeRedrawRequest();

  // Stops the process, and returns when it is continued.
  void Suspend();

  // Sleeps until a read of `descriptor` would not block, which gives true, or until a signal is
  // noted or the time is up.
  bool WaitForInput(int descriptor, std::optional<std::chrono::nanoseconds> limit);

 private:
  struct Replaced {
    int signal;
    struct sigaction action;
  };

  std::vector<Replaced> replaced_;
  sigset_t noted_signals_;
};

}  // namespace quillon
