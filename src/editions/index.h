// The other editions' indexes (.X). They can be longer than their header is able to say, so an
// entry is found by its position alone.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "editions/status.h"
#include "encoding/index_image.h"
#include "encoding/record_file.h"
#include "platform/drives.h"

namespace quillon::editions {

// Keys above 32,767, which the file keeps as negative numbers, come as what they stand for. For
// no positions the file is not read.
std::vector<IndexEntry> ReadIndexEntries(Drives& drives, const CompanyId& id, Positions positions);

// The same for a group of a general-accounting or receivables company, as its status bounds it.
std::vector<IndexEntry> ReadIndexGroup(Drives& drives, const CompanyId& id, int group);
std::set<int> ReadGroupKeys(Drives& drives, const CompanyId& id, int group);

// The job-cost index is keyed by texts.
struct CodeEntry {
  std::string code;  // without trailing blanks
  int record = 0;
};

std::vector<CodeEntry> ReadCodeEntries(Drives& drives, const CompanyId& id, Positions positions);

// The record of `file` that an entry of the index of `id` names. One that the file lacks is thrown
// as the file's damage, and the index is named too, for either of them may be at fault.
FieldReader ReadIndexedRecord(const RecordFile& file, const CompanyId& id, int record);

// The bytes of a customer or vendor, who takes two records of which the first has an odd number.
std::string ReadRecordPair(const RecordFile& file, const CompanyId& id, int first_record);

}  // namespace quillon::editions
