#include "frame/dos_services.h"

#include <algorithm>
#include <functional>

#include "encoding/date.h"
#include "encoding/number_text.h"
#include "platform/error.h"

namespace quillon {
namespace {

DosResult Attempt(const std::function<DosResult()>& service) {
  try {
    return service();
  } catch (const Error& error) {
    if (error.number() == ErrorNumber::kFileNotFound) return DosResult::kFileNotFound;
    return error.number() == ErrorNumber::kNotReady ? DosResult::kNotReady
                                                    : DosResult::kAccessDenied;
  }
}

FoundFile Describe(const FileInfo& file) {
  const LocalTime& at = file.modified;
  return {.name = file.name,
          .date = Date(at.month, at.day, at.year).text(),
          .time = ZeroPadded(at.hour, 2) + ":" + ZeroPadded(at.minute, 2) + ":" +
                  ZeroPadded(at.second - at.second % 2, 2)};
}

}  // namespace

std::optional<DiskClusters> DiskFree(Drives& drives, char drive) {
  std::optional<DiskSpace> space;
  Attempt([&] {
    space = drives.Space(drive);
    return DosResult::kOk;
  });
  if (!space) return std::nullopt;
  const auto clusters = [](std::uint64_t bytes) {
    return static_cast<int>(std::min<std::uint64_t>(bytes / DiskClusters().cluster_size(), 65535));
  };
  return DiskClusters{.free = clusters(space->free_bytes), .total = clusters(space->total_bytes)};
}

std::vector<FoundFile> FindFile(Drives& drives, char drive, std::string_view pattern) {
  std::vector<FoundFile> found;
  Attempt([&] {
    for (const FileInfo& file : drives.Find(drive, pattern)) found.push_back(Describe(file));
    return DosResult::kOk;
  });
  return found;
}

DosResult DosDelete(Drives& drives, const FilePath& path) {
  return Attempt([&] { return drives.Delete(path) ? DosResult::kOk : DosResult::kFileNotFound; });
}

DosResult DosFile::DosCreate(const FilePath& path) {
  return Attempt([&] {
    drives_.Write(path, "");
    return DosOpen(path);
  });
}

DosResult DosFile::DosCreateNew(const FilePath& path) {
  return Attempt([&] { return drives_.CreateNew(path) ? DosOpen(path) : DosResult::kFileExists; });
}

DosResult DosFile::DosOpenMode(const FilePath& path, Access access) {
  return Attempt([&] {
    if (!drives_.Exists(path)) return DosResult::kFileNotFound;
    handle_ = Handle{path, access};
    return DosResult::kOk;
  });
}

DosResult DosFile::DosSeek(std::size_t position) {
  if (!handle_) return DosResult::kInvalidHandle;
  handle_->position = position;
  return DosResult::kOk;
}

DosResult DosFile::DosClose() {
  if (!handle_) return DosResult::kInvalidHandle;
  handle_.reset();
  return DosResult::kOk;
}

std::string DosFile::DosRead(std::size_t count) {
  std::string bytes;
  if (!handle_ || handle_->access == Access::kWrite) return bytes;
  Attempt([&] {
    const std::string file = drives_.Read(handle_->path);
    bytes = file.substr(std::min(handle_->position, file.size()), count);
    return DosSeek(handle_->position + bytes.size());
  });
  return bytes;
}

std::size_t DosFile::DosWrite(std::string_view bytes) {
  if (!handle_ || handle_->access == Access::kRead) return 0;
  const DosResult result = Attempt([&] {
    drives_.WriteAt(handle_->path, handle_->position, bytes);
    return DosSeek(handle_->position + bytes.size());
  });
  return result == DosResult::kOk ? bytes.size() : 0;
}

}  // namespace quillon
