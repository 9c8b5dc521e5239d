// The record map (.PBM): a bit for each record of the purchase-order file, set while it is free.
#pragma once

#include <string>
#include <vector>

#include "company/company_id.h"
#include "platform/drives.h"

namespace quillon {

class OrderMap {
 public:
  static constexpr int kLastRecord = 4096;

  // The map of a new company, which leaves out the last quarter. What a map leaves out is free.
  OrderMap();

  static OrderMap Read(Drives& drives, const CompanyId& id);
  void Write(Drives& drives, const CompanyId& id) const;

  // With all four quarters, and every record free.
  static OrderMap Whole();

  // The lowest free records, at most `count` of them.
  std::vector<int> FreeRecords(int count) const;

  // `record` must be from 1 to kLastRecord.
  bool IsFree(int record) const;
  void Take(int record);
  void Free(int record);

  bool operator==(const OrderMap&) const = default;

 private:
  char& ByteOf(int record);

  std::string bytes_;
};

}  // namespace quillon
