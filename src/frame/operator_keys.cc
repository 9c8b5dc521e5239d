/*
 * Polls the keyboard between the lines of a report or list and turns the keys into delays, stops
 * and requests. A quit or flush is kept as the pending request and, in an ending run, also thrown
 * as Ended up to RunUnlessEnded. The request outlives the run, and further checks do nothing until
 * ForgetRequest.
 */
#include "frame/operator_keys.h"

#include <algorithm>
#include <utility>

#include "encoding/text.h"

namespace quillon {
namespace {

constexpr std::string_view kStopMark = "==>STOPPED<==";
constexpr int kStopMarkRow = 23;

// Even an unlimited delay stops growing at an hour a line.
double LongestDelay(SpeedKeys keys) { return keys == SpeedKeys::kLimited ? 8 : 3600; }

}  // namespace

bool OperatorKeys::RunUnlessEnded(const std::function<void()>& work) {
  try {
    Run(Watch::kEnding, work);
  } catch (const Ended&) {
    return false;
  }
  return true;
}

void OperatorKeys::CheckOperatorKeys() {
  if (watch_ == Watch::kOff || request_ != OperatorRequest::kNone) return;
  int code = frame_.console().PollKeyCode();
  AdjustDelay(code);
  // The wait gives back G, Q or F, so a stopped run can be ended without going on first.
  if (code == 'S') code = WaitWhileStopped();
  if (code != 'Q' && code != 'F') return;

  request_ = code == 'Q' ? OperatorRequest::kQuit : OperatorRequest::kFlush;
  if (request_ == OperatorRequest::kFlush) frame_.queue().Drop();
  if (watch_ == Watch::kEnding) throw Ended{};
}

void OperatorKeys::Run(Watch watch, const std::function<void()>& work) {
  // The destructor puts the former watch back even when Ended passes through, so a nested run
  // leaves the outer one as it was.
  const struct Restore {
    Watch& watch;
    Watch before;
    ~Restore() { watch = before; }
  } restore = {watch_, std::exchange(watch_, watch)};
  work();
}

void OperatorKeys::AdjustDelay(int code) {
  const SpeedKeys keys = frame_.traits().speed_keys;
  if (keys == SpeedKeys::kNone) return;
  if (code == '>') screen_delay_ /= 2;
  // From 0.125, six presses reach the limited maximum of 8.
  if (code == '<') screen_delay_ = std::min(screen_delay_ * 2, LongestDelay(keys));
}

int OperatorKeys::WaitWhileStopped() {
  Console& console = frame_.console();
  const FieldBox mark = {kStopMarkRow, console.width() - 15, Length(kStopMark)};
  console.Locate(mark.row, mark.column);
  console.WriteReverse(kStopMark);
  int code = 0;
  while (code != 'G' && code != 'Q' && code != 'F') {
    code = console.WaitKeyCode();
    console.ObeyDiagnosticKey(code);
    AdjustDelay(code);
  }
  console.ClearLinesFromColumn(mark);
  console.MoveToColumn(0);
  return code;
}

}  // namespace quillon
