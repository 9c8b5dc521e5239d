/*
 * Runs one save from its opening to its end. While it is open, drives_.unsaved_ holds the edits.
 */
#include "platform/save.h"

#include <utility>

#include "platform/commit.h"
#include "platform/error.h"

namespace quillon {

Save::Save(Drives& drives, SaveMember* member) : drives_(drives), member_(member) {
  if (drives_.unsaved_) throw Error(ErrorNumber::kIllegalCall, "A save was begun inside another");
  drives_.unsaved_.emplace();
}

Save::~Save() {
  if (open_) End(false);
}

void Save::Commit() {
  if (!open_) throw Error(ErrorNumber::kIllegalCall, "A save was committed after its end");
  try {
    // Must come first, as the next line moves the gathered edits away.
    if (member_) member_->WriteChanges();
    CommitEdits(drives_.storage_, std::move(*drives_.unsaved_));
  } catch (...) {
    End(false);
    throw;
  }
  End(true);
}

void Save::End(bool committed) noexcept {
  // Cleared here so that the destructor does not end the save again after Commit.
  open_ = false;
  drives_.unsaved_.reset();
  if (member_) member_->EndSave(committed);
}

}  // namespace quillon
