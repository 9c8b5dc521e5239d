/*
 * Maps a drive letter to a folder under one home directory and carries out the storage calls there
 * with POSIX system calls. The path is built anew for each call, so a folder or link that is
 * swapped between calls takes effect at the next one. No descriptor is kept in HostStorage itself;
 * the objects from Lock and CreateLockFile hold their own. A write is sure to be on the disk after
 * Sync for a file's bytes and SyncNames for the folder's entries, so a caller that depends on an
 * order must sync between its steps.
 */
#include "platform/host_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

#include "platform/host_clock.h"
#include "platform/host_file.h"

namespace quillon {
namespace {

// An exclusive flock on the drive's folder, which waits until other holders let go. The kernel
// ties it to this one opening of the folder, so it lasts while folder_ is open, and a second lock
// on the same folder waits even within one process. Two drive letters may link to one folder;
// their locks collide too, and equal DiskIds reveal it.
class HostDiskLock : public DiskLock {
 public:
  HostDiskLock(Descriptor folder, const std::string& subject) : folder_(std::move(folder)) {
    SystemCall(subject, [&] { return flock(folder_.number(), LOCK_EX); });
  }

 private:
  Descriptor folder_;
};

// Keeps the file open, so that no later file can be given its inode number.
class HostLockFile : public LockFile {
 public:
  explicit HostLockFile(const HostFile& file) : file_(file.Create()), path_(file.host_path()) {}

  // False once the name is gone or leads to another file. The lstat keeps a link from passing for
  // the file, even one that points to it.
  bool IsInPlace() const noexcept override {
    struct stat created;
    struct stat named;
    return fstat(file_.number(), &created) == 0 && lstat(path_.c_str(), &named) == 0 &&
           created.st_dev == named.st_dev && created.st_ino == named.st_ino;
  }

 private:
  Descriptor file_;
  std::filesystem::path path_;
};

}  // namespace

HostStorage::HostStorage(std::filesystem::path home) : home_(std::move(home)) {}

std::optional<DiskId> HostStorage::Disk(char drive) {
  struct stat status;
  // Follows a link, so the DiskId is that of the folder behind it and changes when the link is
  // turned to another.
  if (stat(Folder(drive).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return DiskId{status.st_dev, status.st_ino};
}

std::unique_ptr<DiskLock> HostStorage::Lock(char drive) {
  const std::string subject = DriveText(drive);
  return std::make_unique<HostDiskLock>(OpenFolder(Folder(drive), subject), subject);
}

std::vector<FileInfo> HostStorage::List(char drive) {
  if (!Disk(drive)) throw StorageError(ErrorNumber::kNotReady, DriveText(drive));
  std::vector<FileInfo> files;
  for (const auto& [name, host_path] : FilesIn(Folder(drive), drive)) {
    struct stat status;
    // The file may have been deleted since the names were gathered; the rest of the list still
    // counts.
    if (lstat(host_path.c_str(), &status) != 0) continue;
    files.push_back({name, static_cast<std::size_t>(status.st_size), LocalTimeOf(status.st_mtime)});
  }
  return files;
}

DiskSpace HostStorage::Space(char drive) {
  const Descriptor folder = OpenFolder(Folder(drive), DriveText(drive));
  struct statvfs status;
  SystemCall(DriveText(drive), [&] { return fstatvfs(folder.number(), &status); });
  // Both block counts are in units of f_frsize, not f_bsize. The 64-bit type keeps the products
  // from overflowing where the counts are narrower.
  const std::uint64_t block_size = status.f_frsize;
  return {status.f_bavail * block_size, status.f_blocks * block_size};
}

std::optional<std::size_t> HostStorage::Size(const FilePath& path) {
  return HostFile(Folder(path.drive()), path).size();
}

std::optional<std::string> HostStorage::ReadAt(const FilePath& path, std::size_t offset,
                                               std::size_t length) {
  const HostFile file(Folder(path.drive()), path);
  if (!file.size()) return std::nullopt;
  const Descriptor opened = file.Open(O_RDONLY);
  // The inner min keeps the unsigned subtraction from wrapping. In a file of 10 bytes, offset 8
  // and length 5 give 2 bytes; offset 12 is taken as 10 and gives an empty string, which differs
  // from the nullopt of a missing file.
  std::string bytes(std::min(length, *file.size() - std::min(offset, *file.size())), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = SystemCall(path.text(), [&] {
      return pread(opened.number(), &bytes[done], bytes.size() - done, offset + done);
    });
    // The file was shortened after its size was taken. Cutting the result to what was read also
    // ends the loop.
    if (count == 0) bytes.resize(done);
    done += count;
  }
  return bytes;
}

void HostStorage::CheckWritable(const FilePath& path) {
  HostFile(Folder(path.drive()), path).CheckWritable();
}

void HostStorage::Write(const FilePath& path, std::size_t offset, std::string_view bytes) {
  const HostFile file(Folder(path.drive()), path);
  // Opening the file is no test of this for root, whose open succeeds in spite of missing write
  // bits.
  file.CheckWritable();
  // An existing file is opened without O_TRUNC, so bytes outside the written range stay. MarkLog
  // depends on that when it rewrites one byte. Empty `bytes` still create a missing file.
  const Descriptor opened = file.size() ? file.Open(O_WRONLY) : file.Create();
  for (std::size_t done = 0; done < bytes.size();) {
    done += SystemCall(path.text(), [&] {
      return pwrite(opened.number(), &bytes[done], bytes.size() - done, offset + done);
    });
  }
}

void HostStorage::Truncate(const FilePath& path, std::size_t size) {
  const HostFile file(Folder(path.drive()), path);
  file.CheckWritable();
  const Descriptor opened = file.Open(O_WRONLY);
  // Works both ways: a size beyond the end lengthens the file with zero bytes.
  SystemCall(path.text(), [&] { return ftruncate(opened.number(), size); });
}

void HostStorage::Remove(const FilePath& path) {
  const HostFile file(Folder(path.drive()), path);
  // A missing file counts as removed, so an interrupted removal can be repeated.
  if (!file.size()) return;
  file.CheckWritable();
  SystemCall(path.text(), [&] { return unlink(file.host_path().c_str()); });
}

std::unique_ptr<LockFile> HostStorage::CreateLockFile(const FilePath& path) {
  try {
    return std::make_unique<HostLockFile>(HostFile(Folder(path.drive()), path));
  } catch (const Error& error) {
    // Null means that the name was taken already; other errors go on to the caller.
    if (error.number() != ErrorNumber::kFileExists) throw;
    return nullptr;
  }
}

void HostStorage::Sync(const FilePath& path) {
  // Reading rights are enough, since a sync flushes the file's data no matter which descriptor
  // wrote it.
  const Descriptor opened = HostFile(Folder(path.drive()), path).Open(O_RDONLY);
  SystemCall(path.text(), [&] { return fdatasync(opened.number()); });
}

void HostStorage::SyncNames(char drive) {
  const Descriptor folder = OpenFolder(Folder(drive), DriveText(drive));
  // EINVAL is the answer of a file system that has no way to sync a folder.
  SystemCall(DriveText(drive),
             [&] { return fsync(folder.number()) == 0 || errno == EINVAL ? 0 : -1; });
}

std::filesystem::path HostStorage::Folder(char drive) const { return home_ / std::string{drive}; }

}  // namespace quillon
