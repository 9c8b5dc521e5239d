/*
 * Chooses and checks the disk for a temporary copy of the purchase-order files, then rewrites the
 * orders under one save. PrepareScratchDisk has to succeed before RecoverSpace runs, and both get
 * the drive from ScratchId, so the disk that was checked is the one used.
 */
#include "maintenance/recover_space/scratch_disk.h"

#include "company/order_layout.h"
#include "frame/system_config.h"
#include "handover/document_area.h"

namespace quillon::recover_space {
namespace {

constexpr std::string_view kProbeName = "X.X";

bool HasFixedProgramDrive(const Frame& frame) {
  return frame.system().program_drive_type() == DriveType::kFixed;
}

// A fixed program drive is preferred, then a fixed data drive. If neither is fixed, the program
// drive is used with a diskette that the operator inserts. The edition "II" starts the names of
// the copy.
CompanyId ScratchId(const Frame& frame) {
  const CompanyId id = frame.company_id();
  const bool on_data_drive = frame.system().is_fixed(id.drive) && !HasFixedProgramDrive(frame);
  return {on_data_drive ? id.drive : frame.system().program_drive(), id.code, "II"};
}

void CopyPurchaseOrderFiles(Drives& drives, Company& company, const CompanyId& scratch) {
  for (const std::string_view kind : {extension::kOrderMap, extension::kOrderIndex}) {
    drives.Write(scratch.File(kind), drives.Read(company.id().File(kind)));
  }
  // The map and index are copied byte for byte, but the orders are packed one by one into an empty
  // record file.
  RecordFile copy = RecordFile::Empty(scratch.File(extension::kOrders), kOrderRecordLength);
  for (const Order& order : company.orders().All()) PackOrder(copy, order);
  copy.WriteChanges(drives);
}

}  // namespace

bool NeedsScratchDiskette(const Frame& frame) {
  return !HasFixedProgramDrive(frame) && !frame.system().is_fixed(frame.company_id().drive);
}

Fault PrepareScratchDisk(Frame& frame) {
  Drives& drives = frame.drives();
  const char drive = ScratchId(frame).drive;
  // An upper bound that counts each indexed order at its greatest number of lines plus one record,
  // whatever the orders really hold.
  const int most_records =
      frame.company().status().order_index_entries * (kMostDocumentLines + 1) + 1;
  try {
    // This must come before the probe, which writes to the disk: a program disk left in the drive
    // is refused untouched.
    if (NeedsScratchDiskette(frame) && drives.Exists(SystemConfigFile(frame))) {
      return std::string("Disk in Drive ") + drive + " Is a Program Disk";
    }
    drives.Probe(FilePath(drive, kProbeName), most_records * kOrderRecordLength);
    // A probe of no bytes checks that the data diskette is still in its drive and can be written.
    if (NeedsScratchDiskette(frame))
      drives.Probe(FilePath(frame.company_id().drive, kProbeName), 0);
  } catch (const Error& error) {
    if (error.number() == ErrorNumber::kWriteProtected) return "Disk Write-Protected";
    return error.number() == ErrorNumber::kDiskFull ? "Disk Capacity Exceeded" : "Disk Not Ready";
  }
  return std::nullopt;
}

void RecoverSpace(Frame& frame) {
  Drives& drives = frame.drives();
  Company& company = frame.company();
  const CompanyId scratch = ScratchId(frame);

  // The copy and its removal belong to the same save as the orders, so that a failure or a power
  // cut leaves no scratch copy behind, and the orders are never only on the scratch disk.
  Save save = company.BeginSave();
  CopyPurchaseOrderFiles(drives, company, scratch);
  company.mutable_orders().RecoverSpace();
  // Find also lists files that exist only in the open save, so the copy just made is among those
  // deleted.
  for (const FileInfo& file : drives.Find(scratch.drive, scratch.edition + scratch.code + ".*")) {
    drives.Delete(FilePath(scratch.drive, file.name));
  }
  save.Commit();
}

}  // namespace quillon::recover_space
