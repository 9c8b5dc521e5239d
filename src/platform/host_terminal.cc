/*
 * Turns keyboard bytes, signals and the passing of time into keys and repaints. Waiting is done in
 * Attend, which feeds the decoder or lets a half-received key time out, then obeys signals.
 * Refresh and Pause hold back a painting until next_paint_, while WaitKey paints at once if no key
 * is queued.
 */
#include "platform/host_terminal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/error.h"

namespace quillon {
namespace {

constexpr std::chrono::milliseconds kPaintInterval{33};
constexpr std::chrono::milliseconds kPollInterval{10};

// Long enough to type a digit after Esc by hand.
constexpr std::chrono::milliseconds kLongestGapInKey{1000};

auto Now() { return std::chrono::steady_clock::now(); }

}  // namespace

Key HostTerminal::WaitKey() {
  // With a key already queued the loop below does not run, so signals must be looked at here.
  ObeySignals();
  // The keys of a pasted text are not worth a painting each.
  if (decoder_.has_key()) {
    Refresh();
  } else {
    Paint();
  }
  while (!decoder_.has_key()) Attend(std::nullopt);
  return *decoder_.Take();
}

std::optional<Key> HostTerminal::PollKey() {
  if (const Time now = Now(); now >= next_poll_) {
    next_poll_ = now + kPollInterval;
    // A deadline of now makes this a look without a wait.
    Attend(now);
    Refresh();
  }
  return decoder_.Take();
}

void HostTerminal::Refresh() {
  if (Now() >= next_paint_) Paint();
}

void HostTerminal::Pause(std::chrono::microseconds duration) {
  ObeySignals();
  const Time end = no_delay_ ? Now() : Now() + duration;
  // A pause that ends before the next painting is due shows nothing: 5 ms right after a painting
  // falls short of the 33.
  if (end >= next_paint_) Paint();
  while (Now() < end) Attend(end);
}

void HostTerminal::Paint() {
  display_.Paint(screen());
  next_paint_ = Now() + kPaintInterval;
}

void HostTerminal::Attend(std::optional<Time> deadline) {
  // The wait ends at the earlier of the two, or at the key's own deadline if the caller gave none.
  if (decoder_.is_midway()) deadline = std::min(deadline.value_or(key_deadline_), key_deadline_);
  const auto limit = deadline ? std::optional(*deadline - Now()) : std::nullopt;
  if (signals_.WaitForInput(STDIN_FILENO, limit)) {
    ReadKeyboard();
  } else if (Now() >= key_deadline_) {
    decoder_.TimeOut();
  }
  ObeySignals();
}

void HostTerminal::ReadKeyboard() {
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count <= 0) {
    // Zero is the end of input. EINTR and EAGAIN mean just that nothing came this time.
    closed_ = count == 0 || (errno != EINTR && errno != EAGAIN);
    return;
  }
  // Nobody should answer a question that cannot be seen.
  if (display_.is_too_small()) return;
  decoder_.Feed(std::string_view(bytes, count));
  key_deadline_ = Now() + kLongestGapInKey;
}

void HostTerminal::ObeySignals() {
  if (signals_.TakeSuspendRequest()) {
    display_.Release();
    signals_.Suspend();
  }
  if (closed_ || signals_.end_requested()) throw SessionEnded{};
  if (signals_.TakeRedrawRequest()) {
    display_.Reclaim();
    Paint();
  }
}

}  // namespace quillon
