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

// What a file holds after `edits`. Nothing stands for no file.
std::optional<std::string> Edited(std::optional<std::string> contents,
                                  const std::vector<FileEdit>& edits);

}  // namespace quillon
