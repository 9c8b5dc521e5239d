/*
 * Brings a save that was cut short to one of two ends: undone from the old bytes in its logs, or
 * finished by cutting files down to their new sizes. LockSettled locks the disks and calls Settle
 * for the logs on them; Settle gathers the logs of that save, and the state of the first one left
 * decides between UndoSave and FinishSave. Both mark the logs before they change files and remove
 * the logs last, so that an interrupted run can be repeated.
 */
#include "platform/settle.h"

#include <algorithm>
#include <map>
#include <set>

namespace quillon {
namespace {

using State = SaveLog::State;

// Cuts the file down to `size`, or deletes it if there is no size.
void CutDown(Storage& storage, const FilePath& path, std::optional<std::size_t> size) {
  if (!size) return storage.Remove(path);
  const std::optional<std::size_t> present_size = storage.Size(path);
  if (!present_size) return;
  if (*present_size > *size) storage.Truncate(path, *size);
  // Runs even when the size was already right, since UndoSave relies on it to get PutBack's bytes
  // onto the disk.
  storage.Sync(path);
}

// Writes only what differs, so the write that failed is not tried again, and never lengthens the
// file, whatever the log says.
void PutBack(Storage& storage, const FilePath& path, const std::vector<Patch>& old_bytes) {
  const std::string present = storage.Read(path).value_or("");
  for (const Patch& patch : old_bytes) {
    // A missing file reads as empty and is skipped here, where Write would create it. A patch
    // across the end is cut: with 10 bytes present, 5 bytes at offset 8 become 2.
    if (patch.offset >= present.size()) continue;
    const std::string bytes = patch.bytes.substr(0, present.size() - patch.offset);
    if (present.compare(patch.offset, bytes.size(), bytes) != 0) {
      storage.Write(path, patch.offset, bytes);
    }
  }
}

void RemoveLogs(Storage& storage, const std::vector<SaveLog>& logs) {
  // Goes from last to first, so that the log that decides outlives the others.
  for (auto log = logs.rbegin(); log != logs.rend(); ++log) RemoveLog(storage, log->drive());
}

void UndoSave(Storage& storage, std::vector<SaveLog>& logs) {
  for (SaveLog& log : logs) MarkLog(storage, log, State::kOpen);
  for (const SaveLog& log : logs) {
    for (const LoggedFile& file : log.files) {
      const FilePath path(log.drive(), file.name);
      PutBack(storage, path, file.old_bytes);
      CutDown(storage, path, file.old_size);
    }
    storage.SyncNames(log.drive());
  }
  RemoveLogs(storage, logs);
}

Error WaitsForDisk(const SaveLog& log, char drive) {
  return Error(ErrorNumber::kNotReady, LogPath(log.drive()).text() +
                                           " is an unfinished save that needs the disk of drive " +
                                           DriveText(drive));
}

// The logs of the same save that are left, in their order.
std::vector<SaveLog> GatherLogs(Storage& storage, const SaveLog& found) {
  std::vector<SaveLog> logs;
  for (std::size_t position = 0; position < found.drives.size(); ++position) {
    const char drive = found.drives[position];
    if (!storage.Disk(drive)) {
      // Once the first log is in hand, each disk after it must be there too. Without the first, a
      // later log can still decide alone, unless its state is in doubt.
      if (!logs.empty() && logs.front().position == 0) throw WaitsForDisk(found, drive);
      continue;
    }
    std::optional<SaveLog> log = ReadLog(storage, drive);
    if (log && log->save_id == found.save_id && log->position == position) {
      logs.push_back(std::move(*log));
    }
  }
  if (logs.empty() || logs.front().state == State::kInDoubt) {
    throw WaitsForDisk(found, found.drives.front());
  }
  return logs;
}

// Every session takes its locks in the same order, so that no two wait for each other.
DiskLocks LockDisks(Storage& storage, const std::set<char>& drives) {
  std::map<DiskId, char> disks;
  for (const char drive : drives) {
    // Two letters for one disk make one entry, as a second lock would wait for this session
    // itself.
    if (const std::optional<DiskId> disk = storage.Disk(drive)) disks.emplace(*disk, drive);
  }
  DiskLocks locks;
  for (const auto& [disk, drive] : disks) locks.push_back(storage.Lock(drive));
  return locks;
}

}  // namespace

DiskLocks LockSettled(Storage& storage, const std::string& drives) {
  std::set<char> needed(drives.begin(), drives.end());
  while (true) {
    DiskLocks locks = LockDisks(storage, needed);
    const std::size_t locked = needed.size();
    for (const char drive : drives) {
      if (!storage.Disk(drive) || !storage.Size(LogPath(drive))) continue;
      if (const std::optional<SaveLog> log = ReadLog(storage, drive)) {
        // With "A" asked for and a log that lists A and C, needed grows from 1 to 2. Nothing more
        // is settled in this pass; its locks are released and the next pass takes both.
        needed.insert(log->drives.begin(), log->drives.end());
      }
      if (needed.size() == locked) Settle(storage, drive);
    }
    if (needed.size() == locked) return locks;
  }
}

void Settle(Storage& storage, char drive) {
  const std::optional<SaveLog> found = ReadLog(storage, drive);
  if (!found) return RemoveLog(storage, drive);
  std::vector<SaveLog> logs = GatherLogs(storage, *found);
  if (logs.front().state != State::kCommitted) return UndoSave(storage, logs);
  MarkLog(storage, logs.front(), State::kCommitted);
  FinishSave(storage, logs);
}

void FinishSave(Storage& storage, std::vector<SaveLog>& logs) {
  for (std::size_t i = 1; i < logs.size(); ++i) MarkLog(storage, logs[i], State::kCommitted);
  for (const SaveLog& log : logs) {
    for (const LoggedFile& file : log.files) {
      // An absent size compares as less than any size, so a file that the save deletes qualifies
      // too.
      if (file.new_size < file.old_size) {
        CutDown(storage, FilePath(log.drive(), file.name), file.new_size);
      }
    }
    if (std::ranges::any_of(log.files, [](const LoggedFile& file) { return !file.new_size; })) {
      storage.SyncNames(log.drive());
    }
  }
  RemoveLogs(storage, logs);
}

}  // namespace quillon
