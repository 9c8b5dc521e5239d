/*
 * Gives a session its view of the disks by laying the edits of an open save over what storage
 * holds. Replacing, patching, appending and deleting within a save go through Change, which queues
 * them; outside a save Change commits at once. Lock files, probes and unsaved appends go straight
 * to storage. Work on a disk's files first takes its lock through LockSettled, which settles an
 * unfinished save, and helpers such as Contents rely on their caller holding that lock.
 */
#include "platform/drives.h"

#include <algorithm>
#include <utility>

#include "platform/commit.h"
#include "platform/save.h"
#include "platform/save_log.h"
#include "platform/settle.h"

namespace quillon {
namespace {

using Kind = FileEdit::Kind;

// The commit protocol keeps its log under this name, so a session's own file there would be
// mistaken for a log.
void RefuseLogName(const FilePath& path) {
  if (path == LogPath(path.drive())) throw StorageError(ErrorNumber::kBadFileName, path.text());
}

}  // namespace

Drives::Drives(Storage& storage) : storage_(storage) {}

Drives::~Drives() {
  while (!locks_.empty()) ReleaseLock(locks_.begin()->first);
}

bool Drives::IsReady(char drive) {
  return FilePath::IsValidDrive(drive) && storage_.Disk(FilePath::Capital(drive));
}

bool Drives::Exists(const FilePath& path) {
  // The last queued edit decides: a deletion means the file is gone, and any other kind leaves it
  // existing. Change adds an edit whenever it adds a path, so back() has something to return.
  if (unsaved_ && unsaved_->contains(path)) return unsaved_->at(path).back().kind != Kind::kDelete;
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  return storage_.Size(path).has_value();
}

std::string Drives::Read(const FilePath& path) {
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  std::optional<std::string> contents = Contents(path);
  if (!contents) throw StorageError(ErrorNumber::kFileNotFound, path.text());
  return std::move(*contents);
}

std::vector<FileInfo> Drives::Find(char drive, std::string_view pattern) {
  if (!IsReady(drive)) throw StorageError(ErrorNumber::kNotReady, DriveText(drive));
  // ShowUnsaved compares drive letters exactly, so the letter is capitalised before it is used.
  drive = FilePath::Capital(drive);
  const DiskLocks locks = LockSettled(storage_, {drive});
  std::vector<FileInfo> files = storage_.List(drive);
  // Unsaved files are merged before the filter and the sort, so the pattern and the name order
  // apply to them too.
  if (unsaved_) ShowUnsaved(drive, files);
  std::erase_if(files,
                [&](const FileInfo& file) { return !FilePath(drive, file.name).Matches(pattern); });
  std::ranges::sort(files, {}, &FileInfo::name);
  return files;
}

std::optional<DiskSpace> Drives::Space(char drive) {
  if (!IsReady(drive)) return std::nullopt;
  return storage_.Space(FilePath::Capital(drive));
}

void Drives::Write(const FilePath& path, std::string_view bytes) {
  Change(path, {Kind::kReplace, std::string(bytes)});
}

void Drives::WriteAt(const FilePath& path, std::size_t offset, std::string_view bytes) {
  Change(path, {Kind::kWriteAt, std::string(bytes), offset});
}

void Drives::Append(const FilePath& path, std::string_view bytes) {
  Change(path, {Kind::kAppend, std::string(bytes)});
}

// Done as a copy to the new name and a deletion of the old one. The two edits join the open save,
// or a save made here, so that they take effect together.
void Drives::Rename(const FilePath& from, const FilePath& to) {
  if (from.drive() != to.drive()) {
    throw Error(ErrorNumber::kIllegalCall, from.text() + " cannot be renamed to another drive");
  }
  const std::string bytes = Read(from);
  if (Exists(to)) throw StorageError(ErrorNumber::kFileExists, to.text());
  // Checked before anything is queued; otherwise a failure on `from` could leave an open save
  // holding the new file without the deletion.
  storage_.CheckWritable(from);
  std::optional<Save> own_save;
  if (!unsaved_) own_save.emplace(*this);
  Write(to, bytes);
  Change(from, {Kind::kDelete});
  if (own_save) own_save->Commit();
}

bool Drives::Delete(const FilePath& path) {
  if (!Exists(path)) return false;
  if (unsaved_) {
    Change(path, {Kind::kDelete});
    return true;
  }
  // One deletion is whole by itself, and without a log it can make room on a full disk.
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  storage_.Remove(path);
  storage_.SyncNames(path.drive());
  return true;
}

void Drives::AppendUnsaved(const FilePath& path, std::string_view bytes) {
  RefuseLogName(path);
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  // The end of the file is found under the disk lock, so another session cannot append at the same
  // offset in between.
  storage_.Write(path, storage_.Size(path).value_or(0), bytes);
}

// The probe takes the log's name, so that one which is left behind is cleared away as a torn log.
void Drives::Probe(const FilePath& path, std::size_t size) {
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  const FilePath probe = LogPath(path.drive());
  std::optional<ErrorNumber> failure;
  try {
    storage_.Write(probe, 0, std::string(size, '\0'));
  } catch (const Error& error) {
    // The failure is kept until the probe is removed, since a full disk may leave part of it. It
    // is then thrown with the caller's file name in place of the log's.
    failure = error.number();
  }
  if (storage_.Disk(path.drive()) && storage_.Size(probe)) storage_.Remove(probe);
  if (failure) throw StorageError(*failure, path.text());
}

bool Drives::TakeLock(const FilePath& path) {
  RefuseLogName(path);
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  std::unique_ptr<LockFile> file = storage_.CreateLockFile(path);
  if (!file) return false;
  locks_[path] = std::move(file);
  return true;
}

bool Drives::HoldsLock(const FilePath& path) const {
  // Having created the file is not enough: it must still be in place, as it may have been removed
  // since.
  return locks_.contains(path) && locks_.at(path)->IsInPlace();
}

void Drives::ReleaseLock(const FilePath& path) {
  // The entry leaves the map before anything can fail, so the destructor's loop ends even if the
  // file cannot be deleted.
  const auto held = locks_.extract(path);
  if (!held) return;
  try {
    const std::unique_ptr<DiskLock> disk_lock = storage_.Lock(path.drive());
    // Checked and removed under the disk lock, so that a lock file which another session has since
    // created is not deleted.
    if (held.mapped()->IsInPlace()) storage_.Remove(path);
  } catch (...) {
    // The file stays, as it would after a power cut.
  }
}

bool Drives::CreateNew(const FilePath& path) {
  // Exists also sees files waiting in an open save, which CreateLockFile cannot know about.
  // CreateLockFile then decides between sessions that try at the same moment.
  if (Exists(path)) return false;
  RefuseLogName(path);
  const DiskLocks locks = LockSettled(storage_, {path.drive()});
  // The handle is dropped and not put in locks_, so ReleaseLock will not delete this file.
  return storage_.CreateLockFile(path) != nullptr;
}

std::optional<std::string> Drives::Contents(const FilePath& path) {
  if (!unsaved_ || !unsaved_->contains(path)) return storage_.Read(path);
  std::string bytes = storage_.Read(path).value_or("");
  const EditedFile edited = Edited(bytes.size(), unsaved_->at(path));
  if (!edited.size) return std::nullopt;
  // Resizing comes first so that the edits have room: 10 stored bytes with 5 appended grow to 15,
  // and Overlay fills in the new ones. A shorter result is cut here.
  bytes.resize(*edited.size);
  edited.Overlay(0, bytes);
  return bytes;
}

void Drives::ShowUnsaved(char drive, std::vector<FileInfo>& files) {
  for (const auto& [path, edits] : *unsaved_) {
    if (path.drive() != drive) continue;
    auto file = std::ranges::find(files, path.name(), &FileInfo::name);
    // A file known only to the save gets an entry first, which is erased again below if its last
    // edit deleted it.
    if (file == files.end()) file = files.insert(file, {.name = path.name()});
    if (const std::optional<std::string> contents = Contents(path)) {
      file->size = contents->size();
    } else {
      files.erase(file);
    }
  }
}

void Drives::Change(const FilePath& path, FileEdit edit) {
  // Both checks are made at the first edit of a path, so a bad name or a write-protected disk
  // shows up now and not at the commit. Later edits of that path in the save skip them.
  if (!unsaved_ || !unsaved_->contains(path)) {
    RefuseLogName(path);
    storage_.CheckWritable(path);
  }
  if (!unsaved_) return CommitEdits(storage_, {{path, {std::move(edit)}}});
  (*unsaved_)[path].push_back(std::move(edit));
}

}  // namespace quillon
