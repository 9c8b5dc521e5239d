// What the listings, the analyses, the statements and the schedules have in common at their start.
#pragma once

#include <string>
#include <vector>

#include "company/status.h"
#include "frame/console.h"
#include "handover/queue.h"

namespace quillon {

// The options that `entry` asks for, of a family numbered from 1 to `last`: its own, or all.
// Throws an error for an option outside the family.
std::vector<int> OptionsOf(const QueueEntry& entry, int last);

// Offers the operator's keys and readies the screen for a report's lines.
void PrepareScreenForReport(Console& console);

// A report's title, which warns of entries made since the last posting.
std::string MarkedIfUnposted(const std::string& title, const Status& status);

}  // namespace quillon
