// The forms of file into which a table goes. Other products read them, so texts stay unquoted.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "export/tables/table.h"

namespace quillon::tables {

// Called after each row, with the table's count of what is done.
using Progress = std::function<void(int done)>;

std::string DifFile(std::string_view title, const Table& table, const Progress& progress);

// A line for each row, its fields joined by commas, and then the byte 1Ah. A comma in a text
// becomes a blank.
std::string RowFile(const Table& table, const Progress& progress);

}  // namespace quillon::tables
