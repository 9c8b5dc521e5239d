/*
 * Runs one command and hands back the program that is to follow. The edit accounts command stays
 * in its menu until an option other than the copy is chosen, while a transfer runs once and
 * returns to the runner. One Diskettes object lasts for the whole run, because it remembers
 * whether the program disk was taken out.
 */
#include "posting/transfer/transfer.h"

#include "frame/edit_accounts_menu.h"
#include "posting/transfer/copy_names.h"
#include "posting/transfer/diskettes.h"
#include "posting/transfer/transfer_journals.h"

namespace quillon::transfer {
namespace {

constexpr int kTransferToReceivables = 52;

Successor TransferEditAccountsMenu(Frame& frame, Diskettes& diskettes) {
  while (true) {
    const EditOption option = EditAccountsMenu(frame, MenuOwner::kTransfer);
    if (option != EditOption::kCopy) return LeaveEditAccounts(frame, option);
    CopyCustomersVendors(frame, diskettes);
  }
}

Successor Serve(Frame& frame, Diskettes& diskettes, int command) {
  if (command == kEditAccountsCommand) return TransferEditAccountsMenu(frame, diskettes);
  // A command other than 52 that gets here is taken as the transfer to general accounting.
  TransferJournals(
      frame, diskettes,
      command == kTransferToReceivables ? Edition::kReceivables : Edition::kGeneralAccounting);
  return ExitToRunner();
}

}  // namespace

Successor Run(Frame& frame) {
  const int command = frame.queue().current().command;
  const std::string program_disk = command == kEditAccountsCommand ? "Maintenance" : "Posting";
  frame.company().config();
  frame.company().status();
  frame.BeginMainWork();

  Diskettes diskettes(frame);
  try {
    // The successor is held until the program disk is back, since it cannot start without it.
    Successor next = Serve(frame, diskettes, command);
    diskettes.AskProgramDiskBack(program_disk);
    return next;
  } catch (const Error&) {
    // The trap goes on to the queue runner, which is on the program disk.
    diskettes.AskProgramDiskBack(program_disk);
    throw;
  }
}

}  // namespace quillon::transfer
