/*
 * Creates or renames a company's files as a set, inside one save that takes effect with Commit.
 * The config file alone decides whether a company exists, and both operations work from the same
 * list of extensions.
 */
#include "company/company_files.h"

#include <array>

#include "company/company.h"
#include "platform/error.h"
#include "platform/save.h"

namespace quillon {
namespace {

// A new kind of file must be added here, or creation would leave a stray one in place and renaming
// would leave it under the old code. The numbered index blocks have a loop of their own.
constexpr std::array kExtensions = {
    extension::kConfig,    extension::kLedger,      extension::kLedgerIndex,
    extension::kStatus,    extension::kAccountList, extension::kJournal,
    extension::kItems,     extension::kOrders,      extension::kOrderIndex,
    extension::kOrderMap,  extension::kBackorders,  extension::kDailyInvoices,
    extension::kMonthly,   extension::kItemKeys,    extension::kItemIndex,
    extension::kAddresses,
};

}  // namespace

bool CompanyExists(Drives& drives, const CompanyId& id) { return drives.Exists(id.ConfigFile()); }

void CreateCompanyFiles(Drives& drives, const CompanyId& id, std::string_view installation) {
  if (CompanyExists(drives, id)) {
    throw Error(ErrorNumber::kFileExists, id.ConfigFile().text() + " exists already");
  }
  Save save(drives);
  // Files can remain although the config is gone. Addresses::StartFile keeps a file that holds
  // records, so a stray one would bring old addresses into the new company.
  for (const std::string_view stray : kExtensions) drives.Delete(id.File(stray));
  WriteCompanyConfig(drives, id, {.installation = std::string(installation)});
  Ledger::CreateFiles(drives, id);
  WriteStatusFile(drives, id, {});
  WriteDepartmentAccounts(drives, id, {});
  drives.Write(id.File(extension::kJournal), "");
  Items::CreateFiles(drives, id);
  Orders::CreateFiles(drives, id);
  WriteMonthlyFile(drives, id, {});
  Addresses::StartFile(drives, id);
  save.Commit();
}

void RenameCompanyFiles(Drives& drives, const CompanyId& id, std::string_view new_code) {
  const CompanyId renamed{id.drive, std::string(new_code), id.edition};
  Save save(drives);
  for (const std::string_view kind : kExtensions) {
    // Some kinds may be missing: creation writes no backorder file, for instance.
    if (drives.Exists(id.File(kind))) drives.Rename(id.File(kind), renamed.File(kind));
  }
  // The blocks are numbered without gaps; the loop stops at the first number that has no file.
  for (int block = 1; block <= Status::kMostBlocks && drives.Exists(id.ItemBlockFile(block));
       ++block) {
    drives.Rename(id.ItemBlockFile(block), renamed.ItemBlockFile(block));
  }
  save.Commit();
}

}  // namespace quillon
