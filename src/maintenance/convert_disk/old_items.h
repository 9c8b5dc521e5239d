// The items of the oldest data disks: one record each, found through an index in blocks.
#pragma once

#include <vector>

#include "company/company_id.h"
#include "company/item.h"
#include "company/status.h"
#include "encoding/index_image.h"
#include "encoding/record_file.h"

namespace quillon::convert_disk {

inline constexpr int kOldRecordLength = 94;

// The items' entries, checked to be in order of number.
std::vector<IndexEntry> ReadOldIndex(Drives& drives, const CompanyId& id, const Status& status);

Item UnpackOldItem(const RecordFile& file, IndexEntry entry);

// As far as it can: what is left behind does no harm.
void DeleteOldFiles(Drives& drives, const CompanyId& id);

}  // namespace quillon::convert_disk
