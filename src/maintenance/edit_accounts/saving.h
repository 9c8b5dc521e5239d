#pragma once

#include <functional>

#include "frame/frame.h"

namespace quillon::edit_accounts {

// Whether the data disk has room for an index to grow and for `new_records` more records, each in
// a file of its own. Tells the operator if not.
bool CheckDiskCapacity(Frame& frame, int new_records = 0);

// Makes `change` in one save. A refusal is shown, and gives false.
bool SaveChange(Frame& frame, const std::function<void(Company&)>& change);

}  // namespace quillon::edit_accounts
