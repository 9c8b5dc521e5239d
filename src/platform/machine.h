// The machine that the programs see. The shell puts it together from the host's parts, and the
// tests from simulated ones.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/drives.h"
#include "platform/key.h"
#include "platform/local_time.h"
#include "platform/screen.h"

namespace quillon {

// The display and the keyboard. Every call that looks at the keyboard or waits may throw
// SessionEnded.
class Terminal {
 public:
  virtual ~Terminal() = default;

  Screen& screen() { return screen_; }

  // Shows the screen and waits for a key.
  virtual Key WaitKey() = 0;

  // Takes a key if one has been pressed. Cheap enough to call for every line of a report.
  virtual std::optional<Key> PollKey() = 0;

  // Shows the screen of a program that is working, unless it was shown a moment ago.
  virtual void Refresh() = 0;

  // Shows the screen and lets the operator read it for a while.
  virtual void Pause(std::chrono::microseconds duration) = 0;

  virtual void Beep() = 0;

  // In black and white, colours are told apart by brightness and reverse alone.
  virtual void SetBlackAndWhite(bool black_and_white) = 0;

 private:
  Screen screen_;
};

// Both calls give a status: 0 for ready, otherwise the reason why the printer is not.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual int Check() = 0;
  virtual int Print(std::string_view bytes) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual LocalTime Now() = 0;
};

struct Machine {
  Terminal& terminal;
  Drives& drives;
  Printer& printer;
  Clock& clock;
};

}  // namespace quillon
