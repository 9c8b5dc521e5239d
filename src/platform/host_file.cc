/*
 * Finds, checks and opens the host files behind names on a drive, and turns failed system calls
 * into numbered errors. A HostFile looks up its name once, on construction; its size, its write
 * check and Create all go by that result. Later changes on the host show up only when a system
 * call fails.
 */
#include "platform/host_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
// The process's umask takes away from these permissions.
constexpr mode_t kNewFileMode = 0666;

// Gives nothing for a missing name, and also for a folder or a symbolic link, since lstat does not
// follow links.
std::optional<struct stat> RegularFileStatus(const fs::path& path, const std::string& subject) {
  struct stat status;
  const bool found = lstat(path.c_str(), &status) == 0;
  if (!found && errno != ENOENT) throw HostError(errno, subject);
  return found && S_ISREG(status.st_mode) ? std::optional(status) : std::nullopt;
}

}  // namespace

Error HostError(int host_error, const std::string& subject) {
  switch (host_error) {
    case ENOENT: return StorageError(ErrorNumber::kFileNotFound, subject);
    case EEXIST: return StorageError(ErrorNumber::kFileExists, subject);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return StorageError(ErrorNumber::kDiskFull, subject);
    case EACCES:
    case EPERM:
    case EROFS: return StorageError(ErrorNumber::kWriteProtected, subject);
    case ENODEV:
    case ENOMEDIUM:
    case ENXIO:
    case ESTALE: return StorageError(ErrorNumber::kNotReady, subject);
    default:
      return Error(ErrorNumber::kDeviceError,
                   subject + " cannot be used: " + std::generic_category().message(host_error));
  }
}

Descriptor::~Descriptor() {
  // A descriptor that was moved from holds -1 and closes nothing.
  if (number_ >= 0) close(number_);
}

Descriptor OpenFolder(const fs::path& folder, const std::string& subject) {
  // A folder that cannot be examined counts as not ready, the same as a missing one.
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) throw StorageError(ErrorNumber::kNotReady, subject);
  return Descriptor(SystemCall(
      subject, [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

std::map<std::string, fs::path> FilesIn(const fs::path& folder, char drive) {
  std::map<std::string, fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    std::error_code gone;
    // is_regular_file follows links, so links are ruled out first. A file that vanishes during the
    // scan is skipped.
    if (!FilePath::IsValidName(name) || entry->is_symlink(gone) || !entry->is_regular_file(gone)) {
      continue;
    }
    fs::path& known = files[FilePath(drive, name).name()];
    // A new entry starts with an empty path. Of report.txt and REPORT.TXT the latter stays, as R
    // sorts before r.
    if (known.empty() || entry->path() < known) known = entry->path();
  }
  if (error) throw HostError(error.value(), DriveText(drive));
  return files;
}

HostFile::HostFile(const fs::path& folder, const FilePath& path)
    : subject_(path.text()), host_path_(folder / path.name()) {
  struct stat folder_status;
  if (stat(folder.c_str(), &folder_status) != 0 || !S_ISDIR(folder_status.st_mode)) {
    // Checked before the file, so that a missing folder is reported as a drive not ready and not
    // as a missing file.
    throw StorageError(ErrorNumber::kNotReady, subject_);
  }
  folder_mode_ = folder_status.st_mode;
  status_ = RegularFileStatus(host_path_, subject_);
  if (status_) return;
  // The folder is scanned only if the name in capitals is no regular file. If the scan finds
  // nothing either, the path in capitals stays, for Create to use.
  if (const auto other_case = FilesIn(folder, path.drive()).extract(path.name())) {
    host_path_ = other_case.mapped();
    status_ = RegularFileStatus(host_path_, subject_);
  }
}

std::optional<std::size_t> HostFile::size() const {
  return status_ ? std::optional<std::size_t>(status_->st_size) : std::nullopt;
}

void HostFile::CheckWritable() const {
  // The mode bits are tested apart from access(), which lets root write even where no write bit is
  // set.
  if (!(folder_mode_ & kWriteBits) || (status_ && !(status_->st_mode & kWriteBits))) {
    throw StorageError(ErrorNumber::kWriteProtected, subject_);
  }
  // A file yet to be made needs a folder that can be written to.
  const fs::path target = status_ ? host_path_ : host_path_.parent_path();
  SystemCall(subject_, [&] { return access(target.c_str(), W_OK); });
}

Descriptor HostFile::Open(int flags) const {
  return Descriptor(SystemCall(subject_, [&] {
    // With O_NOFOLLOW, a link that has taken the name since the lookup makes the call fail. The
    // mode counts only when a file is created.
    return open(host_path_.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  }));
}

Descriptor HostFile::Create() const {
  if (status_) throw StorageError(ErrorNumber::kFileExists, subject_);
  CheckWritable();
  // O_EXCL also catches what `status_` does not show: a folder or link of that name, or a file
  // made since the lookup. Each fails with EEXIST, which becomes error 58.
  return Open(O_WRONLY | O_CREAT | O_EXCL);
}

}  // namespace quillon
