/*
 * Appends entries to the journal and reads them back by record number, with the status counting
 * its records, lines and entries. The sorted list of header records is derived by walking the file
 * from one entry size to the next, and it decides whether a record number is a header or a line.
 * Appending or emptying forgets that list, so the next read derives it again.
 */
#include "company/journal.h"

#include <algorithm>

#include "company/config.h"
#include "company/journal_layout.h"
#include "platform/error.h"

namespace quillon {
namespace {

// The largest cost-of-sales entry: an inventory line, one for each department, and its text.
constexpr EntrySize kReserved{.lines = 1 + kMostDepartments, .description = 3};

}  // namespace

std::string_view LettersOf(JournalCode code) {
  // Two letters for each code, in enum order: kCostOfSales is 5, so the slice starts at 2 * 4 = 8
  // and gives "CS".
  return std::string_view("CDCRIRMPCSGJ").substr(2 * (static_cast<std::size_t>(code) - 1), 2);
}

Journal::Journal(FileSet& files, KeptFile<Status>& status)
    : status_(status),
      records_(files, extension::kJournal, kJournalRecordLength,
               [this] { return status_->journal_records; }),
      headers_(files, [this](Drives&, const CompanyId&) { return FindHeaders(); }) {}

std::vector<JournalEntry> Journal::Entries(int first_record) const {
  // Checks the whole file against the status even when the loop below reads no entry, as in an
  // empty journal, where first_record 1 is already the end.
  headers_.Load();
  std::vector<JournalEntry> entries;
  for (int record = first_record; record != status_->journal_records + 1;
       record = entries.back().next_record) {
    entries.push_back(ReadJournalTransaction(record));
  }
  return entries;
}

JournalEntry Journal::ReadJournalTransaction(int header_record) const {
  if (!std::ranges::binary_search(*headers_, header_record)) {
    throw DamagedFile(records_->name(),
                      "record " + std::to_string(header_record) + " starts no entry");
  }
  JournalEntry entry = UnpackJournalEntry(*records_, header_record);
  for (const JournalLine& line : entry.lines) CheckLinks(line);
  return entry;
}

JournalLine Journal::ReadLine(int record) const {
  RequireLine(record);
  const JournalLine line = UnpackJournalLine(records_->Read(record));
  CheckLinks(line);
  return line;
}

JournalEntry Journal::ReadHeaderOfLine(int record) const {
  return UnpackJournalHeader(*records_, RequireLine(record));
}

void Journal::WriteJournalEntry(const JournalEntry& entry, JournalRoom room) {
  // Packing and the room check can refuse, so both come before the first change.
  const std::vector<std::string> records = PackJournalEntry(entry);
  RequireRoom(static_cast<int>(records.size()), room);
  RecordFile& file = records_.Change();
  Status& status = status_.Change();
  for (const std::string& record : records) file.Write(++status.journal_records, record);
  status.journal_lines += static_cast<int>(entry.lines.size());
  ++status.journal_entries;
  status.posting = Posting::kUnposted;
  headers_.Forget();
}

void Journal::WriteLinks(int record, int account_link, int second_link) {
  // Keeps links from being written over a header or a text record.
  RequireLine(record);
  PackJournalLinks(records_.Change(), record, account_link, second_link);
}

void Journal::RecreateJournal() {
  Status& status = status_.Change();
  status.journal_records = status.journal_lines = status.journal_entries = 0;
  records_.Clear();
  headers_.Forget();
}

void Journal::RequireRoom(int records, JournalRoom room) const {
  // An ordinary entry must leave 1 + (1 + kMostDepartments) + 3 records free; one made with
  // kReserved may use them.
  const int reserved = room == JournalRoom::kOrdinary ? kReserved.records() : 0;
  if (status_->journal_records + records + reserved > kLastRecord) {
    throw Refusal("Journal Full - Post and Process End-of-Period");
  }
}

std::vector<int> Journal::FindHeaders() const {
  const Status& status = *status_;
  std::vector<int> headers;
  int records = 0;
  int lines = 0;
  while (records < status.journal_records) {
    headers.push_back(records + 1);
    const EntrySize size = ReadEntrySize(*records_, headers.back());
    records += size.records();
    lines += size.lines;
  }
  // The last entry may run past the count, so the sum is compared too. Entries of 6 and 3 records
  // give headers 1 and 7 and need a count of 9.
  if (records != status.journal_records || lines != status.journal_lines ||
      std::ssize(headers) != status.journal_entries) {
    throw DamagedFile(records_->name(), "its entries are not those that the status counts");
  }
  return headers;
}

int Journal::RequireLine(int record) const {
  // lower_bound finds the first header at or after the record, so next[-1] is the last one before
  // it. With headers 1 and 7 and three lines in the first entry, records 2 to 4 return 1, while 5
  // and 6, its texts, and 7, a header, throw.
  const auto next = std::ranges::lower_bound(*headers_, record);
  if (next == headers_->begin() || record > next[-1] + ReadEntrySize(*records_, next[-1]).lines) {
    throw DamagedFile(records_->name(),
                      "record " + std::to_string(record) + " is no line of an entry");
  }
  return next[-1];
}

void Journal::CheckLinks(const JournalLine& line) const {
  for (const int link : {line.account_link, line.second_link}) {
    if (link < 0 || link > status_->journal_records) {
      throw DamagedFile(records_->name(), "a line has a link out of range");
    }
  }
}

}  // namespace quillon
