/*
 * Keeps disks in memory and lets a test make them fail. The programs' calls reach a disk through a
 * check of the power, and those that change or sync something are counted, so that a planned fault
 * can strike at a chosen one. The test's own calls, such as Put and Get, skip both and work even
 * while the power is off. Restart settles what becomes of unsynced data and turns the power on
 * again.
 */
#include "support/simulated_storage.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace quillon {
namespace {

// What a disk without a limit reports as free.
constexpr std::uint64_t kAmpleBytes = 100'000'000;

FilePath Parse(std::string_view path) { return FilePath::Parse(path, 'C'); }

struct SimulatedDiskLock : DiskLock {
  // The disk holds this token weakly, so destroying the lock is what frees the drive.
  std::shared_ptr<void> token = std::make_shared<bool>();
};

SimulatedFile& ExistingFile(SimulatedDisk& disk, const FilePath& path) {
  if (!disk.names.contains(path.name())) {
    throw StorageError(ErrorNumber::kFileNotFound, path.text());
  }
  return *disk.names.at(path.name());
}

void Resize(SimulatedDisk& disk, SimulatedFile& file, std::size_t size) {
  // Growing from 10 to 16 bytes with 20 free leaves 20 + 10 - 16 = 14. Growth beyond the free
  // bytes would wrap this unsigned number, so Write limits the size beforehand.
  if (disk.free_bytes) *disk.free_bytes = *disk.free_bytes + file.bytes.size() - size;
  file.bytes.resize(size);
}

}  // namespace

class SimulatedStorage::SimulatedLockFile : public LockFile {
 public:
  SimulatedLockFile(const SimulatedStorage& storage, const FilePath& path)
      : storage_(storage), path_(path), restarts_(storage.restarts_), file_(NamedFile()) {}

  // Compares the file objects and not their bytes: a file put under the same name later is another
  // one. A restart ends the claim even if the file survived it.
  bool IsInPlace() const noexcept override {
    return storage_.restarts_ == restarts_ && NamedFile() == file_;
  }

 private:
  std::shared_ptr<SimulatedFile> NamedFile() const {
    // The lookups below throw for a missing drive or name, which must not happen within the
    // noexcept IsInPlace.
    if (!storage_.Has(path_.text())) return nullptr;
    return storage_.disks_.at(path_.drive()).names.at(path_.name());
  }

  const SimulatedStorage& storage_;
  FilePath path_;
  int restarts_;
  std::shared_ptr<SimulatedFile> file_;
};

SimulatedStorage::SimulatedStorage() { Insert('C'); }

void SimulatedStorage::Insert(char drive, Files files) {
  // A disk already in the drive is replaced, along with its limit, write protection and lock.
  disks_[drive] = {};
  for (const auto& [name, bytes] : files) Put(DriveText(drive) + name, bytes);
}

SimulatedStorage::Files SimulatedStorage::Eject(char drive) {
  Files ejected = files(drive);
  disks_.erase(drive);
  return ejected;
}

SimulatedStorage::Files SimulatedStorage::files(char drive) const {
  Files found;
  if (!disks_.contains(drive)) return found;
  for (const auto& [name, file] : disks_.at(drive).names) found[name] = file->bytes;
  return found;
}

bool SimulatedStorage::Has(std::string_view path) const {
  const FilePath parsed = Parse(path);
  return disks_.contains(parsed.drive()) && disks_.at(parsed.drive()).names.contains(parsed.name());
}

std::string SimulatedStorage::Get(std::string_view path) const {
  const FilePath parsed = Parse(path);
  if (!Has(path)) throw StorageError(ErrorNumber::kFileNotFound, parsed.text());
  return disks_.at(parsed.drive()).names.at(parsed.name())->bytes;
}

void SimulatedStorage::Put(std::string_view path, std::string_view bytes, LocalTime modified) {
  const FilePath parsed = Parse(path);
  SimulatedDisk& disk = disks_[parsed.drive()];
  // Both maps share one new file whose bytes count as synced, so it outlasts a power cut
  // unchanged. A lock file replaced in this way is no longer in place.
  disk.names[parsed.name()] = disk.synced_names[parsed.name()] = std::make_shared<SimulatedFile>(
      SimulatedFile{std::string(bytes), std::string(bytes), modified});
}

void SimulatedStorage::Erase(std::string_view path) {
  if (!Has(path)) return;
  const FilePath parsed = Parse(path);
  disks_.at(parsed.drive()).names.erase(parsed.name());
  // Otherwise the name could come back when the power is lost.
  disks_.at(parsed.drive()).synced_names.erase(parsed.name());
}

void SimulatedStorage::SetWriteProtected(char drive, bool write_protected) {
  disks_.at(drive).write_protected = write_protected;
}

void SimulatedStorage::SetFreeBytes(char drive, std::optional<std::uint64_t> free_bytes) {
  disks_.at(drive).free_bytes = free_bytes;
}

int SimulatedStorage::operations() const { return operations_; }

void SimulatedStorage::FailAt(int nth, ErrorNumber number) {
  // Counts from now, so 1 means the next operation. One fault is planned at a time, and a new one
  // replaces it.
  fault_ = {operations_ + nth, number};
  fault_struck_ = false;
}

void SimulatedStorage::CutPowerAt(int nth) {
  // The missing error number is what marks a power cut.
  fault_ = {operations_ + nth, std::nullopt};
  fault_struck_ = false;
}

bool SimulatedStorage::fault_struck() const { return fault_struck_; }

void SimulatedStorage::Restart(Unsynced unsynced, unsigned seed) {
  std::mt19937 random(seed);
  // With kPartlyLost each question is decided by chance, otherwise the answer is no. The disks,
  // names and bytes are visited in a fixed order, so a seed gives the same result again.
  const auto survives = [&] { return unsynced == Unsynced::kPartlyLost && random() % 2 == 0; };
  for (auto& [drive, disk] : disks_) {
    if (unsynced != Unsynced::kKept) disk.LosePower(survives);
    // Frees the drive even if the lock's object from before the restart still exists.
    disk.lock.reset();
  }
  fault_ = {};
  powered_ = true;
  ++restarts_;
}

std::optional<DiskId> SimulatedStorage::Disk(char drive) {
  // DiskIn and DiskOf come through here, so after a power cut their callers fail until Restart.
  if (!powered_) throw PowerCut{};
  if (!disks_.contains(drive)) return std::nullopt;
  return DiskId{.device = static_cast<std::uint64_t>(drive)};
}

std::unique_ptr<DiskLock> SimulatedStorage::Lock(char drive) {
  SimulatedDisk& disk = DiskIn(drive);
  // Waiting would hang the test, so a second lock on a drive is reported as a mistake in the
  // program.
  if (!disk.lock.expired()) {
    throw std::logic_error(DriveText(drive) + " would be waited for forever");
  }
  auto lock = std::make_unique<SimulatedDiskLock>();
  disk.lock = lock->token;
  return lock;
}

std::vector<FileInfo> SimulatedStorage::List(char drive) {
  std::vector<FileInfo> found;
  for (const auto& [name, file] : DiskIn(drive).names) {
    found.push_back({name, file->bytes.size(), file->modified});
  }
  return found;
}

DiskSpace SimulatedStorage::Space(char drive) {
  const std::uint64_t free_bytes = DiskIn(drive).free_bytes.value_or(kAmpleBytes);
  DiskSpace space{free_bytes, free_bytes};
  // The total is the free bytes plus the files' sizes, so without a limit it grows with the files.
  for (const FileInfo& file : List(drive)) space.total_bytes += file.size;
  return space;
}

std::optional<std::size_t> SimulatedStorage::Size(const FilePath& path) {
  SimulatedDisk& disk = DiskOf(path);
  if (!disk.names.contains(path.name())) return std::nullopt;
  return ExistingFile(disk, path).bytes.size();
}

std::optional<std::string> SimulatedStorage::ReadAt(const FilePath& path, std::size_t offset,
                                                    std::size_t length) {
  if (!Size(path)) return std::nullopt;
  const std::string& bytes = ExistingFile(DiskOf(path), path).bytes;
  // Starting behind the end gives an empty text, where substr alone would throw. Of 10 bytes, 5
  // asked for at offset 8 give the last 2.
  return bytes.substr(std::min(offset, bytes.size()), length);
}

void SimulatedStorage::CheckWritable(const FilePath& path) {
  if (DiskOf(path).write_protected) throw StorageError(ErrorNumber::kWriteProtected, path.text());
}

void SimulatedStorage::Write(const FilePath& path, std::size_t offset, std::string_view bytes) {
  CheckWritable(path);
  // Counted before anything changes, so a fault that strikes here leaves the file as it was.
  CountOperation(path.text());
  SimulatedDisk& disk = DiskOf(path);
  std::shared_ptr<SimulatedFile>& file = disk.names[path.name()];
  if (!file) file = std::make_shared<SimulatedFile>();
  const std::size_t wanted_end = offset + bytes.size();
  // With 10 bytes in the file and 4 free, writing 8 at offset 10 should end at 18 but ends at 14:
  // four bytes are stored, none are left free, and the disk is reported full.
  const std::size_t end =
      std::min<std::size_t>(wanted_end, file->bytes.size() + disk.free_bytes.value_or(wanted_end));
  Resize(disk, *file, std::max(file->bytes.size(), end));
  // The space may run out before the offset is reached; then the file has grown by zeros alone.
  if (end > offset) bytes.copy(&file->bytes[offset], end - offset);
  if (end < wanted_end) throw StorageError(ErrorNumber::kDiskFull, path.text());
}

void SimulatedStorage::Truncate(const FilePath& path, std::size_t size) {
  CheckWritable(path);
  CountOperation(path.text());
  Resize(DiskOf(path), ExistingFile(DiskOf(path), path), size);
}

void SimulatedStorage::Remove(const FilePath& path) {
  const std::optional<std::size_t> size = Size(path);
  // Removing a missing file does nothing and is not counted.
  if (!size) return;
  CheckWritable(path);
  CountOperation(path.text());
  SimulatedDisk& disk = DiskOf(path);
  if (disk.free_bytes) *disk.free_bytes += *size;
  // The synced name stays until SyncNames, so a power cut can bring the file back.
  disk.names.erase(path.name());
}

std::unique_ptr<LockFile> SimulatedStorage::CreateLockFile(const FilePath& path) {
  if (Size(path)) return nullptr;
  // An empty write is enough to create the name, and it counts as an operation that can fail.
  Write(path, 0, "");
  return std::make_unique<SimulatedLockFile>(*this, path);
}

void SimulatedStorage::Sync(const FilePath& path) {
  SimulatedFile& file = ExistingFile(DiskOf(path), path);
  CountOperation(path.text());
  // Covers the bytes alone; a new file's name can still be lost until SyncNames.
  file.synced_bytes = file.bytes;
}

void SimulatedStorage::SyncNames(char drive) {
  SimulatedDisk& disk = DiskIn(drive);
  CountOperation(DriveText(drive));
  disk.synced_names = disk.names;
}

SimulatedDisk& SimulatedStorage::DiskIn(char drive) {
  if (!Disk(drive)) throw StorageError(ErrorNumber::kNotReady, DriveText(drive));
  return disks_.at(drive);
}

SimulatedDisk& SimulatedStorage::DiskOf(const FilePath& path) {
  if (!Disk(path.drive())) throw StorageError(ErrorNumber::kNotReady, path.text());
  return disks_.at(path.drive());
}

void SimulatedStorage::CountOperation(const std::string& subject) {
  // The count must match exactly, so a planned error strikes once and a later try can succeed,
  // whereas a power cut lasts until Restart.
  if (++operations_ != fault_.operation) return;
  fault_struck_ = true;
  if (fault_.error) throw StorageError(*fault_.error, subject);
  powered_ = false;
  throw PowerCut{};
}

}  // namespace quillon
