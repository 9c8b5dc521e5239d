#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/file_path.h"
#include "platform/local_time.h"
#include "platform/storage.h"
#include "support/simulated_disk.h"

namespace quillon {

// Thrown by every operation from a power cut or a kill on. Like SessionEnded, it passes every
// handler of the programs.
struct PowerCut {};

// Disks in memory, which know what has been synced. It starts with an empty disk in drive C.
// Several Drives may share it, as several sessions share a machine.
class SimulatedStorage : public Storage {
 public:
  using Files = std::map<std::string, std::string>;  // by name, without the drive

  SimulatedStorage();

  // What a test does from outside; it counts as no operation and never fails.
  void Insert(char drive, Files files = {});  // takes the place of any disk in the drive
  Files Eject(char drive);
  Files files(char drive) const;
  bool Has(std::string_view path) const;  // "C:NAME.EXT"
  std::string Get(std::string_view path) const;
  void Put(std::string_view path, std::string_view bytes, LocalTime modified = {});
  void Erase(std::string_view path);

  void SetWriteProtected(char drive, bool write_protected);

  // The disk takes only this many bytes more; nothing means no limit.
  void SetFreeBytes(char drive, std::optional<std::uint64_t> free_bytes);

  // The operations so far that change or sync a disk.
  int operations() const;

  // The nth such operation from now, counted from 1, fails once; or the power goes just before it.
  void FailAt(int nth, ErrorNumber number = ErrorNumber::kDiskFull);
  void CutPowerAt(int nth);

  // Whether the last fault that was set has struck.
  bool fault_struck() const;

  // Starts the machine again, with no session alive. After a power cut what was not synced is
  // lost, all of it or a part chosen by `seed`; after a kill it is kept.
  enum class Unsynced { kLost, kPartlyLost, kKept };
  void Restart(Unsynced unsynced, unsigned seed = 0);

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
  class SimulatedLockFile;

  struct Fault {
    int operation = 0;
    std::optional<ErrorNumber> error;  // nothing for a power cut
  };

  SimulatedDisk& DiskIn(char drive);
  SimulatedDisk& DiskOf(const FilePath& path);
  void CountOperation(const std::string& subject);

  std::map<char, SimulatedDisk> disks_;
  int operations_ = 0;
  Fault fault_;
  bool fault_struck_ = false;
  bool powered_ = true;
  int restarts_ = 0;
};

}  // namespace quillon
