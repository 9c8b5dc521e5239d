#pragma once

#include "export/zema/desk.h"
#include "export/zema/modules.h"

namespace quillon::zema {

// Writes the module's data file and its three objects to the ZEMA disk, in one save. If that
// fails, the operator is told and the disk is as before. The caller holds the catalogue's lock.
void BuildModule(const Desk& desk, const Supply& supply, char drive, const ObjectNames& names);

}  // namespace quillon::zema
