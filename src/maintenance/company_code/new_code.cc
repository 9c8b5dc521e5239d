/*
 * Holds the tests and the locking that both commands share. The Check functions show nothing: they
 * return an empty Fault if all is well, or else the message, which the caller displays.
 * LockCompanyCode differs in that it reports to the operator itself and returns only whether the
 * lock is held.
 */
#include "maintenance/company_code/new_code.h"

#include "company/company_files.h"
#include "frame/company_lock.h"
#include "frame/data_disk.h"
#include "frame/system_config.h"

namespace quillon::company_code {

Fault CheckCompanyCode(std::string_view code) {
  return IsCompanyCode(code) ? Fault() : "Invalid Company Code";
}

Fault CheckRemovableDisk(Frame& frame, std::size_t size) {
  const char drive = frame.session().data_drive();
  if (frame.system().is_fixed(drive)) return {};
  const std::optional<ErrorNumber> failure = ProbeDataDisk(frame.drives(), drive, size);
  if (!failure) return {};
  // Failures other than a full or a write-protected disk get a blank after their message.
  const bool not_ready =
      failure != ErrorNumber::kDiskFull && failure != ErrorNumber::kWriteProtected;
  return DataDiskMessage(*failure) + (not_ready ? " " : "");
}

Fault CheckCompanyExists(Frame& frame, const CompanyId& id) {
  return CompanyExists(frame.drives(), id) ? "Company " + id.code + " Already Exists" : Fault();
}

bool ConfirmCompanyCommand(Console& console, int row, int column) {
  const Field answer = AskYesNo(console, row, column, "OK? (Y/N) ", "Y");
  console.LocateAndClearLine(row);
  return answer.is_yes();
}

bool LockCompanyCode(Frame& frame, const CompanyId& id, const std::function<void()>& show_heading) {
  const EditionConfig edition = ReadEditionConfig(frame.drives(), SystemConfigFile(frame));
  if (!LockCompanyData(frame, id, edition.short_name(), show_heading)) return false;
  LockRelease lock(frame.drives(), id.LockFile());
  // The caller's earlier test was made without the lock, so another user may have created the
  // company since. If so, the guard above gives the lock back; otherwise Keep leaves it to the
  // caller.
  if (const Fault fault = CheckCompanyExists(frame, id)) {
    return Refuse(frame.console(), *fault, false);
  }
  lock.Keep();
  return true;
}

}  // namespace quillon::company_code
