// The lock that keeps two users of a network out of one company.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "frame/frame.h"

namespace quillon {

// Takes the company's lock file, if locks are in use. While another user has it, tells the
// operator since when, below the heading that `show_heading` draws, and offers to try again.
// Returns false if the operator gives up, or if the drive fails and its error has been shown.
bool LockCompanyData(Frame& frame, const CompanyId& id, std::string_view edition_name,
                     const std::function<void()>& show_heading);

// Releases a lock that this session holds when it goes out of scope, unless told to keep it.
class LockRelease {
 public:
  LockRelease(Drives& drives, FilePath lock) : drives_(drives), lock_(std::move(lock)) {}
  LockRelease(const LockRelease&) = delete;
  LockRelease& operator=(const LockRelease&) = delete;
  ~LockRelease() {
    if (!kept_) drives_.ReleaseLock(lock_);
  }

  void Keep() { kept_ = true; }

 private:
  Drives& drives_;
  FilePath lock_;
  bool kept_ = false;
};

}  // namespace quillon
