#pragma once

#include <vector>

#include "platform/file_edit.h"
#include "platform/storage.h"

namespace quillon {

struct FileDifference {
  std::vector<Patch> new_bytes;  // the writes to make; at least one for a new file
  std::vector<Patch> old_bytes;  // what they overwrite
};

// Reads only the stretches of the file that were edited.
FileDifference Compare(Storage& storage, const FilePath& path, const EditedFile& edited);

}  // namespace quillon
