#pragma once

#include "platform/file_edit.h"
#include "platform/storage.h"

namespace quillon {

// Makes all the edits or none, by the protocol of save_log.h. Only what differs is written.
void CommitEdits(Storage& storage, FileEdits edits);

}  // namespace quillon
