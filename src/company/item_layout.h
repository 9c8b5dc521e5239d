// An item's two records in the item file. `record` is always the number of the first.
#pragma once

#include <string>

#include "company/item.h"
#include "encoding/record_file.h"

namespace quillon {

inline constexpr int kItemRecordLength = 73;
inline constexpr int kRecordsPerItem = 2;

// The end of a key list.
inline constexpr int kNoMember = -1;

enum class Link { kNext = 0, kPrevious = 1 };

Item UnpackItemRecord(const RecordFile& file, int record);

// Leaves the links alone. The item must be storable.
void PackItemRecord(RecordFile& file, int record, const Item& item);

// These read no more of the item than they give.
int ReadItemNumber(const RecordFile& file, int record);
std::string ReadItemKey(const RecordFile& file, int record, KeyList list);

// Throws as damage that the record is not that of the item which the index names.
void RequireItemNumber(const RecordFile& file, int record, int number);

int ReadItemLink(const RecordFile& file, int record, KeyList list, Link link);
void WriteItemLink(RecordFile& file, int record, KeyList list, Link link, int member);

}  // namespace quillon
