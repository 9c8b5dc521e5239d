#pragma once

#include "platform/file_edit.h"
#include "platform/storage.h"

namespace quillon {

// Makes all the edits or none, by the protocol of save_log.h. Only what differs is written.
// Error 72 means that the disk died at the deciding moment, so that it is not yet known which.
void CommitEdits(Storage& storage, FileEdits edits);

}  // namespace quillon
