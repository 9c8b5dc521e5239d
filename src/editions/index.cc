/*
 * Turns positions in another edition's index into entries, and entries into ledger records.
 * Callers give the positions directly or name a group, whose bounds come from the company's
 * EditionStatus. ReadEntries does the work for number keys and text codes alike, with the entry's
 * length and reader passed in. The record numbers found this way are checked against the record
 * file before they are used.
 */
#include "editions/index.h"

#include <utility>

#include "encoding/fields.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon::editions {
namespace {

constexpr int kHeaderLength = 7;
constexpr int kEntryLength = 4;
constexpr int kCodeLength = 6;
constexpr int kCodeEntryLength = 8;
constexpr int kNegativeKeyBase = 32768;

// The key precedes the record in the file and must be read first. A stored -1 stands for 32769 and
// -232 for 33000.
IndexEntry ReadIndexEntry(FieldReader& fields) {
  const int key = fields.Integer();
  return {.key = key < 0 ? kNegativeKeyBase - key : key, .record = fields.Integer()};
}

// A code is stored as words, which swaps each pair of its characters.
CodeEntry ReadCodeEntry(FieldReader& fields) {
  std::string code(fields.Bytes(kCodeLength));
  // Stored "OJ-B 1" becomes "JOB-1 ". Blanks can be trimmed only after this, since a swapped pair
  // may hold its blank in front.
  for (int i = 0; i < kCodeLength; i += 2) std::swap(code[i], code[i + 1]);
  return {.code = TrimTrailingBlanks(code), .record = fields.Integer()};
}

// The positions run from `first` up to but not including `end`. The entry length must match what
// the given reader consumes, for only the first entry is sought and the rest follow on.
template <typename Entry>
std::vector<Entry> ReadEntries(Drives& drives, const CompanyId& id, Positions positions,
                               int entry_length, Entry (*read_entry)(FieldReader&)) {
  if (positions.empty()) return {};
  const FilePath path = id.File(extension::kLedgerIndex);
  const std::string bytes = drives.Read(path);
  const std::string name = path.text();
  FieldReader fields(bytes, name);
  // Position 1 of an index with entries of 4 bytes lies at 7 + 4 = 11.
  fields.At(kHeaderLength + entry_length * positions.first);
  std::vector<Entry> entries(positions.end - positions.first);
  for (Entry& entry : entries) entry = read_entry(fields);
  return entries;
}

}  // namespace

std::vector<IndexEntry> ReadIndexEntries(Drives& drives, const CompanyId& id, Positions positions) {
  return ReadEntries(drives, id, positions, kEntryLength, ReadIndexEntry);
}

std::vector<IndexEntry> ReadIndexGroup(Drives& drives, const CompanyId& id, int group) {
  return ReadIndexEntries(drives, id, EditionStatus(drives, id).Group(group));
}

// The set sorts the keys and keeps a repeated one once, so its size can be less than the group's.
std::set<int> ReadGroupKeys(Drives& drives, const CompanyId& id, int group) {
  std::set<int> keys;
  for (const IndexEntry entry : ReadIndexGroup(drives, id, group)) keys.insert(entry.key);
  return keys;
}

std::vector<CodeEntry> ReadCodeEntries(Drives& drives, const CompanyId& id, Positions positions) {
  return ReadEntries(drives, id, positions, kCodeEntryLength, ReadCodeEntry);
}

FieldReader ReadIndexedRecord(const RecordFile& file, const CompanyId& id, int record) {
  // Records count from 1, so 0 is refused as well as a number past the end.
  if (record < 1 || record > file.count()) {
    throw DamagedFile(file.name(), "it has no record " + std::to_string(record) + ", which " +
                                       id.File(extension::kLedgerIndex).text() + " names");
  }
  return file.Read(record);
}

std::string ReadRecordPair(const RecordFile& file, const CompanyId& id, int first_record) {
  // Accounts occupy records 1 and 2, 3 and 4 and so on; an even number would join the halves of
  // two different ones.
  if (first_record % 2 == 0) {
    throw DamagedFile(file.name(), "no account starts at record " + std::to_string(first_record));
  }
  return std::string(ReadIndexedRecord(file, id, first_record).bytes())
      .append(ReadIndexedRecord(file, id, first_record + 1).bytes());
}

}  // namespace quillon::editions
