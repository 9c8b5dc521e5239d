/*
 * Keeps a whole file in memory, marks the records that change and writes them back in runs.
 * `changed_` has one flag for each record and must grow along with `bytes_`. Nothing reaches the
 * drives until WriteChanges is called.
 */
#include "encoding/record_file.h"

#include <algorithm>
#include <utility>

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

// Changed records this close together are written in one piece: a page of the disk is rewritten
// whole in any case.
constexpr int kLargestGapInBytes = 4096;

}  // namespace

RecordFile::RecordFile(Drives& drives, const FilePath& path, int record_length)
    : RecordFile(path, record_length, drives.Read(path)) {}

RecordFile::RecordFile(const FilePath& path, int record_length, std::string bytes)
    : path_(path), name_(path.text()), record_length_(record_length), bytes_(std::move(bytes)) {
  changed_.resize(count());
}

RecordFile RecordFile::Empty(const FilePath& path, int record_length) {
  RecordFile file(path, record_length, "");
  // Makes WriteChanges write the whole file, even if no record is ever added.
  file.replaced_ = true;
  return file;
}

FieldReader RecordFile::Read(int record) const {
  if (record < 1 || record > count()) {
    throw DamagedFile(name_, "it has no record " + std::to_string(record));
  }
  const int start = (record - 1) * record_length_;
  return FieldReader(std::string_view(bytes_).substr(start, record_length_), name_);
}

void RecordFile::Write(int record, std::string_view bytes, int offset) {
  if (record < 1 || offset + Length(bytes) > record_length_) {
    throw DamagedFile(name_, "it cannot hold a record " + std::to_string(record));
  }
  if (record > count()) {
    // Drops a partial record at the end first, so that its bytes do not turn up in the new record.
    bytes_.resize(count() * record_length_);
    bytes_.resize(record * record_length_);
    // The records in between are marked too: writing record 6 to a file of 3 marks 4, 5 and 6.
    changed_.resize(record, true);
  }
  const int start = (record - 1) * record_length_ + offset;
  // Equal bytes leave the flag as it is, so rewriting a record unchanged costs no disk write.
  if (bytes_.compare(start, bytes.size(), bytes) == 0) return;
  std::ranges::copy(bytes, bytes_.begin() + start);
  changed_[record - 1] = true;
}

void RecordFile::WriteChanges(Drives& drives) {
  if (replaced_) drives.Write(path_, bytes_);
  for (int first = 0; !replaced_ && first < count(); ++first) {
    if (!changed_[first]) continue;
    int last = first;
    // With 128-byte records the reach is 33, which allows 32 unchanged records, or 4096 bytes,
    // between two changed ones. Those are written along with their bytes from memory.
    const int reach = kLargestGapInBytes / record_length_ + 1;
    for (int next = first + 1; next < count() && next <= last + reach; ++next) {
      if (changed_[next]) last = next;
    }
    const int start = first * record_length_;
    const int size = (last - first + 1) * record_length_;
    drives.WriteAt(path_, start, std::string_view(bytes_).substr(start, size));
    first = last;
  }
  // The flags are cleared after the last write, so if one throws, a later call writes the changes
  // again.
  changed_.assign(count(), false);
  replaced_ = false;
}

}  // namespace quillon
