#pragma once

#include <chrono>
#include <optional>

#include "platform/host_display.h"
#include "platform/host_signals.h"
#include "platform/key_decoder.h"
#include "platform/machine.h"

namespace quillon {

// The terminal on standard input and output. While it lives, a signal to end the session takes
// effect only as a SessionEnded from WaitKey, PollKey or Pause, and so never in the midst of a
// save.
class HostTerminal : public Terminal {
 public:
  // With `no_delay`, Pause does not wait. Throws std::runtime_error if there is no usable terminal.
  explicit HostTerminal(bool no_delay) : no_delay_(no_delay) {}

  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Refresh() override;
  void Pause(std::chrono::microseconds duration) override;
  void Beep() override { display_.Beep(); }
  void SetBlackAndWhite(bool black_and_white) override {
    display_.set_black_and_white(black_and_white);
  }

 private:
  using Time = std::chrono::steady_clock::time_point;

  void Paint();

  // Waits for the next bytes or signal, at most until `deadline`, and deals with what came.
  void Attend(std::optional<Time> deadline);
  void ReadKeyboard();
  void ObeySignals();

  bool no_delay_;
  HostSignals signals_;  // before the display, or curses would install handlers of its own
  HostDisplay display_;
  KeyDecoder decoder_;
  bool closed_ = false;
  Time next_paint_;
  Time next_poll_;
  Time key_deadline_;  // for the rest of a key that has begun
};

}  // namespace quillon
