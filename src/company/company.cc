/*
 * Puts one company's files behind accessors and joins their changes into one save. BeginSave
 * raises the flag in the shared file set and enters the company in the Save; WriteChanges and
 * EndSave then pass the call on to the members of that file set.
 */
#include "company/company.h"

#include <utility>

namespace quillon {

Company::Company(Drives& drives, CompanyId id) : files_{drives, std::move(id)} {}

const CompanyId& Company::id() const { return files_.id; }

Save Company::BeginSave() {
  // The earlier value is kept so that a Save that fails to start restores it, instead of ending
  // one that was already running.
  const bool was_saving = std::exchange(files_.saving, true);
  try {
    return Save(files_.drives, this);
  } catch (...) {
    files_.saving = was_saving;
    throw;
  }
}

const Config& Company::config() { return *config_; }
const AccountList& Company::account_list() { return *account_list_; }
const Status& Company::status() { return *status_; }
const Monthly& Company::monthly() { return *monthly_; }

const Ledger& Company::ledger() {
  // Loading comes before the reference is handed out, so the caller gets a ledger whose records
  // have been read.
  ledger_.records_.Load();
  return ledger_;
}

const Addresses& Company::addresses() { return addresses_; }

const Journal& Company::journal() {
  journal_.records_.Load();
  return journal_;
}

const Items& Company::items() {
  items_.index_.Load();
  return items_;
}

const Orders& Company::orders() {
  orders_.index_.Load();
  return orders_;
}

const Backorders& Company::backorders() { return backorders_; }
const DailyInvoices& Company::daily_invoices() { return daily_invoices_; }

Config& Company::mutable_config() { return config_.Change(); }
AccountList& Company::mutable_account_list() { return account_list_.Change(); }
Status& Company::mutable_status() { return status_.Change(); }
Monthly& Company::mutable_monthly() { return monthly_.Change(); }
// From here on the accessors just require a running save; the stores' own methods mark what they
// change, as those of Addresses do with Change.
Ledger& Company::mutable_ledger() { return InSave(ledger_); }
Addresses& Company::mutable_addresses() { return InSave(addresses_); }
Journal& Company::mutable_journal() { return InSave(journal_); }
Items& Company::mutable_items() { return InSave(items_); }
Orders& Company::mutable_orders() { return InSave(orders_); }
Backorders& Company::mutable_backorders() { return InSave(backorders_); }
DailyInvoices& Company::mutable_daily_invoices() { return InSave(daily_invoices_); }

void Company::ClearStatusForPeriod() {
  // The status is changed in place, not replaced, because other counts in it, such as that of the
  // backorders, must survive the period.
  Status& status = status_.Change();
  status.transferred_to_receivables = 0;
  status.transferred_to_general_accounting = 0;
  status.unused_period_count = 0;
  status.posting = Posting::kNothingEntered;
  journal_.RecreateJournal();
  daily_invoices_.Erase();
  monthly_.Replace({});
}

// The room is checked before any member writes, and only for a save that has changed the monthly
// file.
void Company::WriteChanges() {
  // Goods given away make no entry, yet their cost needs the room that is kept for the posting.
  if (monthly_.is_changed() && monthly_->cost_of_sales != Monthly{}.cost_of_sales) {
    journal_.RequireRoom(0, JournalRoom::kOrdinary);
  }
  for (SaveMember* member : files_.members) member->WriteChanges();
}

void Company::EndSave(bool committed) noexcept {
  // The flag falls whether or not the save was committed, so further changes need a new BeginSave.
  files_.saving = false;
  for (SaveMember* member : files_.members) member->EndSave(committed);
}

}  // namespace quillon
