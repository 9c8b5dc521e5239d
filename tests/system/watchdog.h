// Ends the test process when a run takes too long, naming the run: a program that stops taking
// keys without ending would otherwise hold the test's thread for ever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace quillon {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // The run from now on; each call starts the time again.
  void Guard(std::string run) {
    {
      const std::lock_guard lock(mutex_);
      run_ = std::move(run);
      ++beat_;
    }
    changed_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!ended_) {
      const long beat = beat_;
      if (!changed_.wait_for(lock, limit_, [&] { return ended_ || beat_ != beat; })) {
        std::fprintf(stderr, "Hang: %s has run for %lld s without waiting for a key\n",
                     run_.c_str(), static_cast<long long>(limit_.count()));
        std::abort();
      }
    }
  }

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string run_;
  long beat_ = 0;
  bool ended_ = false;
  std::thread thread_;  // last, so that it starts when the rest is there
};

}  // namespace quillon
