/*
 * Folds a file's queued edits into its final size and a list of patches, and lays such patches
 * over bytes read from it. Both work in list order, so a later write wins.
 */
#include "platform/file_edit.h"

#include <algorithm>

namespace quillon {

void EditedFile::Overlay(std::size_t offset, std::string& bytes) const {
  for (const Patch& patch : patches) {
    if (patch.offset < offset || patch.end() > offset + bytes.size()) continue;
    bytes.replace(patch.offset - offset, patch.bytes.size(), patch.bytes);
  }
}

EditedFile Edited(std::optional<std::size_t> old_size, const std::vector<FileEdit>& edits) {
  using Kind = FileEdit::Kind;
  EditedFile file{old_size};
  for (const FileEdit& edit : edits) {
    // Earlier patches and the old size no longer count; an append after a delete starts at 0.
    if (edit.kind == Kind::kReplace || edit.kind == Kind::kDelete) file = {};
    if (edit.kind == Kind::kDelete) continue;
    const std::size_t end = file.size.value_or(0);
    const std::size_t offset = edit.kind == Kind::kAppend ? end : edit.offset;
    // A write at 15 in a 10-byte file first adds five zero bytes at 10.
    if (offset > end) file.patches.push_back({end, std::string(offset - end, '\0')});
    file.patches.push_back({offset, edit.bytes});
    file.size = std::max(end, file.patches.back().end());
  }
  return file;
}

}  // namespace quillon
