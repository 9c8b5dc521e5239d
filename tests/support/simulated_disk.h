#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/local_time.h"

namespace quillon {

struct SimulatedFile {
  std::string bytes;
  std::string synced_bytes;
  LocalTime modified;
};

// The names on a disk are synced apart from the bytes of its files.
struct SimulatedDisk {
  using Names = std::map<std::string, std::shared_ptr<SimulatedFile>>;

  // Asks `survives` about each unsynced name, size and run of a few bytes.
  void LosePower(const std::function<bool()>& survives);

  Names names;
  Names synced_names;
  std::optional<std::uint64_t> free_bytes;
  bool write_protected = false;
  std::weak_ptr<void> lock;
};

}  // namespace quillon
