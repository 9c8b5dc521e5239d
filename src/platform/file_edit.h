#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_path.h"

namespace quillon {

// A change to a file that waits in memory for the commit of its save.
struct FileEdit {
  enum class Kind { kReplace, kWriteAt, kAppend, kDelete };

  Kind kind;
  std::string bytes;
  std::size_t offset = 0;  // for kWriteAt
};

using FileEdits = std::map<FilePath, std::vector<FileEdit>>;

struct Patch {
  std::size_t end() const { return offset + bytes.size(); }

  std::size_t offset = 0;
  std::string bytes;
};

// What a file's edits come to. The patches cover every byte that the file does not keep.
struct EditedFile {
  // `bytes` stand at `offset` in the file. Lays over them the patches that lie wholly within.
  void Overlay(std::size_t offset, std::string& bytes) const;

  std::optional<std::size_t> size;  // nothing for no file
  std::vector<Patch> patches;       // a later one lies over an earlier
};

EditedFile Edited(std::optional<std::size_t> old_size, const std::vector<FileEdit>& edits);

}  // namespace quillon
