/*
 * Decides whether the menu's queue may run and hands it to the session. RunQueue checks the data
 * disk, locks the company, has CheckCompany go through the company's files, dates and print
 * destination, and lets HandQueueOver pass the queue on and check the program diskette. The first
 * refusal ends the sequence. Checks may change menu.queue: a conversion can replace it and some
 * refusals empty it, so after a false result it may hold no entry. A queue that starts with
 * creating a company goes straight to the handover.
 */
#include "session/edition_menu/run_queue.h"

#include <algorithm>

#include "encoding/text.h"
#include "frame/company_lock.h"
#include "frame/data_disk.h"
#include "frame/dialogue.h"
#include "frame/dos_services.h"
#include "session/edition_menu/commands.h"
#include "session/edition_menu/consistency.h"
#include "session/edition_menu/print_caution.h"
#include "session/edition_menu/run_screens.h"

namespace quillon::edition_menu {
namespace {

constexpr int kRecoverSpaceCommand = 75;
constexpr QueueEntry kConvertDataDisk = {2, 99};

// The two commands that run alone on an existing company do not stay queued after such a refusal.
bool RefuseAndDropLoneCommand(Menu& menu) {
  // Needs an entry in the queue, so this must be called before anything empties it. The result is
  // the same each time, which lets callers return it as their own refusal.
  const int first = menu.queue.front().command;
  if (first == kChangeCompanyCodeCommand || first == kRecoverSpaceCommand) menu.queue.clear();
  return false;
}

std::optional<ErrorNumber> DataDiskFailure(const Frame& frame) {
  const char drive = frame.session().data_drive();
  // A drive that is not fixed is probed; a fixed one is only asked for its free clusters, and no
  // answer counts as not ready.
  if (!frame.system().is_fixed(drive)) return ProbeDataDisk(frame.drives(), drive, 1);
  const std::optional<DiskClusters> clusters = DiskFree(frame.drives(), drive);
  if (!clusters) return ErrorNumber::kNotReady;
  if (clusters->free == 0) return ErrorNumber::kDiskFull;
  return std::nullopt;
}

bool CheckDataDisk(Menu& menu) {
  const std::optional<ErrorNumber> failure = DataDiskFailure(menu.frame);
  if (!failure) return true;
  // A full disk is the one failure that the operator may override.
  if (failure == ErrorNumber::kDiskFull) return ConfirmNearlyFullDisk(menu);
  return Refuse(menu.console, DataDiskMessage(*failure), false);
}

bool LockCompanyForQueue(Menu& menu) {
  const bool locked = LockCompanyData(menu.frame, menu.frame.company_id(), menu.config.short_name(),
                                      [&] { ShowSubScreenHeader(menu); });
  menu.console.SetFunctionKeys(KeyMode::kEndOnly);
  return locked;
}

// Gives the configuration if it can be read and the operator knows the password.
std::optional<Config> CheckCompanyFiles(Menu& menu) {
  Config config;
  try {
    config = ReadCompanyConfig(menu.frame.drives(), menu.frame.company_id());
  } catch (const Error&) {
    ShowIncorrectData(menu);
    return std::nullopt;
  }
  const std::string password = UpperCaseText(config.password);
  if (password == kNoPassword || password == menu.password) return config;
  return Refuse(menu.console, "Invalid Password", std::nullopt);
}

// The runner merges older index blocks by itself; the oldest data needs a command of its own.
bool CheckDataVersion(Menu& menu, const Status& status) {
  const bool oldest = HasOlderConfig(menu.frame.drives(), menu.frame.company_id());
  if (!oldest && status.has_single_item_index()) return true;
  if (!OfferDataConversion(menu)) {
    menu.queue.clear();
    return false;
  }
  // Everything else queued is dropped, and the checks that follow see the conversion alone. For
  // data that only lacks the single index, the queue stays as it was.
  if (oldest) menu.queue = {kConvertDataDisk};
  return true;
}

bool NeedsAsOfDate(const QueueEntry& entry) {
  // Below kCreateCompanyCommand a date is needed except for these: 33 needs one, 34 does not.
  constexpr int kUndated[] = {34, 41, 51};
  return entry.command < kCreateCompanyCommand && std::ranges::count(kUndated, entry.command) == 0;
}

bool CheckDatesSet(Menu& menu) {
  if (menu.frame.session().as_of_date().is_set()) return true;
  if (std::ranges::none_of(menu.queue, NeedsAsOfDate)) return true;
  return Refuse(menu.console, "As-of Date Has Not Been Set", false);
}

bool CheckCompany(Menu& menu) {
  const std::optional<Config> config = CheckCompanyFiles(menu);
  if (!config) return RefuseAndDropLoneCommand(menu);
  const Status status = ReadStatusFile(menu.frame.drives(), menu.frame.company_id());
  // The version check comes first because it can replace the queue that the date and printing
  // checks read.
  return CheckDataVersion(menu, status) && CheckDatesSet(menu) && ConfirmPrintDestination(menu) &&
         CheckConfigurationComplete(menu, *config) && CheckCommandConsistency(menu, status);
}

// The runner takes the current entry's menu for the diskette that is in the drive.
bool CheckQueueDiskette(Menu& menu) {
  if (menu.frame.system().program_drive_type() > DriveType::kRemovable) return true;
  const int kind = ReadDisketteKind(menu.frame);
  if (kind < 1 || kind > kMenus) {
    return Refuse(menu.console, "Incorrect Program Disk Installed", false);
  }
  menu.frame.queue().set_current({.menu = kind});
  const bool needs_another =
      std::ranges::any_of(menu.queue, [&](const QueueEntry& entry) { return entry.menu != kind; });
  // With diskette 2 in the drive, entries of menus 2 and 3 lead to the question. A single entry
  // does not, even if it is on another diskette.
  return menu.queue.size() == 1 || !needs_another || ConfirmDisketteChanges(menu);
}

bool HandQueueOver(Menu& menu) {
  menu.frame.queue().set_waiting(menu.queue);
  if (CheckQueueDiskette(menu)) return true;

  // Neither may stay: what was queued behind 71 would run without lock or password, and a
  // conversion could meet another company.
  const QueueEntry first = menu.queue.front();
  if (first.command != kCreateCompanyCommand && first != kConvertDataDisk) {
    return RefuseAndDropLoneCommand(menu);
  }
  menu.queue.clear();
  return false;
}

}  // namespace

bool RunQueue(Menu& menu) {
  if (menu.queue.front().command == kCreateCompanyCommand) return HandQueueOver(menu);
  if (!CheckDataDisk(menu)) return RefuseAndDropLoneCommand(menu);
  if (!LockCompanyForQueue(menu)) return false;
  // Made only once the lock is held, it gives the lock up on a refusal below. Keep therefore comes
  // last, when nothing can refuse any more.
  LockRelease lock(menu.frame.drives(), menu.frame.company_id().LockFile());
  if (!CheckCompany(menu) || !HandQueueOver(menu)) return false;
  lock.Keep();
  return true;
}

}  // namespace quillon::edition_menu
