/*
 * Keeps each address in one fixed record of three 30-character lines and reuses the records that
 * are released. The header holds the highest record given out and the first free one; each free
 * record begins with the number of the next, and 0 ends the chain. Allocation takes from the front
 * of the chain or goes past the highest record, and release puts a record back at the front.
 */
#include "company/addresses.h"

#include <algorithm>
#include <vector>

#include "encoding/fields.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kRecordLength = 3 * Addresses::kLineLength;
constexpr int kHeaderRecord = 1;

struct Header {
  int highest = kHeaderRecord;
  int first_free = 0;
};

Header ReadHeader(const RecordFile& file) {
  FieldReader fields = file.Read(kHeaderRecord);
  const Header header{.highest = fields.Integer(), .first_free = fields.Integer()};
  if (header.highest < kHeaderRecord || header.highest > file.count()) {
    throw DamagedFile(file.name(), "its header counts records that it does not hold");
  }
  return header;
}

void WriteHeader(RecordFile& file, Header header) {
  file.Write(kHeaderRecord,
             FieldWriter().Integer(header.highest).Integer(header.first_free).bytes());
}

// In the order in which they will be taken.
std::vector<int> FreeRecords(const RecordFile& file) {
  const Header header = ReadHeader(file);
  std::vector<int> free;
  for (int record = header.first_free; record != 0; record = file.Read(record).Integer()) {
    // The limit on the count stops a chain that runs in a circle: with highest 5, records 2 and 3
    // pointing at each other are refused once five have been collected.
    if (!IsAddressRecord(record) || record > header.highest || std::ssize(free) >= header.highest) {
      throw DamagedFile(file.name(), "its list of free records is broken");
    }
    free.push_back(record);
  }
  return free;
}

}  // namespace

Addresses::Addresses(FileSet& files) : records_(files, extension::kAddresses, kRecordLength) {}

void Addresses::StartFile(Drives& drives, const CompanyId& id) {
  const FilePath path = id.File(extension::kAddresses);
  RecordFile file = drives.Exists(path) ? RecordFile(drives, path, kRecordLength)
                                        : RecordFile::Empty(path, kRecordLength);
  // A file with more than the header is left untouched.
  if (file.count() > kHeaderRecord) return;
  WriteHeader(file, Header{});
  file.WriteChanges(drives);
}

Address Addresses::ReadAddressRecord(int record) const {
  Address address;
  if (!IsAddressRecord(record) || record > records_->count()) return address;
  FieldReader fields = records_->Read(record);
  for (std::string& line : address) line = fields.Text(kLineLength);
  return address;
}

int Addresses::AllocateAddressRecord() {
  RecordFile& file = records_.Change();
  Header header = ReadHeader(file);
  int record = header.first_free;
  // Walking the whole chain finds a broken one before a record is taken. If it is empty and the
  // highest record is 5, the new one is 8, since 6 and 7 are skipped.
  if (FreeRecords(file).empty()) {
    record = header.highest + 1;
    while (!IsAddressRecord(record)) ++record;
    header.highest = record;
  } else {
    // The link must be read before the record is blanked below, or the rest of the chain would be
    // lost.
    header.first_free = file.Read(record).Integer();
  }
  WriteHeader(file, header);
  file.Write(record, FieldWriter().Text("", kRecordLength).bytes());
  return record;
}

void Addresses::WriteAddressRecord(int record, const Address& address) {
  RequireInUse(record);
  FieldWriter fields;
  for (const std::string& line : address) fields.Text(line, kLineLength);
  records_.Change().Write(record, fields.bytes());
}

void Addresses::ReleaseAddressRecord(int record) {
  RequireInUse(record);
  RecordFile& file = records_.Change();
  Header header = ReadHeader(file);
  // If 4 was the first free record and 9 is released, 9 now points to 4 and the header to 9, so 9
  // is the next to be given out.
  file.Write(record, FieldWriter().Integer(header.first_free).bytes());
  header.first_free = record;
  WriteHeader(file, header);
}

// Without this check, releasing a record twice would close the chain into a circle.
void Addresses::RequireInUse(int record) const {
  if (!IsAddressRecord(record) || record > ReadHeader(*records_).highest ||
      std::ranges::count(FreeRecords(*records_), record) != 0) {
    throw DamagedFile(records_->name(), "record " + std::to_string(record) + " holds no address");
  }
}

}  // namespace quillon
