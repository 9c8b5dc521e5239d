/*
 * Converts journal entries to and from runs of 17-byte records. The header carries the size of
 * each part, so ReadEntrySize is enough to find where the texts begin and where the next entry
 * starts. Packing writes the parts in the order in which unpacking expects them, and the links of
 * a stored line can be replaced on their own.
 */
#include "company/journal_layout.h"

#include <stdexcept>

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kReferenceLength = 8;
constexpr int kDateOffset = 1;
constexpr int kSizeOffset = 13;
// Before its links a line has 1 byte of mark, 2 each for account and second key, and 8 for the
// amount, which makes 13.
constexpr int kLinksOffset = 13;
constexpr int kFirstLineMark = 129;
constexpr int kTextPerRecord = 16;
constexpr int kLongestText = 255;

// Rounds up: 0 characters take no record, 16 take one and 20 take two.
constexpr int TextRecords(int length) { return (length + kTextPerRecord - 1) / kTextPerRecord; }

std::string UnpackText(const RecordFile& file, int first_record, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += file.Read(first_record + i).Skip(1).Bytes(kTextPerRecord);
  // 16 records hold 256 characters, one more than a text may have. Blanks that filled the last
  // record go, and so do any that ended the text itself.
  return TrimTrailingBlanks(Slice(text, 0, kLongestText));
}

void PackText(std::string_view text, std::vector<std::string>& records) {
  for (int start = 0; start < Length(text); start += kTextPerRecord) {
    records.push_back(FieldWriter().Byte(0).Text(text.substr(start), kTextPerRecord).bytes());
  }
}

std::string PackHeader(const JournalEntry& entry) {
  FieldWriter fields;
  fields.Byte(static_cast<int>(entry.code))
      .DateNumber(entry.date)
      .Text(entry.reference, kReferenceLength);
  // Stored as one less than the count, so an entry without lines cannot be expressed;
  // PackJournalEntry rejects one first.
  fields.Binary(std::ssize(entry.lines) - 1, 1);
  fields.Byte(TextRecords(Length(entry.first_text))).Byte(TextRecords(Length(entry.description)));
  return fields.Zeros(1).bytes();
}

std::string PackLine(const JournalLine& line, int index) {
  FieldWriter fields;
  fields.Byte(kFirstLineMark + index).Integer(line.account).Integer(line.second_key);
  return fields.Amount(line.amount).Integer(line.account_link).Integer(line.second_link).bytes();
}

}  // namespace

EntrySize ReadEntrySize(const RecordFile& file, int header_record) {
  FieldReader fields = file.Read(header_record);
  const JournalCode code{fields.Byte()};
  fields.At(kSizeOffset);
  // Braced initializers are evaluated in order, so the three bytes are read in the order in which
  // PackHeader wrote them.
  const EntrySize size{
      .lines = fields.Byte() + 1, .first_text = fields.Byte(), .description = fields.Byte()};
  if (code < JournalCode::kCashDisbursements || code > JournalCode::kGeneralJournal ||
      size.first_text > TextRecords(kLongestText) || size.description > TextRecords(kLongestText)) {
    throw DamagedFile(file.name(), "record " + std::to_string(header_record) + " starts no entry");
  }
  return size;
}

JournalEntry UnpackJournalHeader(const RecordFile& file, int header_record) {
  const EntrySize size = ReadEntrySize(file, header_record);
  FieldReader header = file.Read(header_record);
  JournalEntry entry{.code = JournalCode{header.Byte()},
                     .date = header.DateNumber(),
                     .reference = header.Text(kReferenceLength),
                     .header_record = header_record,
                     .next_record = header_record + size.records()};
  // The record after the last line: header 7 with three lines at 8 to 10 has its texts from 11.
  const int texts = entry.RecordOfLine(size.lines);
  entry.first_text = UnpackText(file, texts, size.first_text);
  entry.description = UnpackText(file, texts + size.first_text, size.description);
  return entry;
}

JournalEntry UnpackJournalEntry(const RecordFile& file, int header_record) {
  JournalEntry entry = UnpackJournalHeader(file, header_record);
  const EntrySize size = ReadEntrySize(file, header_record);
  entry.lines.reserve(size.lines);
  for (int line = 0; line < size.lines; ++line) {
    entry.lines.push_back(UnpackJournalLine(file.Read(entry.RecordOfLine(line))));
  }
  return entry;
}

JournalLine UnpackJournalLine(FieldReader fields) {
  return {.account = fields.Skip(1).Integer(),
          .second_key = fields.Integer(),
          .amount = fields.Amount(),
          .account_link = fields.Integer(),
          .second_link = fields.Integer()};
}

std::vector<std::string> PackJournalEntry(const JournalEntry& entry) {
  if (entry.lines.empty()) throw std::logic_error("A journal entry must have a line");
  if (Length(entry.first_text) > kLongestText || Length(entry.description) > kLongestText) {
    throw Refusal("Explanation Too Long");
  }
  std::vector<std::string> records = {PackHeader(entry)};
  for (int i = 0; i < std::ssize(entry.lines); ++i) records.push_back(PackLine(entry.lines[i], i));
  PackText(entry.first_text, records);
  PackText(entry.description, records);
  return records;
}

void PackJournalDate(std::string& header, float date) {
  const std::string field = FieldWriter().Single(date).bytes();
  // Overwrites the four bytes of the date in a header already packed; its length and the other
  // fields stay.
  header.replace(kDateOffset, field.size(), field);
}

void PackJournalLinks(RecordFile& file, int record, int account_link, int second_link) {
  // Replaces the last four bytes of the record, so the mark, account, second key and amount stay.
  file.Write(record, FieldWriter().Integer(account_link).Integer(second_link).bytes(),
             kLinksOffset);
}

}  // namespace quillon
