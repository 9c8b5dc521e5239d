/*
 * Keeps one bit for each order record, and treats records beyond the stored bytes as free. A map
 * has 384 bytes for records 1 to 3072, or 512 for all 4096; changing a record beyond the shorter
 * map extends it.
 */
#include "company/order_map.h"

#include "platform/error.h"

namespace quillon {
namespace {

constexpr std::size_t kQuarter = 128;  // bytes
constexpr std::size_t kShortest = 3 * kQuarter;
constexpr std::size_t kLongest = 4 * kQuarter;
constexpr char kAllFree = '\xFF';

std::size_t OffsetOf(int record) { return (record - 1) / 8; }
// The highest bit comes first: record 1 is 0x80 of byte 0, record 10 is 0x40 of byte 1.
char BitOf(int record) { return static_cast<char>(0x80 >> (record - 1) % 8); }

}  // namespace

OrderMap::OrderMap() : bytes_(kShortest, kAllFree) {}

OrderMap OrderMap::Read(Drives& drives, const CompanyId& id) {
  const FilePath path = id.File(extension::kOrderMap);
  OrderMap map;
  map.bytes_ = drives.Read(path);
  if (map.bytes_.size() < kShortest) throw DamagedFile(path.text(), "it ends too soon");
  // Only the two lengths are kept: 400 bytes are cut to 384, and 600 to 512.
  map.bytes_.resize(map.bytes_.size() < kLongest ? kShortest : kLongest);
  return map;
}

void OrderMap::Write(Drives& drives, const CompanyId& id) const {
  drives.Write(id.File(extension::kOrderMap), bytes_);
}

OrderMap OrderMap::Whole() {
  OrderMap map;
  map.bytes_.resize(kLongest, kAllFree);
  return map;
}

std::vector<int> OrderMap::FreeRecords(int count) const {
  std::vector<int> records;
  for (int record = 1; record <= kLastRecord && std::ssize(records) < count; ++record) {
    if (IsFree(record)) records.push_back(record);
  }
  return records;
}

bool OrderMap::IsFree(int record) const {
  return OffsetOf(record) >= bytes_.size() || (bytes_[OffsetOf(record)] & BitOf(record)) != 0;
}

void OrderMap::Take(int record) { ByteOf(record) &= static_cast<char>(~BitOf(record)); }

void OrderMap::Free(int record) { ByteOf(record) |= BitOf(record); }

char& OrderMap::ByteOf(int record) {
  // The added bytes are all free, so extending the map does not change what IsFree answers.
  if (OffsetOf(record) >= bytes_.size()) bytes_.resize(kLongest, kAllFree);
  return bytes_.at(OffsetOf(record));
}

}  // namespace quillon
