/*
 * Keeps the current command at place 0 and up to 14 waiting ones behind it, three bytes each, with
 * command 0 marking the end.
 */
#include "handover/queue.h"

namespace quillon {

std::string QueueEntry::number_text() const {
  return std::to_string(command) + (option == 0 ? "" : "." + std::to_string(option));
}

std::string QueueEntry::screen_number() const {
  return " " + std::to_string(menu) + "." + number_text() + " ";
}

std::vector<QueueEntry> Queue::waiting() const {
  std::vector<QueueEntry> entries;
  for (int place = 1; place <= kMostWaiting && Entry(place).command != 0; ++place) {
    entries.push_back(Entry(place));
  }
  return entries;
}

// Places beyond the given entries are emptied, and entries beyond the fourteenth are dropped.
void Queue::set_waiting(std::span<const QueueEntry> entries) {
  for (int i = 0; i < kMostWaiting; ++i) {
    SetEntry(i + 1, i < std::ssize(entries) ? entries[i] : QueueEntry{});
  }
}

void Queue::PopQueueInPlace() {
  // Goes upward so that each entry is read before it is overwritten. A merge mark set at place 3
  // thus arrives at place 2, where it is looked for.
  for (int place = 0; place < kMostWaiting; ++place) SetEntry(place, Entry(place + 1));
  SetEntry(kMostWaiting, {});
}

void Queue::Clear() {
  set_current({});
  Drop();
}

QueueEntry Queue::Entry(int place) const {
  const Region entry = bytes_.From(place * kEntrySize);
  return {entry.Byte(0), entry.Byte(1), entry.Byte(2)};
}

void Queue::SetEntry(int place, const QueueEntry& entry) {
  Region bytes = bytes_.From(place * kEntrySize);
  bytes.SetByte(0, entry.menu);
  bytes.SetByte(1, entry.command);
  bytes.SetByte(2, entry.option);
}

}  // namespace quillon
