#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/file_path.h"
#include "platform/local_time.h"

namespace quillon {

struct FileInfo {
  std::string name;
  std::size_t size = 0;
  LocalTime modified;
};

struct DiskSpace {
  std::uint64_t free_bytes = 0;
  std::uint64_t total_bytes = 0;
};

// Equal for two drive letters that lead to the same disk.
struct DiskId {
  std::uint64_t device = 0;
  std::uint64_t folder = 0;

  auto operator<=>(const DiskId&) const = default;
};

// Keeps other sessions off a disk until it is destroyed or its session dies.
class DiskLock {
 public:
  virtual ~DiskLock() = default;
};

// A lock file that this session created. Destroying the object leaves the file.
class LockFile {
 public:
  virtual ~LockFile() = default;

  // False once the file has been deleted, even if another has taken its name.
  virtual bool IsInPlace() const noexcept = 0;
};

// All that the operating system does to files. Failures are thrown as Error; a write that fails
// may have been done in part. A power cut may take any part of what has not been synced.
class Storage {
 public:
  virtual ~Storage() = default;

  // Nothing when there is no disk in the drive; every other call then throws error 71.
  virtual std::optional<DiskId> Disk(char drive) = 0;

  // Waits until no one holds the disk, which the caller must not hold already.
  virtual std::unique_ptr<DiskLock> Lock(char drive) = 0;

  // The files that have 8.3 names, in capitals and in no order.
  virtual std::vector<FileInfo> List(char drive) = 0;
  virtual DiskSpace Space(char drive) = 0;

  // Nothing when there is no such file. A read stops at the end of the file.
  virtual std::optional<std::size_t> Size(const FilePath& path) = 0;
  virtual std::optional<std::string> ReadAt(const FilePath& path, std::size_t offset,
                                            std::size_t length) = 0;
  std::optional<std::string> Read(const FilePath& path) { return ReadAt(path, 0, SIZE_MAX); }

  // Throws error 70 if the disk or the file is write-protected, as the four calls below do.
  virtual void CheckWritable(const FilePath& path) = 0;

  // Creates a missing file.
  virtual void Write(const FilePath& path, std::size_t offset, std::string_view bytes) = 0;

  // The file must exist, and have at least `size` bytes.
  virtual void Truncate(const FilePath& path, std::size_t size) = 0;

  // Does nothing when there is no such file.
  virtual void Remove(const FilePath& path) = 0;

  // Creates an empty file. Null if the name is taken.
  virtual std::unique_ptr<LockFile> CreateLockFile(const FilePath& path) = 0;

  // Waits until the disk has the bytes and the size of the file, which must exist.
  virtual void Sync(const FilePath& path) = 0;

  // Waits until the disk knows which files have been created and removed.
  virtual void SyncNames(char drive) = 0;
};

// "C:"
std::string DriveText(char drive);

// The error that `number` stands for, in plain words, about a file or a drive.
Error StorageError(ErrorNumber number, const std::string& subject);

}  // namespace quillon
