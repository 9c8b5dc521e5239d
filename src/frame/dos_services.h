// File services that answer with a result code and never throw.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace quillon {

enum class DosResult {
  kOk = 0,
  kFileNotFound = 2,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNotReady = 21,
  kFileExists = 80,
};

// The counts are 16-bit numbers, so a large disk reports no more than 65,535 clusters.
struct DiskClusters {
  int free = 0;
  int total = 0;
  int bytes_per_sector = 512;
  int sectors_per_cluster = 2;

  int cluster_size() const { return bytes_per_sector * sectors_per_cluster; }
  int free_bytes() const { return free * cluster_size(); }
};

// Nothing for a drive without a disk.
std::optional<DiskClusters> DiskFree(Drives& drives, char drive);

struct FoundFile {
  std::string name;
  std::string date;  // "03/01/86"
  std::string time;  // "14:07:08", in steps of two seconds
};

// All the matches, in order of name; none on a drive without a disk.
std::vector<FoundFile> FindFile(Drives& drives, char drive, std::string_view pattern);

DosResult DosDelete(Drives& drives, const FilePath& path);

// One open file at a time. A create or open that fails leaves the previous file open.
class DosFile {
 public:
  enum class Access { kRead = 0, kWrite = 1, kReadWrite = 2 };

  explicit DosFile(Drives& drives) : drives_(drives) {}

  DosResult DosCreate(const FilePath& path);
  DosResult DosCreateNew(const FilePath& path);
  DosResult DosOpen(const FilePath& path) { return DosOpenMode(path, Access::kReadWrite); }
  DosResult DosOpenMode(const FilePath& path, Access access);
  DosResult DosSeek(std::size_t position);
  DosResult DosClose();

  // Fewer bytes than were asked for mean the end of the file, or a failure.
  std::string DosRead(std::size_t count);
  std::size_t DosWrite(std::string_view bytes);

 private:
  struct Handle {
    FilePath path;
    Access access;
    std::size_t position = 0;
  };

  Drives& drives_;
  std::optional<Handle> handle_;
};

}  // namespace quillon
