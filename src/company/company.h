#pragma once

#include "company/addresses.h"
#include "company/backorders.h"
#include "company/company_id.h"
#include "company/config.h"
#include "company/daily_invoices.h"
#include "company/items.h"
#include "company/journal.h"
#include "company/kept_file.h"
#include "company/ledger.h"
#include "company/monthly.h"
#include "company/orders.h"
#include "company/status.h"
#include "platform/drives.h"
#include "platform/save.h"

namespace quillon {

// A company's files. Each is read and checked when it is first needed, and then kept.
//
// The mutable_ accessors may be called only inside a save begun with BeginSave, whose commit
// writes whatever they changed. After a save that was not committed, the accessors give the files
// as they were before it.
class Company : private SaveMember {
 public:
  Company(Drives& drives, CompanyId id);
  Company(const Company&) = delete;
  Company& operator=(const Company&) = delete;

  const CompanyId& id() const;
  Save BeginSave();

  const Config& config();
  const AccountList& account_list();
  const Status& status();
  const Ledger& ledger();
  const Addresses& addresses();
  const Journal& journal();
  const Items& items();
  const Orders& orders();
  const Backorders& backorders();
  const Monthly& monthly();
  const DailyInvoices& daily_invoices();

  Config& mutable_config();
  AccountList& mutable_account_list();
  Status& mutable_status();
  Ledger& mutable_ledger();
  Addresses& mutable_addresses();
  Journal& mutable_journal();
  Items& mutable_items();
  Orders& mutable_orders();
  Backorders& mutable_backorders();
  Monthly& mutable_monthly();
  DailyInvoices& mutable_daily_invoices();

  // Inside a save: empties the journal, the daily invoices and the monthly file, without reading
  // them, and clears the period's counts and the posting status.
  void ClearStatusForPeriod();

 private:
  template <typename Store>
  Store& InSave(Store& store) const {
    files_.RequireSave();
    return store;
  }

  void WriteChanges() override;
  void EndSave(bool committed) noexcept override;

  FileSet files_;
  KeptFile<Config> config_{files_, ReadCompanyConfig, WriteCompanyConfig};
  KeptFile<AccountList> account_list_{files_, ReadDepartmentAccounts, WriteDepartmentAccounts};
  KeptFile<Status> status_{files_, ReadStatusFile, WriteStatusFile};
  KeptFile<Monthly> monthly_{files_, ReadMonthlyFile, WriteMonthlyFile};
  Ledger ledger_{files_, status_};
  Addresses addresses_{files_};
  Journal journal_{files_, status_};
  Items items_{files_, status_, config_};
  Orders orders_{files_, status_};
  Backorders backorders_{files_, status_};
  DailyInvoices daily_invoices_{files_, status_};
};

}  // namespace quillon
