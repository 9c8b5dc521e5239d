// One operator's machine, on which a test types keys and reads the screen and the printer in
// sequence. The programs run on a thread of their own, but only while the test's thread waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "support/simulated_storage.h"

namespace quillon {

class SimulatedTerminal : public Terminal {
 public:
  ~SimulatedTerminal() override { HangUp(); }

  // Runs `work` until it waits for a key or ends. What it throws is thrown on to the test, here
  // or from a later Press.
  void Start(std::function<void()> work);
  bool is_waiting() const { return running_; }

  // Hands the keys over one at a time, each when a program waits for one, and returns when it
  // waits for yet another or has ended. Gives the number of keys left over.
  int Press(const std::vector<Key>& keys);

  // A key that the nth look at the keyboard from now finds: a report looks before each line.
  void PressAtPoll(int nth, Key key) { polled_keys_[polls_ + nth] = key; }

  // Ends the work as a closed terminal would.
  void HangUp();

  int beeps() const { return beeps_; }
  bool black_and_white() const { return black_and_white_; }
  std::chrono::microseconds time_paused() const { return time_paused_; }

  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Refresh() override {}
  void Pause(std::chrono::microseconds duration) override { time_paused_ += duration; }
  void Beep() override { ++beeps_; }
  void SetBlackAndWhite(bool black_and_white) override { black_and_white_ = black_and_white; }

 private:
  enum class Turn { kTest, kWork };

  void Give(Turn turn, bool running = true);
  void Await(Turn turn);
  void AwaitWork();

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::kTest;
  bool running_ = false;
  bool hung_up_ = false;
  std::exception_ptr thrown_;

  std::deque<Key> typed_keys_;
  std::map<int, Key> polled_keys_;
  int polls_ = 0;
  int beeps_ = 0;
  bool black_and_white_ = false;
  std::chrono::microseconds time_paused_{0};
};

struct SimulatedPrinter : Printer {
  int Check() override { return status; }
  int Print(std::string_view bytes) override {
    if (status == 0) paper += bytes;
    return status;
  }

  int status = 0;
  std::string paper;
};

struct SimulatedClock : Clock {
  LocalTime Now() override { return now; }

  LocalTime now = {2026, 12, 26, 9, 30, 0};
};

struct SimulatedMachine {
  explicit SimulatedMachine(SimulatedStorage& storage) : drives(storage) {}

  Machine parts() { return {terminal, drives, printer, clock}; }

  Drives drives;
  SimulatedPrinter printer;
  SimulatedClock clock;
  SimulatedTerminal terminal;  // last, so that the work ends before the rest goes
};

}  // namespace quillon
