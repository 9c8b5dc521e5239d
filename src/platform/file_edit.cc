#include "platform/file_edit.h"

#include <algorithm>

namespace quillon {

std::optional<std::string> Edited(std::optional<std::string> contents,
                                  const std::vector<FileEdit>& edits) {
  for (const FileEdit& edit : edits) {
    if (edit.kind == FileEdit::Kind::kDelete) {
      contents.reset();
      continue;
    }
    if (!contents || edit.kind == FileEdit::Kind::kReplace) contents.emplace();
    const std::size_t offset =
        edit.kind == FileEdit::Kind::kAppend ? contents->size() : edit.offset;
    contents->resize(std::max(contents->size(), offset));
    contents->replace(offset, edit.bytes.size(), edit.bytes);
  }
  return contents;
}

}  // namespace quillon
