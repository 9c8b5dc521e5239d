/*
 * Turns a table into the bytes of a finished file, either as DIF or as lines of fields joined by
 * commas. Both forms walk the rows in order, ask the table for the cells of one row at a time, and
 * report progress once that row is written. The result is returned in memory, and saving it is
 * left to the caller.
 */
#include "export/tables/forms.h"

#include <algorithm>

#include "encoding/text.h"
#include "encoding/text_file.h"

namespace quillon::tables {
namespace {

constexpr std::string_view kNoText = R"("")";

// Where a record gives any number of rows, their count stands right-aligned.
constexpr int kGroupedCountWidth = 5;

void WriteDifHeader(TextWriter& file, std::string_view title, const Table& table) {
  // Twelve rows give "0,12" in a plain table and "0,   12" in a grouped one.
  const std::string rows =
      PadLeft(std::to_string(table.row_count), table.groups ? kGroupedCountWidth : 0);
  file.Line("TABLE").Line("0,1").Line(title);
  file.Line("TUPLES").Line("0," + rows).Line(kNoText);
  file.Line("VECTORS").Line("0," + std::to_string(table.labels.size())).Line(kNoText);
  int column = 0;
  for (const std::string& label : table.labels) {
    file.Line("LABEL").Line(std::to_string(++column) + ",0").Line('"' + label + '"');
  }
  file.Line("DATA").Line("0,0").Line(kNoText);
}

// A number takes the lines "0,12.50" and "V"; a text takes "1,0" and then the text itself.
void WriteDifField(TextWriter& file, const Value& value) {
  if (value.is_number) {
    file.Line("0," + value.text).Line("V");
  } else {
    file.Line("1,0").Line(value.text);
  }
}

// Takes the cells by value because it changes them. Each field is added with a comma before it and
// the first comma is then removed, so "Smith, John" and 5 give "Smith  John,5".
std::string RowLine(Cells cells) {
  std::string line;
  for (Cell& cell : cells) {
    std::ranges::replace(cell.value.text, ',', ' ');
    line.append(",").append(cell.value.text);
  }
  return line.erase(0, 1);
}

}  // namespace

std::string DifFile(std::string_view title, const Table& table, const Progress& progress) {
  TextWriter file;
  WriteDifHeader(file, title, table);
  for (int row = 0; row < table.row_count; ++row) {
    file.Line("-1,0").Line("BOT");
    for (const Cell& cell : table.cells(row)) WriteDifField(file, cell.value);
    progress(table.done_by(row));
  }
  // Written even when there are no rows, so an empty table still makes a complete file.
  return file.Line("-1,0").Line("EOD").bytes();
}

std::string RowFile(const Table& table, const Progress& progress) {
  TextWriter file;
  for (int row = 0; row < table.row_count; ++row) {
    file.Line(RowLine(table.cells(row)));
    progress(table.done_by(row));
  }
  // Text() turns this byte into a blank within a field, so a reader that stops at it does not stop
  // early.
  return file.bytes() + '\x1A';
}

}  // namespace quillon::tables
