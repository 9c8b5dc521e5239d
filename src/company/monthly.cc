/*
 * Converts the monthly figures to and from 8-byte records: a cost for each department, then the
 * closed order numbers, then an end marker. Reading and writing must keep to the same order.
 */
#include "company/monthly.h"

#include "encoding/fields.h"
#include "encoding/record_file.h"

namespace quillon {
namespace {

constexpr int kRecordLength = 8;

std::string EndMarker() { return FieldWriter().Double(-1).bytes(); }

}  // namespace

Monthly ReadMonthlyFile(Drives& drives, const CompanyId& id) {
  const RecordFile file(drives, id.File(extension::kMonthly), kRecordLength);
  const std::string end_marker = EndMarker();
  Monthly monthly;
  int record = 1;
  for (Cents& cost : monthly.cost_of_sales) cost = file.Read(record++).Amount();
  // The number of orders is not stored, so each record is compared with the marker before it is
  // taken as text. With no closed orders the loop ends at once.
  for (; file.Read(record).bytes() != end_marker; ++record) {
    monthly.closed_orders.push_back(file.Read(record).Text(kRecordLength));
  }
  return monthly;
}

void WriteMonthlyFile(Drives& drives, const CompanyId& id, const Monthly& monthly) {
  FieldWriter file;
  for (const Cents cost : monthly.cost_of_sales) file.Amount(cost);
  for (const std::string& number : monthly.closed_orders) file.Text(number, kRecordLength);
  drives.Write(id.File(extension::kMonthly), file.Bytes(EndMarker()).bytes());
}

}  // namespace quillon
