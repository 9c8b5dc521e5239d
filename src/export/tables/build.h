// Building one ledger's file.
#pragma once

#include "export/corvane_transfer.h"
#include "export/tables/request.h"
#include "frame/frame.h"

namespace quillon::tables {

enum class BuildResult {
  kBuilt,
  kNotBuilt,  // the ledger is empty, or the operator keeps the file that is there
  kFailed,    // on a disk's error, which has been shown
};

// Writes the output file or, for Corvane, the transfer file. Unless it is built, the disks are as
// before. A source file that cannot be read is thrown.
BuildResult BuildLedgerFile(Frame& frame, const Request& request, const LedgerSource& ledger);

// Where the ledger's transfer file goes.
CorvaneHandOver HandOverFor(const Frame& frame, const Request& request, const LedgerSource& ledger);

}  // namespace quillon::tables
