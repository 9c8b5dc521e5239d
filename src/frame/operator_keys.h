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

  // Looks at the keyboard, and waits while the operator has stopped the work. A quit or flush
  // leaves the enclosing RunUnlessEnded. Does nothing outside one, or while a request is pending.
  void CheckOperatorKeys();

  OperatorRequest request() const { return request_; }
  void ForgetRequest() { request_ = OperatorRequest::kNone; }

  // The pause after each line on the screen.
  void ScreenDelay() { frame_.console().ScreenDelay(screen_delay_); }

 private:
  struct Ended {};

  void AdjustDelay(int code);
  int WaitWhileStopped();

  Frame& frame_;
  bool can_end_ = false;
  OperatorRequest request_ = OperatorRequest::kNone;
  double screen_delay_ = 0.125;
};

}  // namespace quillon
