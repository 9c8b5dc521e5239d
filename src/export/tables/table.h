// A ledger as rows and columns, apart from the form of file that it goes into.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/tables/value.h"

namespace quillon::tables {

struct Cell {
  std::string label;
  Value value;
};

// Every value is listed beside its label, so that the two cannot drift apart.
using Cells = std::vector<Cell>;

// The records of a ledger in which each gives any number of rows.
struct RowGroups {
  int count = 0;
  std::vector<int> done_by_row;
};

struct Table {
  std::vector<std::string> labels;
  int row_count = 0;
  std::function<Cells(int row)> cells;  // rows count from 0
  std::optional<RowGroups> groups;

  // What the operator is told of the progress.
  int expected_count() const { return groups ? groups->count : row_count; }
  int done_by(int row) const { return groups ? groups->done_by_row[row] : row + 1; }
};

// A row for each record. `cells_of` must give the same labels for every record, even an empty one.
template <typename Record, typename CellsOf>
Table Tabulate(std::vector<Record> records, CellsOf cells_of) {
  Table table = {.row_count = static_cast<int>(records.size())};
  for (const Cell& cell : cells_of(Record{})) table.labels.push_back(cell.label);
  table.cells = [records = std::move(records), cells_of](int row) {
    return cells_of(records[row]);
  };
  return table;
}

}  // namespace quillon::tables
