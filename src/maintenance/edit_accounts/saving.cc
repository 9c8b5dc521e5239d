/*
 * Guards and performs the changes that the editing screens make to the company's data. Problems
 * handled here are shown to the operator and reported to the caller as false.
 */
#include "maintenance/edit_accounts/saving.h"

#include "frame/data_disk.h"
#include "frame/dialogue.h"
#include "frame/dos_services.h"

namespace quillon::edit_accounts {

// A drive without a disk is left for the save to report.
bool CheckDiskCapacity(Frame& frame, int new_records) {
  const std::optional<DiskClusters> disk = DiskFree(frame.drives(), frame.company_id().drive);
  // The comparison is strict because one cluster is kept for the index: two new records need at
  // least three free clusters.
  if (!disk || disk->free > new_records) return true;
  return Refuse(frame.console(), DataDiskMessage(ErrorNumber::kDiskFull), false);
}

bool SaveChange(Frame& frame, const std::function<void(Company&)>& change) {
  try {
    Save save = frame.company().BeginSave();
    change(frame.company());
    save.Commit();
    return true;
  } catch (const Refusal& refusal) {
    // Only a Refusal is handled, whether from the change or the commit; other exceptions pass to
    // the caller. The Save has already been destroyed when the message appears.
    return Refuse(frame.console(), refusal.what(), false);
  }
}

}  // namespace quillon::edit_accounts
