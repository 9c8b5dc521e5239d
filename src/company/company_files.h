// What is done to a company's files as a whole. Each change is one save, unless it says
// otherwise.
#pragma once

#include <span>
#include <string_view>

#include "company/company_id.h"
#include "company/item.h"
#include "company/status.h"
#include "platform/drives.h"

namespace quillon {

bool CompanyExists(Drives& drives, const CompanyId& id);

// Writes the initial form of every file, with the default chart of accounts. Throws error 58
// if the company exists.
void CreateCompanyFiles(Drives& drives, const CompanyId& id, std::string_view installation);

// Renames all but the lock and the report file. Throws error 58 if a new name is taken.
void RenameCompanyFiles(Drives& drives, const CompanyId& id, std::string_view new_code);

inline constexpr int kItemsPerBlock = 500;

// Inside the caller's save: writes the item file, the key lists and `blocks` index block files for
// `items`, whose numbers must ascend, and `status` with its item counts set to match. Refuses with
// "Item Limit Exceeded" if the blocks cannot hold them.
void WriteItemsInBlockLayout(Drives& drives, const CompanyId& id, std::span<const Item> items,
                             int blocks, Status status);

// Joins the index block files of a converted company into the single item index, and starts the
// address file unless it holds addresses.
void MergeItemIndexBlocks(Drives& drives, const CompanyId& id);

}  // namespace quillon
