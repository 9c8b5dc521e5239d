/*
 * Runs a program on a second thread and hands a turn to and fro, so that one side waits while the
 * other works. The program gives the turn back when it needs a key or ends, and whatever it threw
 * then reaches the test.
 */
#include "support/simulated_machine.h"

#include <utility>

#include "platform/error.h"

namespace quillon {

void SimulatedTerminal::Start(std::function<void()> work) {
  HangUp();
  // This must precede the new thread, or its first wait for a key would end the session.
  hung_up_ = false;
  Give(Turn::kWork);
  thread_ = std::thread([this, work = std::move(work)] {
    try {
      work();
    } catch (const SessionEnded&) {
    } catch (...) {
      thrown_ = std::current_exception();
    }
    Give(Turn::kTest, /*running=*/false);
  });
  AwaitWork();
}

int SimulatedTerminal::Press(const std::vector<Key>& keys) {
  typed_keys_.assign(keys.begin(), keys.end());
  if (running_) {
    Give(Turn::kWork);
    AwaitWork();
  }
  return static_cast<int>(std::exchange(typed_keys_, {}).size());
}

void SimulatedTerminal::HangUp() {
  if (!running_) return;
  hung_up_ = true;
  Give(Turn::kWork);
  thread_.join();
  // What the work threw while hanging up is dropped.
  thrown_ = nullptr;
}

Key SimulatedTerminal::WaitKey() {
  while (typed_keys_.empty() && !hung_up_) {
    Give(Turn::kTest);
    Await(Turn::kWork);
  }
  if (hung_up_) throw SessionEnded{};
  const Key key = typed_keys_.front();
  typed_keys_.pop_front();
  return key;
}

std::optional<Key> SimulatedTerminal::PollKey() {
  // Extracting the key lets one look alone find it.
  const auto pressed = polled_keys_.extract(++polls_);
  return pressed ? std::optional(pressed.mapped()) : std::nullopt;
}

void SimulatedTerminal::Give(Turn turn, bool running) {
  const std::lock_guard lock(mutex_);
  turn_ = turn;
  running_ = running;
  turn_changed_.notify_all();
}

void SimulatedTerminal::Await(Turn turn) {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void SimulatedTerminal::AwaitWork() {
  Await(Turn::kTest);
  if (running_) return;
  thread_.join();
  // Cleared as it is thrown, so that it reaches the test once.
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

}  // namespace quillon
