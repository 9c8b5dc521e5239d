// The monthly file (.M).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "company/config.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon {

// As constructed, the file of a new period.
struct Monthly {
  // What has been sold since the last posting, at cost; index 0 is department 1.
  std::array<Cents, kMostDepartments> cost_of_sales = {};

  // The numbers of the purchase orders closed in this period, without trailing blanks.
  std::vector<std::string> closed_orders;

  bool operator==(const Monthly&) const = default;
};

Monthly ReadMonthlyFile(Drives& drives, const CompanyId& id);
void WriteMonthlyFile(Drives& drives, const CompanyId& id, const Monthly& monthly);

}  // namespace quillon
