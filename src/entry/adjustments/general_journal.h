#pragma once

#include "entry/adjustments/save_entry.h"
#include "frame/frame.h"

namespace quillon::adjustments {

// Takes lines that balance, and their explanation. Returns kAccepted when the entry is confirmed,
// or else the exit of the first line's account field.
Exit EnterGeneralJournalLines(Frame& frame, Entry& entry);

}  // namespace quillon::adjustments
