#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace quillon {

// Drive L is the folder `home`/L, which may be a link. A missing folder is a drive with no disk,
// and a folder or file without write bits is write-protected, for root too. Names match in any
// case and are created in capitals. Only regular files count: a link in the folder is not followed.
class HostStorage : public Storage {
 public:
  explicit HostStorage(std::filesystem::path home);

  std::optional<DiskId> Disk(char drive) override;
  std::unique_ptr<DiskLock> Lock(char drive) override;
  std::vector<FileInfo> List(char drive) override;
  DiskSpace Space(char drive) override;
  std::optional<std::size_t> Size(const FilePath& path) override;
  std::optional<std::string> ReadAt(const FilePath& path, std::size_t offset,
                                    std::size_t length) override;
  void CheckWritable(const FilePath& path) override;
  void Write(const FilePath& path, std::size_t offset, std::string_view bytes) override;
  void Truncate(const FilePath& path, std::size_t size) override;
  void Remove(const FilePath& path) override;
  std::unique_ptr<LockFile> CreateLockFile(const FilePath& path) override;
  void Sync(const FilePath& path) override;
  void SyncNames(char drive) override;

 private:
  std::filesystem::path Folder(char drive) const;

  std::filesystem::path home_;
};

}  // namespace quillon
