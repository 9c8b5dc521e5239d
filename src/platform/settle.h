// Bringing a save that has logs to its end. The protocol is stated in save_log.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/save_log.h"
#include "platform/storage.h"

namespace quillon {

using DiskLocks = std::vector<std::unique_ptr<DiskLock>>;

// Locks the disks in `drives`, and settles any save that was left unfinished on them. Throws
// error 71 if that needs a disk which is not in its drive.
[[nodiscard]] DiskLocks LockSettled(Storage& storage, const std::string& drives);

// Finishes or undoes the save whose log is on `drive`, if any. The caller holds all its disks.
void Settle(Storage& storage, char drive);

// Steps 5 to 7. The first of the logs is committed already.
void FinishSave(Storage& storage, std::vector<SaveLog>& logs);

}  // namespace quillon
