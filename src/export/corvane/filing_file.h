// The filing-file unit: creates, reads and changes the data files of the Corvane filing product.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/corvane/contents.h"
#include "export/corvane/filing_status.h"
#include "export/corvane/scan.h"
#include "platform/drives.h"

namespace quillon::corvane {

// When the file, which is kept in memory, goes to the disk: after every change, or at the close.
// Either way it is written whole or not at all, and as part of the caller's save if one is open.
enum class WriteThrough { kOff, kOn };

// The control record of one file. No operation throws or asks anything, and one that fails leaves
// the file as it was. Texts and field tables are described in form.h, kinds in scan.h and names.h.
class FilingFile {
 public:
  // A name without a drive is on `current_drive`.
  FilingFile(Drives& drives, char current_drive) : drives_(drives), current_drive_(current_drive) {}

  // Both let go of a file that is still open, without writing it.
  FilingStatus CreateFilingFile(std::string_view name, WriteThrough write_through,
                                std::string_view labels, const FieldTable& table);
  FilingStatus OpenFilingFile(std::string_view name, WriteThrough write_through);

  // The file is no longer open afterwards, whatever the status.
  FilingStatus CloseFilingFile();

  // `name` is for the named kinds.
  FilingStatus AddFilingRecord(int kind, std::string_view name, std::string_view values,
                               const FieldTable& table);

  // `name` is a record's key or a named object's name; without one the scan yields all.
  FilingStatus StartFilingScan(int kind, std::string_view name = "");

  // Reads the scan's next object, which becomes the current one, as a text of at most `room`
  // characters, and fills in the table's columns and rows.
  FilingStatus ReadFilingObject(int room, std::string& text, FieldTable& table);

  // Of the current object.
  FilingStatus RewriteFilingRecord(std::string_view values, const FieldTable& table);
  FilingStatus DeleteFilingObject();

  // At most `room` of the form's slots.
  FilingStatus ListFilingSlots(int room, std::vector<Slot>& slots);

 private:
  struct OpenFile {
    FilePath path;
    WriteThrough write_through;
    Contents contents;
    bool is_unwritten = false;
    std::optional<Scan> scan;
  };

  FilePath PathOf(std::string_view name) const;
  FilingStatus Operate(const std::function<void()>& work);
  const Scan& ScanToChange() const;
  void Write();

  Drives& drives_;
  char current_drive_;
  std::optional<OpenFile> file_;
};

}  // namespace quillon::corvane
