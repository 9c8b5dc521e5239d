/*
 * Takes a company's lock file, or lets the operator decide what to do while it is taken.
 * LockCompanyData tries the lock and, on failure, looks for the file itself. If the file is there,
 * its date and time go on a screen that offers another try. If it is not, the attempt counts
 * towards a small limit, after which an error message is shown.
 */
#include "frame/company_lock.h"

#include "encoding/number_text.h"
#include "frame/data_disk.h"
#include "frame/dos_services.h"

namespace quillon {
namespace {

constexpr int kColumn = 18;
constexpr int kMostTriesUnseen = 3;

// "17:45:10" gives "05:45pm".
std::string TwelveHourTime(const std::string& time) {
  const int hour = WholePart(ValueOfText(time));
  // 17 gives 5 and 13 gives 1; 0 and 12 both give 12, with am and pm. The minutes are cut out by
  // position, so the hour needs two digits.
  return ZeroPadded((hour + 11) % 12 + 1, 2) + time.substr(2, 3) + (hour < 12 ? "am" : "pm");
}

// Returns whether the operator wants to try again.
bool ShowDataLockedScreen(Console& console, const std::string& edition, const std::string& code,
                          const FoundFile& lock) {
  console.NormalColour();
  console.WriteLines(6, kColumn,
                     {
                         edition + " data for " + code + " cannot  be",
                         "accessed at this time.  ",
                         "",
                         "The data  was  locked on  " + lock.date + " at time ",
                         TwelveHourTime(lock.time) + ".",
                         "",
                         "",
                         "If  you  are sure  that no other network user",
                         "is  currently  using  the  " + edition,
                         "data  for  " + code + ",  consult  your  manual and",
                         "follow the  procedures to unlock  the company",
                         "data.",
                     });
  console.WriteAt(20, kColumn, "To try accessing the data again, press ");
  console.WriteEnterKey();
  console.WriteAt(22, kColumn, "Otherwise, press ");
  console.WriteFunctionKey(1);

  // Starts as kBack so that the loop runs at least once. kBack and kFlush are ignored, kEnd gives
  // up, and another exit means a new try.
  Exit exit = Exit::kBack;
  while (exit == Exit::kBack || exit == Exit::kFlush) exit = console.EnterText({22, 40, 0}).exit;
  console.NormalColour();
  if (exit == Exit::kEnd) return false;
  console.LocateAndClearToBottom(3);
  return true;
}

}  // namespace

bool LockCompanyData(Frame& frame, const CompanyId& id, std::string_view edition_name,
                     const std::function<void()>& show_heading) {
  if (!frame.system().uses_locks()) return true;
  Drives& drives = frame.drives();
  const FilePath lock = id.LockFile();
  // Stands as the reported error when the attempts raise none and yet no lock file is found.
  ErrorNumber failure = ErrorNumber::kNotReady;

  for (int tries_unseen = 0; tries_unseen < kMostTriesUnseen;) {
    try {
      if (drives.HoldsLock(lock) || drives.TakeLock(lock)) return true;
    } catch (const Error& error) {
      failure = error.number();
    }
    const std::vector<FoundFile> found = FindFile(drives, lock.drive(), lock.name());
    // Counts only attempts after which no file is to be seen, as when it was released in between;
    // waiting for another user is not limited by it.
    if (found.empty()) {
      ++tries_unseen;
      continue;
    }
    frame.console().SetFunctionKeys(KeyMode::kEndOrFlush);
    show_heading();
    if (!ShowDataLockedScreen(frame.console(), std::string(edition_name), id.code, found.front())) {
      return false;
    }
  }
  frame.console().ShowError(DataDiskMessage(failure));
  return false;
}

}  // namespace quillon
