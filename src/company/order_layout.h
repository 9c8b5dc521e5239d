// An order in the purchase-order file: a header record, and a chain of line records.
#pragma once

#include <vector>

#include "company/orders.h"
#include "encoding/index_image.h"
#include "encoding/record_file.h"

namespace quillon {

inline constexpr int kOrderRecordLength = 14;

Order UnpackOrder(const RecordFile& file, IndexEntry entry);

// Writes the records that the order and its lines name; or none, if a figure is refused.
void PackOrder(RecordFile& file, const Order& order);

// The header's, then the lines'.
std::vector<int> RecordsOf(const Order& order);

}  // namespace quillon
