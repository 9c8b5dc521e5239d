#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"
#include "frame/system_config.h"

namespace quillon::edition_menu {

// What the menu's screens share while it runs.
struct Menu {
  Frame& frame;
  Console& console;
  const SystemConfig config;

  // In its stored form, and no longer than it was typed.
  std::string password;

  // It reaches the session area only when it is run.
  std::vector<QueueEntry> queue;

  bool queue_is_full() const { return std::ssize(queue) >= Queue::kMostWaiting; }
  int column(int from_centre) const { return console.half_width() + from_centre; }
};

// Each clears the screen, shows its heading and leaves the normal colour in force.
void ShowSubScreenHeader(Menu& menu);
void ShowCompanyHeader(Menu& menu);
void ShowCommandHeader(Menu& menu, const QueueEntry& command, std::string_view title);

}  // namespace quillon::edition_menu
