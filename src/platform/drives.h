#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_edit.h"
#include "platform/file_path.h"
#include "platform/storage.h"

namespace quillon {

// One session's view of the drives A to Z. Failures are thrown as Error, with the file named:
// 53 not found, 58 exists, 61 full, 70 write-protected, 71 no disk in the drive.
//
// A change made while a Save is open takes effect with that save, and reads see it meanwhile. A
// change made outside a save is a save of its own. A save that a dead session left unfinished is
// settled before anything is read from its drive.
class Drives {
 public:
  explicit Drives(Storage& storage);
  Drives(const Drives&) = delete;
  Drives& operator=(const Drives&) = delete;

  // Releases the locks that the session still holds.
  ~Drives();

  bool IsReady(char drive);
  bool Exists(const FilePath& path);
  std::string Read(const FilePath& path);

  // The files that match `pattern`, in which ? and * are wildcards, in order of name.
  std::vector<FileInfo> Find(char drive, std::string_view pattern);

  // Nothing when there is no disk in the drive.
  std::optional<DiskSpace> Space(char drive);

  // Creates the file, or replaces all that it holds.
  void Write(const FilePath& path, std::string_view bytes);

  // Both create a missing file. A gap before `offset` is filled with zero bytes.
  void WriteAt(const FilePath& path, std::size_t offset, std::string_view bytes);
  void Append(const FilePath& path, std::string_view bytes);

  // Within one drive. Throws error 58 if `to` exists.
  void Rename(const FilePath& from, const FilePath& to);

  // Returns whether there was such a file.
  bool Delete(const FilePath& path);

  // What follows takes effect at once and is never part of a save.

  // For the report file. Creates a missing file, and does not wait for the disk.
  void AppendUnsaved(const FilePath& path, std::string_view bytes);

  // Proves that the disk takes a file of `size` bytes, by writing one and deleting it. `path`
  // gives the drive and the name for errors; a file of that name is left alone.
  void Probe(const FilePath& path, std::size_t size);

  // Creates an empty lock file; false if it exists. Of two sessions that try, only one succeeds.
  bool TakeLock(const FilePath& path);
  bool HoldsLock(const FilePath& path) const;

  // Deletes the lock file if it is the one that this session created. Never throws.
  void ReleaseLock(const FilePath& path);

  // Creates an empty file that stays; false if the name is taken. Of two sessions that try, only
  // one succeeds.
  bool CreateNew(const FilePath& path);

 private:
  friend class Save;

  std::optional<std::string> Contents(const FilePath& path);
  void ShowUnsaved(char drive, std::vector<FileInfo>& files);
  void Change(const FilePath& path, FileEdit edit);

  Storage& storage_;
  std::optional<FileEdits> unsaved_;  // while a save is open
  std::map<FilePath, std::unique_ptr<LockFile>> locks_;
};

}  // namespace quillon
