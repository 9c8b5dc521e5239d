/*
 * Builds the vendor list from the index, not by running through the vendor file: the status file
 * tells which index entries belong to vendors, each entry's record number leads to a pair of
 * records read as one, and the fields are taken from it by offset. Entries without a record are
 * dropped first, and the vendor file is opened only if some are left.
 */
#include "editions/payables.h"

#include "editions/index.h"
#include "editions/status.h"
#include "encoding/fields.h"
#include "encoding/record_file.h"

namespace quillon::editions {
namespace {

constexpr int kRecordLength = 120;
constexpr int kNameOffset = 2;
constexpr int kTextLength = 22;
constexpr int kPhoneLength = 12;
constexpr int kAmountsOffset = kRecordLength;
constexpr int kHighBalanceOffset = kRecordLength + 40;

Vendor ReadVendorRecord(const RecordFile& file, const CompanyId& id, IndexEntry entry) {
  const std::string bytes = ReadRecordPair(file, id, entry.record);
  FieldReader fields(bytes, file.name());
  Vendor vendor;
  // The key is twice the vendor number. Key 14 gives 7, and 15 would too, as the division drops
  // the odd unit.
  vendor.number = entry.key / 2;
  vendor.name = fields.At(kNameOffset).Bytes(kTextLength);
  for (std::string& line : vendor.address) line = fields.Bytes(kTextLength);
  vendor.phone = fields.Bytes(kPhoneLength);
  vendor.stored_number = fields.Integer();
  vendor.due_days = fields.Integer();
  vendor.discount_days = fields.Integer();
  vendor.discount_rate = fields.Integer();
  vendor.current_purchases = fields.At(kAmountsOffset).Amount();
  vendor.current_payments = fields.Amount();
  vendor.forward_purchases = fields.Amount();
  vendor.forward_payments = fields.Amount();
  // The four amounts before fill 32 bytes of the second record, so eight bytes are passed over
  // here.
  vendor.high_balance = fields.At(kHighBalanceOffset).Amount();
  return vendor;
}

}  // namespace

std::vector<Vendor> ReadVendors(Drives& drives, const CompanyId& id) {
  std::vector<IndexEntry> entries = ReadIndexEntries(drives, id, ReadPayablesStatus(drives, id));
  std::erase_if(entries, [](IndexEntry entry) { return entry.record == 0; });
  if (entries.empty()) return {};
  const RecordFile file(drives, id.File("10"), kRecordLength);
  std::vector<Vendor> vendors;
  for (const IndexEntry entry : entries) vendors.push_back(ReadVendorRecord(file, id, entry));
  return vendors;
}

}  // namespace quillon::editions
