/*
 * Works through the configured editions in turn: payables, receivables, then general accounting.
 * For each, CopyFrom runs a dialogue that settles the target, and RunPasses copies the groups that
 * the Source grants. The Selection that comes back decides whether the dialogue is repeated and
 * whether the next edition gets its turn.
 */
#include "posting/transfer/copy_names.h"

#include <string>

#include "frame/company_lock.h"
#include "frame/edit_accounts_menu.h"
#include "posting/transfer/copy_pass.h"
#include "posting/transfer/target_dialogue.h"

namespace quillon::transfer {
namespace {

struct Source {
  Edition edition;
  std::string_view kind;  // as the intro words it
  bool gives_customers = false;
  bool gives_vendors = false;
};

constexpr Source kPayables = {Edition::kPayables, "vendor", false, true};
constexpr Source kReceivables = {Edition::kReceivables, "customer", true, false};
// General accounting has two sources: this one gives both groups, the next one vendors alone.
constexpr Source kGeneralNames = {Edition::kGeneralAccounting, "customer", true, true};
constexpr Source kGeneralVendors = {Edition::kGeneralAccounting, "Vendor", false, true};

void RunPasses(Frame& frame, const Source& source, const TargetDialogue& dialogue) {
  // Declared first so that its scope spans both passes, the early return included.
  const LockRelease lock(frame.drives(), dialogue.target().LockFile());
  const auto copy = [&](LedgerGroup group) {
    return CopyLedgerAccounts(frame, dialogue.target(), group, dialogue.copies_addresses());
  };
  // If the customers run out of room, the vendors are not tried.
  if (source.gives_customers && !copy(LedgerGroup::kCustomers)) return;
  if (source.gives_vendors) copy(LedgerGroup::kVendors);
}

Selection CopyFrom(Frame& frame, Diskettes& diskettes, const Source& source) {
  ShowEditTitle(frame, EditOption::kCopy);
  Selection selection = Selection::kAgain;
  // Each repeat builds a new dialogue. An accepted one stays alive while the passes use its
  // target.
  while (selection == Selection::kAgain) {
    TargetDialogue dialogue(frame, diskettes, source.edition, TargetDialogue::Purpose::kCopy);
    selection = dialogue.EnterTargetDriveAndCode(
        {"This command will copy the", std::string(source.kind) + " account numbers and",
         "names from the " + Abbreviation(source.edition) + " edition."});
    if (selection == Selection::kAccepted) RunPasses(frame, source, dialogue);
  }
  // Comes after every outcome, a refused lock included, so the disk is asked for before the next
  // source begins.
  diskettes.AwaitMaintenanceDisk(source.edition);
  return selection;
}

}  // namespace

// F1 passes a source over; giving up on a lock ends the whole copy.
void CopyCustomersVendors(Frame& frame, Diskettes& diskettes) {
  const Config& config = frame.company().config();
  const bool payables = config.Has(Option::kTransferToPayables);
  const bool receivables = config.Has(Option::kTransferToReceivables);
  const bool general = config.Has(Option::kTransferToGeneralAccounting);
  if (!payables && !receivables && !general) {
    return frame.console().ShowError("Not Configured to Copy");
  }

  const auto copy = [&](const Source& source) { return CopyFrom(frame, diskettes, source); };
  if (payables && copy(kPayables) == Selection::kLockRefused) return;
  if (receivables && copy(kReceivables) == Selection::kLockRefused) return;
  // With receivables configured, general accounting is asked for vendors alone. Without it, both
  // groups are offered first, and vendors alone only if the operator leaves that offer; once it is
  // accepted, they have had their pass.
  if (general && (receivables || copy(kGeneralNames) == Selection::kLeft)) copy(kGeneralVendors);
}

}  // namespace quillon::transfer
