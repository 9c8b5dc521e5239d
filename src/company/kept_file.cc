/*
 * Holds the check that changes happen inside a save, and the reader and writer with which
 * KeptRecords loads a file of fixed-length records and writes back its changes.
 */
#include "company/kept_file.h"

#include <stdexcept>

#include "platform/error.h"

namespace quillon {

void FileSet::RequireSave() const {
  if (!saving) throw std::logic_error("A company's files can be changed only inside a save");
}

KeptRecords::KeptRecords(FileSet& files, std::string_view extension, int record_length,
                         std::function<int()> needed)
    : KeptFile(
          files,
          [=](Drives& drives, const CompanyId& id) {
            // May itself load another kept file, such as the status. Without `needed` no minimum
            // applies; records beyond the minimum are accepted.
            const int least = needed ? needed() : 0;
            RecordFile file(drives, id.File(extension), record_length);
            if (file.count() < least) throw DamagedFile(file.name(), "it ends too soon");
            return file;
          },
          [](Drives& drives, const CompanyId&, RecordFile& file) { file.WriteChanges(drives); }),
      id_(files.id),
      extension_(extension),
      record_length_(record_length) {}

}  // namespace quillon
