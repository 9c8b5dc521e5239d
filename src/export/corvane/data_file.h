// Makes a Corvane data file of a transfer file's labels and rows.
#pragma once

#include <functional>
#include <string_view>

#include "encoding/text_file.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {

// Takes all the lines that are left in `rows`, and calls `progress` with the number of records
// after each. The file takes the place of any of its name; after a failure the disk is as before.
FilingStatus BuildDataFile(Drives& drives, const FilePath& path, std::string_view label_line,
                           TextReader& rows, const std::function<void(int)>& progress);

}  // namespace quillon::corvane
