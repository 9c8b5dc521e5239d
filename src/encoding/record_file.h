#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encoding/fields.h"
#include "platform/drives.h"

namespace quillon {

// A file of fixed-length records, numbered from 1. It is read once and changed in memory;
// WriteChanges hands the drives only the records that differ.
class RecordFile {
 public:
  // Reads the file. Bytes behind the last whole record belong to no record.
  RecordFile(Drives& drives, const FilePath& path, int record_length);

  // A file without records, which will replace any file of that name.
  static RecordFile Empty(const FilePath& path, int record_length);

  int count() const { return static_cast<int>(bytes_.size()) / record_length_; }

  // "C:NAME.EXT", for errors.
  const std::string& name() const { return name_; }

  // A record that the file does not hold is thrown as damage. The reader is good until the file
  // is next changed or moved.
  FieldReader Read(int record) const;

  // Replaces bytes of the record from `offset` on. Writing behind the end lengthens the file,
  // with zero bytes wherever nothing was written.
  void Write(int record, std::string_view bytes, int offset = 0);

  void WriteChanges(Drives& drives);

 private:
  RecordFile(const FilePath& path, int record_length, std::string bytes);

  FilePath path_;
  std::string name_;
  int record_length_;
  std::string bytes_;
  std::vector<bool> changed_;  // by record, from 0
  bool replaced_ = false;
};

}  // namespace quillon
