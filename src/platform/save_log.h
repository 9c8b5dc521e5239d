// How a save is made whole or absent.
//
// A commit holds the lock of every disk it changes, and so does every read, so a log that is found
// under the lock belongs to no living session. Each step is synced before the next begins:
//
//  1. Every disk gets a log, kOpen, with the old sizes and the bytes about to be overwritten.
//  2. Files are created, overwritten and lengthened in place. Whatever needs room happens here.
//  3. The logs after the first become kInDoubt.
//  4. The first log becomes kCommitted. From this moment the save has happened.
//  5. The other logs become kCommitted.
//  6. Files are shortened and deleted. This waits until now so that no log need hold their bytes.
//  7. The logs are removed, the first one last.
//
// Whoever finds a log settles it: by steps 4 to 7 if it is committed, and otherwise by putting the
// old bytes and sizes back. Both can be interrupted and repeated. A log in doubt follows the first
// log, so neither of the two is settled while the other's disk is out of its drive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_edit.h"
#include "platform/storage.h"

namespace quillon {

struct LoggedFile {
  std::string name;
  std::optional<std::size_t> old_size;  // nothing for a file that the save creates
  std::optional<std::size_t> new_size;  // nothing for one that it deletes
  std::vector<Patch> old_bytes;
};

// One disk's share of a save.
struct SaveLog {
  enum class State : char { kOpen = 'O', kInDoubt = 'D', kCommitted = 'C' };

  char drive() const { return drives[position]; }

  State state = State::kOpen;
  std::uint64_t save_id = 0;
  std::string drives;        // all that have a log of this save
  std::size_t position = 0;  // of this log among them
  std::vector<LoggedFile> files;
};

FilePath LogPath(char drive);

// These three return when the disk has the change.
void WriteLog(Storage& storage, const SaveLog& log);
void MarkLog(Storage& storage, SaveLog& log, SaveLog::State state);
void RemoveLog(Storage& storage, char drive);

// Nothing if the drive has no log, or one that was never written to its end.
std::optional<SaveLog> ReadLog(Storage& storage, char drive);

}  // namespace quillon
