#include "platform/commit.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "platform/save_log.h"
#include "platform/settle.h"

namespace quillon {
namespace {

using State = SaveLog::State;

// Changes in neighbouring pages are written in one piece.
constexpr std::size_t kPageSize = 4096;

// The stretches of `before` that `after` overwrites with other bytes.
std::vector<Patch> Overwritten(std::string_view before, std::string_view after) {
  const std::size_t size = std::min(before.size(), after.size());
  const auto page_differs = [&](std::size_t start) {
    const std::size_t length = std::min(kPageSize, size - start);
    return before.substr(start, length) != after.substr(start, length);
  };
  std::vector<Patch> patches;
  for (std::size_t page = 0; page < size; page += kPageSize) {
    std::size_t start = page;
    while (page < size && page_differs(page)) page += kPageSize;
    if (page == start) continue;
    std::size_t end = std::min(page, size);
    while (before[start] == after[start]) ++start;
    while (before[end - 1] == after[end - 1]) --end;
    patches.push_back({start, std::string(before.substr(start, end - start))});
  }
  return patches;
}

std::optional<std::size_t> SizeOf(const std::optional<std::string>& contents) {
  return contents ? std::optional(contents->size()) : std::nullopt;
}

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
    const std::optional<std::string> before = storage_.Read(path);
    std::optional<std::string> after = Edited(before, edits);
    if (after == before) return;
    storage_.CheckWritable(path);
    LoggedFile file{path.name(), SizeOf(before), SizeOf(after)};
    if (before && after) file.old_bytes = Overwritten(*before, *after);
    if (!drives_.ends_with(path.drive())) {
      drives_ += path.drive();
      logs_.push_back({.position = logs_.size()});
    }
    logs_.back().files.push_back(std::move(file));
    if (after) new_contents_[path] = std::move(*after);
  }

  void Run() {
    if (logs_.empty()) return;
    try {
      WriteLogs();
      for (const SaveLog& log : logs_) WriteFiles(log);
      for (std::size_t i = 1; i < logs_.size(); ++i) MarkLog(storage_, logs_[i], State::kInDoubt);
      MarkLog(storage_, logs_.front(), State::kCommitted);
    } catch (const Error&) {
      SettleAs(State::kOpen);
      throw;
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
      if (file.old_bytes.empty() && file.new_size <= file.old_size) continue;
      WriteFile(written.emplace_back(log.drive(), file.name), file);
    }
    for (const FilePath& path : written) storage_.Sync(path);
    if (std::ranges::any_of(log.files, [](const LoggedFile& file) { return !file.old_size; })) {
      storage_.SyncNames(log.drive());
    }
  }

  void WriteFile(const FilePath& path, const LoggedFile& file) {
    const std::string_view bytes = new_contents_.at(path);
    if (file.new_size > file.old_size) {
      const std::size_t old_end = file.old_size.value_or(0);
      storage_.Write(path, old_end, bytes.substr(old_end));
    }
    for (const Patch& old : file.old_bytes) {
      storage_.Write(path, old.offset, bytes.substr(old.offset, old.bytes.size()));
    }
  }

  void SettleAs(State outcome) {
    try {
      if (logs_.front().state != outcome) MarkLog(storage_, logs_.front(), outcome);
      for (const char drive : drives_) Settle(storage_, drive);
    } catch (const Error&) {
      // The logs stay, and nothing is read from their disks until they can be settled.
    }
  }

  Storage& storage_;
  std::string drives_;
  std::vector<SaveLog> logs_;
  std::map<FilePath, std::string> new_contents_;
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
