// What is done to a company's files as a whole. Each of these is one save.
#pragma once

#include <string_view>

#include "company/company_id.h"
#include "platform/drives.h"

namespace quillon {

bool CompanyExists(Drives& drives, const CompanyId& id);

// Writes the initial form of every file, with the default chart of accounts.
void CreateCompanyFiles(Drives& drives, const CompanyId& id, std::string_view installation);

// Renames all but the lock and the report file. Throws error 58 if a new name is taken.
void RenameCompanyFiles(Drives& drives, const CompanyId& id, std::string_view new_code);

// Joins the index block files of a converted company into the single item index, and starts the
// address file unless it holds addresses.
void MergeItemIndexBlocks(Drives& drives, const CompanyId& id);

}  // namespace quillon
