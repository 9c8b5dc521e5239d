#pragma once

#include <memory>
#include <stdexcept>

#include "export/zema/panel.h"
#include "frame/company_lock.h"
#include "platform/drives.h"

namespace quillon::zema {

// A lock that cannot be had. `what()` is empty if another user holds it.
class LockBusy : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Released when it goes.
using Lock = std::unique_ptr<LockRelease>;

// What every step of the reformatter works with.
struct Desk {
  Drives& drives;
  Panel& panel;
  char program_drive;
  bool network;

  // Throws LockBusy. Lock files are used only on a network.
  [[nodiscard]] Lock TakeLock(const FilePath& path) const;
};

}  // namespace quillon::zema
