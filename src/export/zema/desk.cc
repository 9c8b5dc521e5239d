/*
 * Takes lock files for the reformatter, reporting failure as LockBusy; without a network the lock
 * is null.
 */
#include "export/zema/desk.h"

#include "platform/error.h"

namespace quillon::zema {

Lock Desk::TakeLock(const FilePath& path) const {
  if (!network) return nullptr;
  try {
    if (!drives.TakeLock(path)) throw LockBusy("");
  } catch (const Error& error) {
    throw LockBusy(error.what());
  }
  return std::make_unique<LockRelease>(drives, path);
}

}  // namespace quillon::zema
