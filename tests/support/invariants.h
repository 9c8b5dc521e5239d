#pragma once

#include <string>
#include <vector>

#include "company/company_id.h"
#include "platform/drives.h"

namespace quillon {

// What is wrong with a company's books, one line for each fault: the status against the journal
// and the indexes, the key lists and their samples, the order chains against the record map, the
// address free list, the backorder table. It reads the files' bytes by itself, so that a fault of
// the stores cannot hide from it.
std::vector<std::string> BrokenInvariants(Drives& drives, const CompanyId& id);

}  // namespace quillon
