#pragma once

#include <functional>

#include "frame/frame.h"

namespace quillon {

enum class OperatorRequest { kNone, kQuit, kFlush };

// The keys with which the operator steers a running report or list: S stops it, G lets it go on,
// Q ends it, F ends it and drops the queue, and < and > slow it down and speed it up.
class OperatorKeys {
 public:
  explicit OperatorKeys(Frame& frame) : frame_(frame) {}

  // Runs `work` until it is done (true) or the operator quits or flushes (false).
  bool RunUnlessEnded(const std::function<void()>& work);

  // Runs `work` to its end: a quit or flush only sets request(), for the work to act on.
  void RunNotingRequests(const std::function<void()>& work) { Run(Watch::kNoting, work); }

  // Looks at the keyboard, and waits while the operator has stopped the work. A quit or flush
  // leaves an enclosing RunUnlessEnded. Does nothing outside a run, or while a request is pending.
  void CheckOperatorKeys();

  OperatorRequest request() const { return request_; }
  void ForgetRequest() { request_ = OperatorRequest::kNone; }

  // The pause after each line on the screen.
  void ScreenDelay() { frame_.console().ScreenDelay(screen_delay_); }

 private:
  struct Ended {};
  enum class Watch { kOff, kNoting, kEnding };

  void Run(Watch watch, const std::function<void()>& work);
  void AdjustDelay(int code);
  int WaitWhileStopped();

  Frame& frame_;
  Watch watch_ = Watch::kOff;
  OperatorRequest request_ = OperatorRequest::kNone;
  double screen_delay_ = 0.125;
};

}  // namespace quillon
