#include "platform/commit.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "platform/file_difference.h"
#include "platform/save_log.h"
#include "platform/settle.h"

namespace quillon {
namespace {

using State = SaveLog::State;

// Where two letters lead to one disk, the first stands for both: a disk has only one log.
FileEdits WithOneLetterPerDisk(Storage& storage, FileEdits edits) {
  std::map<DiskId, char> letters;
  FileEdits merged;
  for (auto& [path, file_edits] : edits) {
    const std::optional<DiskId> disk = storage.Disk(path.drive());
    if (!disk) throw StorageError(ErrorNumber::kNotReady, path.text());
    const char letter = letters.emplace(*disk, path.drive()).first->second;
    std::ranges::move(file_edits, std::back_inserter(merged[FilePath(letter, path.name())]));
  }
  return merged;
}

// The caller holds the locks of the disks for as long as this lives.
class Commit {
 public:
  explicit Commit(Storage& storage) : storage_(storage) {}

  // In the order of the paths.
  void Add(const FilePath& path, const std::vector<FileEdit>& edits) {
    const std::optional<std::size_t> old_size = storage_.Size(path);
    const EditedFile edited = Edited(old_size, edits);
    FileDifference difference = Compare(storage_, path, edited);
    if (edited.size == old_size && difference.new_bytes.empty()) return;
    storage_.CheckWritable(path);
    if (!drives_.ends_with(path.drive())) {
      drives_ += path.drive();
      logs_.push_back({.position = logs_.size()});
    }
    logs_.back().files.push_back(
        {path.name(), old_size, edited.size, std::move(difference.old_bytes)});
    new_bytes_[path] = std::move(difference.new_bytes);
  }

  void Run() {
    if (logs_.empty()) return;
    try {
      WriteLogs();
      for (const SaveLog& log : logs_) WriteFiles(log);
      for (std::size_t i = 1; i < logs_.size(); ++i) MarkLog(storage_, logs_[i], State::kInDoubt);
      MarkLog(storage_, logs_.front(), State::kCommitted);
    } catch (const Error&) {
      if (SettleAs(State::kOpen)) throw;
      throw Error(ErrorNumber::kMediaError,
                  DriveText(drives_.front()) +
                      " failed at the very end of a save. Before you enter anything again, look "
                      "whether it has been saved.");
    }
    try {
      FinishSave(storage_, logs_);
    } catch (const Error&) {
      SettleAs(State::kCommitted);
    }
  }

 private:
  void WriteLogs() {
    std::random_device random;
    const std::uint64_t save_id = std::uniform_int_distribution<std::uint64_t>()(random);
    for (SaveLog& log : logs_) {
      log.save_id = save_id;
      log.drives = drives_;
      try {
        WriteLog(storage_, log);
      } catch (const Error& error) {
        // The log's own name would mean nothing to the operator.
        throw StorageError(error.number(), DriveText(log.drive()) + log.files.front().name);
      }
    }
  }

  // All the writes come before the first sync, which lets the file system join their work.
  void WriteFiles(const SaveLog& log) {
    std::vector<FilePath> written;
    for (const LoggedFile& file : log.files) {
      const FilePath path(log.drive(), file.name);
      const std::vector<Patch>& patches = new_bytes_.at(path);
      for (const Patch& patch : patches) storage_.Write(path, patch.offset, patch.bytes);
      if (!patches.empty()) written.push_back(path);
    }
    for (const FilePath& path : written) storage_.Sync(path);
    if (std::ranges::any_of(log.files, [](const LoggedFile& file) { return !file.old_size; })) {
      storage_.SyncNames(log.drive());
    }
  }

  // Returns false if the first log could not be made to tell the outcome.
  bool SettleAs(State outcome) {
    bool told = false;
    try {
      if (logs_.front().state != outcome) MarkLog(storage_, logs_.front(), outcome);
      told = true;
      for (const char drive : drives_) Settle(storage_, drive);
    } catch (const Error&) {
      // The logs stay, and nothing is read from their disks until they can be settled.
    }
    return told;
  }

  Storage& storage_;
  std::string drives_;
  std::vector<SaveLog> logs_;
  std::map<FilePath, std::vector<Patch>> new_bytes_;
};

}  // namespace

void CommitEdits(Storage& storage, FileEdits edits) {
  edits = WithOneLetterPerDisk(storage, std::move(edits));
  std::string drives;
  for (const auto& [path, file_edits] : edits) {
    if (!drives.ends_with(path.drive())) drives += path.drive();
  }
  const DiskLocks locks = LockSettled(storage, drives);
  Commit commit(storage);
  for (const auto& [path, file_edits] : edits) commit.Add(path, file_edits);
  commit.Run();
}

}  // namespace quillon
