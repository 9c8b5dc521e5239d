#pragma once

#include <string_view>

#include "handover/queue.h"

namespace quillon::runner {

struct Command {
  std::string_view number;  // "11", or "25.3" with an option
  std::string_view name;
  std::string_view program;  // its three-letter code
};

// Throws if the entry is no command.
const Command& FindCommand(const QueueEntry& entry);

}  // namespace quillon::runner
