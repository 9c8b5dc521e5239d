/*
 * Lays the labels out one to a row, adds a record for each transfer row, and writes the result at
 * the close. RequireOk throws the statuses that FilingFile returns, so that the first failure ends
 * the work inside BuildDataFile's StatusOf, before the save is committed.
 */
#include "export/corvane/data_file.h"

#include <algorithm>

#include "encoding/text.h"
#include "export/corvane/filing_file.h"
#include "platform/save.h"

namespace quillon::corvane {
namespace {

constexpr int kLabelColumn = 1;
// A value must start inside its slot, so a label and its colon can take at most the 30 positions
// before this column.
constexpr int kValueColumn = 31;
constexpr int kLongestRow = 1000;

void RequireOk(FilingStatus status) { Require(status == FilingStatus::kOk, status); }

// Slots and rows start again on each screen: field 0 is on screen 1, row 1, and field kScreenRows
// on screen 2, row 1.
FieldTable OneFieldToARow(std::size_t field_count, int column) {
  FieldTable table;
  for (int field = 0; table.size() < field_count; ++field) {
    const int row = field % kScreenRows + 1;
    table.push_back({.screen = field / kScreenRows + 1, .slot = row, .column = column, .row = row});
  }
  return table;
}

void CreateCorvaneFile(Drives& drives, const FilePath& path, const std::vector<std::string>& labels,
                       FilingFile& file) {
  std::string text;
  for (const std::string& label : labels) text += label + ':' + kFieldEnd;
  // CreateFilingFile refuses a name that exists.
  drives.Delete(path);
  RequireOk(file.CreateFilingFile(path.text(), WriteThrough::kOff, text,
                                  OneFieldToARow(labels.size(), kLabelColumn)));
}

void CopyTransferRows(TextReader& rows, const FieldTable& table, FilingFile& file,
                      const std::function<void(int)>& progress) {
  for (int written = 1; !rows.AtEnd(); ++written) {
    std::string values = Slice(rows.Line(), 0, kLongestRow);
    std::ranges::replace(values, ',', kFieldEnd);
    RequireOk(file.AddFilingRecord(kRecordKind, "", values + kTextEnd, table));
    progress(written);
  }
}

}  // namespace

FilingStatus BuildDataFile(Drives& drives, const FilePath& path, std::string_view label_line,
                           TextReader& rows, const std::function<void(int)>& progress) {
  const std::vector<std::string> labels = Split(label_line, ',');
  return StatusOf([&] {
    // Opened before the old file is deleted and committed after the close has written the new one,
    // so that both belong to one save.
    Save save(drives);
    FilingFile file(drives, path.drive());
    CreateCorvaneFile(drives, path, labels, file);
    CopyTransferRows(rows, OneFieldToARow(labels.size(), kValueColumn), file, progress);
    RequireOk(file.CloseFilingFile());
    save.Commit();
  });
}

}  // namespace quillon::corvane
