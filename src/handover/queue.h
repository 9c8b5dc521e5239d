#pragma once

#include <span>
#include <string>
#include <vector>

#include "handover/region.h"

namespace quillon {

// Command 25.3 of menu 1 is {1, 25, 3}. Command 0 is no entry.
struct QueueEntry {
  int menu = 0;
  int command = 0;
  int option = 0;

  // "25.3", or "11" without an option.
  std::string number_text() const;

  // " 1.25.3 "
  std::string screen_number() const;

  bool operator==(const QueueEntry&) const = default;
};

// The option that runs a whole family of reports.
inline constexpr int kAllOptions = 99;

// The menus and the commands that more than one program tells apart.
inline constexpr int kPostingMenu = 2;
inline constexpr int kMaintenanceMenu = 3;
inline constexpr int kEndOfPeriodCommand = 41;
inline constexpr int kEndOfYearCommand = 42;
inline constexpr int kCreateCompanyCommand = 71;
inline constexpr int kEditAccountsCommand = 72;
inline constexpr int kChangeCompanyCodeCommand = 74;

// The command being run and those that wait behind it.
class Queue {
 public:
  static constexpr int kMostWaiting = 14;

  explicit Queue(Region bytes) : bytes_(bytes) {}

  QueueEntry current() const { return Entry(0); }
  void set_current(const QueueEntry& entry) { SetEntry(0, entry); }

  QueueEntry next() const { return Entry(1); }
  std::vector<QueueEntry> waiting() const;
  void set_waiting(std::span<const QueueEntry> entries);

  // The next entry becomes the current one.
  void PopQueueInPlace();

  // Nothing is run after the current command.
  void Drop() { set_waiting({}); }

  // The same, and the current command is forgotten too.
  void Clear();

  // Convert data disk leaves a mark behind the end of the queue. The runner finds it once it has
  // taken the next entry, and then merges the index blocks before it returns to the menu.
  void MarkForIndexMerge() { SetEntry(3, {.command = kMergeMark}); }
  bool is_marked_for_index_merge() const { return Entry(2).command == kMergeMark; }

 private:
  static constexpr int kEntrySize = 3;
  static constexpr int kMergeMark = 99;

  QueueEntry Entry(int place) const;
  void SetEntry(int place, const QueueEntry& entry);

  Region bytes_;
};

}  // namespace quillon
